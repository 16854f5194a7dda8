#pragma once
// A world with the save records registered and an empty temporary save
// folder, which a test can "restart" (every static reset, as at a new app
// start) while the files stay on disk.

#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/ScenarioTest.h"

#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>
#include <engine/serialization/TypeRegistry.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Vantu::Tests {

class StorageFixture : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        RegisterEngineTypes();
        RegisterStorageTypes();
    }

    /// A new app start over the same save folder.
    void Restart() {
        World::Reset();
        FileSystem::SetPersistentDataPath(saveDir().string());
        WallClock::SetSource(&clock());
    }

    std::filesystem::path FileOf(const std::string& name) const { return saveDir() / name; }
    bool HasFile(const std::string& name) const { return std::filesystem::exists(FileOf(name)); }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(FileOf(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream out(FileOf(name), std::ios::binary | std::ios::trunc);
        out << text;
    }

    /// The names of the files in the save folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saveDir())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace Vantu::Tests
