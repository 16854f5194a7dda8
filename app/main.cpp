/*
 * Passes the command-line arguments, without the program name, to RunGame and returns its result
 * as the exit code.
 */
#include "app/GameMain.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Vantu::App::RunGame(args);
}
