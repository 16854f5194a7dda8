#pragma once
#include <string>

/// Reads data/build.json, {"scenes": ["Bootstrap", "Splash", ...]}, into the
/// scene manager's build list: index i is the scene file scenes/<name>.json.
class BuildList {
public:
    /// False, with `error` set and logged, when the file is missing or malformed.
    static bool Load(const std::string& dataRoot, std::string* error = nullptr);
};
