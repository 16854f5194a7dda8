#pragma once
#include <string>

/// Mounts a data folder in one call, for the app and for tests: registers
/// the engine's types, points Resources at it, reads project.json and
/// build.json, and installs the JSON scene loader.
class EngineData {
public:
    /// False, with a clear `error` (also logged), when the folder or one of
    /// its files is missing or malformed.
    static bool Mount(const std::string& dataRoot, std::string* error = nullptr);
};
