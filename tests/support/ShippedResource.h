#pragma once
// The text of a shipped resource file, by its path under data/resources/
// without the extension ("" when it is missing).

#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

inline std::string ReadShippedResource(const std::string& resource) {
    std::ifstream file(std::string(VANTU_SOURCE_DIR) + "/data/resources/" + resource + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace TestSupport
