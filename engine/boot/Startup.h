#pragma once
#include <vector>

/// One entry point of the game: a plain function the engine calls once.
struct EntryPoint {
    const char* name;
    void (*function)();
};

/// The three ordered lists the engine calls at launch. The game writes them
/// out in one place; nothing registers itself through static constructors.
struct EntryPointLists {
    std::vector<EntryPoint> onCodeLoaded;
    std::vector<EntryPoint> beforeFirstScene;
    std::vector<EntryPoint> afterFirstScene;
};

/// Brings the engine from launch to the first scene: marks the application
/// as playing, runs the code-loaded and before-first-scene lists, loads the
/// first scene immediately (single), then runs the after-first-scene list.
/// An entry point that throws is logged and the next one still runs.
class Startup {
public:
    /// False when the first scene could not be loaded.
    static bool Run(const EntryPointLists& lists, int firstSceneBuildIndex = 0);
};
