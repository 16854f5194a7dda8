/*
 * Damages a private copy of a data folder and checks that mounting or loading reports the fault
 * together with the file it is in. Each case names a change or a load, the file to blame and a
 * piece of the message, and Reports() runs the step and searches the captured errors for both.
 * Mount faults are planted before mounting, while load faults are planted after a good mount, so
 * that only the load can fail.
 */
#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/engine/serialization/SerializationTestTypes.h"
#include "tests/support/PipeGuard.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the serialization fixture's data folder that a case mutates
/// before mounting it. Every fault must name the file it is in.
class DataFolderMutations : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterSerializationTestTypes();
        // The process id keeps test processes that run at the same time out of each other's
        // folders. A folder left behind under the same id is removed before copying.
        root = fs::path(testing::TempDir()) / ("data-mutations-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(SerializationFixtureRoot(), root, fs::copy_options::recursive);
    }
    void TearDown() override {
        // The world is torn down before the folder it may have been using is deleted. Errors from
        // the deletion are ignored, so a leftover folder does not fail a test.
        WorldTest::TearDown();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

public:
    // Public because the case lambdas call it through a DataFolderMutations reference, and a
    // derived test class cannot reach protected members of its base that way.
    void Write(const std::string& file, const std::string& text) const {
        fs::create_directories((root / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next step reads it.
        std::ofstream(root / file, std::ios::trunc) << text;
    }
    void ReplaceWithPipe(const std::string& file) const {
        fs::remove(root / file);
        TestSupport::MakePipe((root / file).string());
    }
    void ReplaceWithFolder(const std::string& file) const {
        // The file has to go first, since a folder cannot be created under a name that is taken.
        fs::remove(root / file);
        fs::create_directory(root / file);
    }

protected:
    /// Runs `step` and answers whether the log names `file` with `fault` in one message.
    bool Reports(const std::string& pipe, const std::function<void()>& step, const std::string& file,
                 const std::string& fault) {
        LogCapture log;
        // Opening a named pipe to read can block until something writes to it, so a loader that
        // opens one blindly would hang the test. The step runs under this helper, which watches
        // the given pipe.
        EXPECT_TRUE(TestSupport::ReturnsWithoutWaitingOn((root / pipe).string(), step));
        for (const LogEntry& entry : log.errors()) {
            // Both texts must be in the same message; a file named in one error and the fault in
            // another does not count.
            if (entry.message.find(file) != std::string::npos && entry.message.find(fault) != std::string::npos) {
                return true;
            }
        }
        // Reached when nothing matched: the whole log is shown, each message cut to 300
        // characters, to explain the failure.
        for (const LogEntry& entry : log.entries()) ADD_FAILURE() << "logged: " << entry.message.substr(0, 300);
        return false;
    }

    fs::path root;
};

TEST_F(DataFolderMutations, MountingNamesTheFileAtFault) {
    struct Case {
        const char* name;
        std::function<void(DataFolderMutations&)> mutate;
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"a scene outside the data folder", [](auto& t) { t.Write("build.json", R"({"scenes": ["../../outside/Evil"]})"); },
         "build.json", "the scene \"../../outside/Evil\" is outside the scenes folder"},
        {"an absolute scene path", [](auto& t) { t.Write("build.json", R"({"scenes": ["/etc/Evil"]})"); }, "build.json",
         "is outside the scenes folder"},
        {"a build list that is a pipe", [](auto& t) { t.ReplaceWithPipe("build.json"); }, "build.json",
         "it is a named pipe, not a file"},
        {"a build list that is a folder", [](auto& t) { t.ReplaceWithFolder("build.json"); }, "build.json",
         "it is a folder, not a file"},
        {"project settings that are a pipe", [](auto& t) { t.ReplaceWithPipe("project.json"); }, "project.json",
         "it is a named pipe, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from an intact copy, or the damage of one case would be blamed on
        // the next.
        fs::remove_all(root);
        fs::copy(SerializationFixtureRoot(), root, fs::copy_options::recursive);
        c.mutate(*this);
        // Starts as true so that the check below also fails if the step never ran.
        bool mounted = true;
        EXPECT_TRUE(Reports(c.file, [&] { mounted = EngineData::Mount(root.string()); }, c.file, c.fault));
        EXPECT_FALSE(mounted);
    }
}

TEST_F(DataFolderMutations, LoadingNamesTheFileAtFault) {
    std::string error;
    ASSERT_TRUE(EngineData::Mount(root.string(), &error)) << error;
    // Templates that include the next, 1,000 deep: refused at a fixed depth, never out of stack.
    for (int i = 0; i < 1000; ++i) {
        // The first literal ends after "Chain/T" and the next number is joined on, so T0 includes
        // "Chain/T1". The last file, T999, names a T1000 that is not written, but loading stops
        // long before it, with the error naming T64.
        Write("resources/Chain/T" + std::to_string(i) + ".json",
              R"({"name": "T", "children": [{"template": "Chain/T)" + std::to_string(i + 1) + R"("}]})");
    }
    // The folder is already mounted, so these three files go bad only for the loads below.
    ReplaceWithPipe("resources/Data/Knight.json");
    ReplaceWithFolder("resources/Data/Archer.json");
    ReplaceWithPipe("scenes/Empty.json");
    struct Case {
        const char* name;
        std::function<void()> load;
        // The pipe to watch while the load runs. Cases whose own file is not a pipe name one of
        // the other planted pipes.
        const char* pipe;
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"a chain of templates", [] { EXPECT_EQ(Resources::Load<GameObject>("Chain/T0"), nullptr); },
         "resources/Data/Knight.json", "resources/Chain/T64.json",
         "templates include each other more than 64 levels deep"},
        {"an asset that is a pipe", [] { EXPECT_EQ(Resources::Load<UnitSettings>("Data/Knight"), nullptr); },
         "resources/Data/Knight.json", "resources/Data/Knight.json", "it is a named pipe, not a file"},
        {"an asset that is a folder", [] { EXPECT_EQ(Resources::Load<UnitSettings>("Data/Archer"), nullptr); },
         "resources/Data/Knight.json", "resources/Data/Archer.json", "it is a folder, not a file"},
        {"a scene that is a pipe", [] { SceneManager::LoadScene("Empty"); }, "scenes/Empty.json", "scenes/Empty.json",
         "it is a named pipe, not a file"},
        {"an asset path outside the data folder", [] { EXPECT_EQ(Resources::LoadObject("../outside/Evil"), nullptr); },
         "scenes/Empty.json", "../outside/Evil", "invalid path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = World::objectCount();
        EXPECT_TRUE(Reports(c.pipe, c.load, c.file, c.fault));
        // A failed load must leave no half-built objects behind, even after going many templates
        // deep.
        EXPECT_EQ(World::objectCount(), before);
    }
    // The scene that failed to load must not be found by name afterwards.
    EXPECT_FALSE(SceneManager::GetSceneByName("Empty").IsValid());
}

}  // namespace
