/*
 * Runs the file system helpers against real files: atomic writes, reads, refusals, renames,
 * deletes, name patterns, path checks, the save folder and disk space. The fixture makes a new
 * folder under /tmp, hands out paths inside it and captures what is logged while a test runs. Most
 * checks pair a return value with the number of logged errors. That number grows through a test
 * unless the log is cleared, so the statements of a test depend on their order. Afterwards the
 * static state is reset and the folder is removed.
 */
#include <engine/core/LogCapture.h>
#include <engine/core/StaticState.h>
#include <engine/platform/FileSystem.h>

#include "tests/support/PipeGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

/// A fresh folder per test, removed afterwards; errors logged by the code
/// under test are captured so each test states which it expects.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array,
        // and root can only be taken from it after the call.
        char pattern[] = "/tmp/vantu-fs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override {
        // Static state outlives the fixture: a save path set by one test would still be in force
        // in the next without this reset.
        StaticState::ResetAll();
        // With an error code remove_all reports failure instead of throwing, so a failed cleanup
        // does not fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string Path(const std::string& name) const { return (fs::path(root) / name).string(); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the caller goes on. An existing file is overwritten.
    void Touch(const std::string& name, const std::string& text = "x") const { std::ofstream(Path(name)) << text; }
    // Lists files and folders directly under root, not what lies deeper. The iterator promises no
    // order, so the names are sorted by byte value, which puts capitals before small letters.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root;
    LogCapture log;
};

/// Sets or clears an environment variable for one scope.
struct EnvScope {
    std::string name;
    // Empty means the variable was not set at all, which the destructor has to tell apart from one
    // set to an empty string.
    std::optional<std::string> saved;
    EnvScope(const char* n, const char* value) : name(n) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid after the change.
        if (const char* old = std::getenv(n)) saved = old;
        if (value != nullptr) setenv(n, value, 1);
        else unsetenv(n);
    }
    // Puts back what the constructor found. Several scopes on one variable therefore have to end
    // in reverse order, as local objects do.
    ~EnvScope() {
        if (saved) setenv(name.c_str(), saved->c_str(), 1);
        else unsetenv(name.c_str());
    }
};

}  // namespace

TEST_F(FileSystemTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const std::string file = Path("save.json");
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, "first"));
    // The length of 7 is needed: built from the literal alone, the string would end at the zero
    // byte as "sec". This shows that text is written and read by length.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, std::string("sec\0ond", 7)));
    std::string text;
    ASSERT_TRUE(FileSystem::ReadAllText(file, text));
    EXPECT_EQ(text, std::string("sec\0ond", 7));
    // Comparing the whole listing, not just looking for the file, is what catches a leftover
    // temporary under whatever name.
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
    // Empty text is a valid write. The variable still holds seven bytes from the read before, so
    // the next read must replace them and not append.
    ASSERT_TRUE(FileSystem::WriteAllTextAtomic(file, ""));
    ASSERT_TRUE(FileSystem::ReadAllText(file, text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(FileSystemTest, FailedWriteLogsKeepsTheOldTargetAndRemovesTheTemporary) {
    // A folder where the file should go: the rename fails after the data was written.
    fs::create_directories(Path("target.json/inner"));
    EXPECT_FALSE(FileSystem::WriteAllTextAtomic(Path("target.json"), "new"));
    EXPECT_TRUE(fs::is_directory(Path("target.json/inner")));
    // The data had to be written somewhere before the rename failed; a single entry shows that
    // this temporary is gone too.
    EXPECT_EQ(Entries(), std::vector<std::string>{"target.json"});
    EXPECT_EQ(log.errors().size(), 1u);

    // A missing parent folder makes the write fail and is not created on the way. The error count
    // goes from 1 to 2.
    EXPECT_FALSE(FileSystem::WriteAllTextAtomic(Path("missing/save.json"), "new"));
    EXPECT_FALSE(fs::exists(Path("missing")));
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(FileSystemTest, ReadOfAMissingFileIsQuietAndLeavesTheOutputAlone) {
    // The starting value makes a stray write visible: a failed read must not even clear the
    // output.
    std::string text = "kept";
    EXPECT_FALSE(FileSystem::ReadAllText(Path("none.json"), text));
    EXPECT_EQ(text, "kept");
    // Checks all entries, not only errors, so a warning about a missing file would fail here as
    // well.
    EXPECT_TRUE(log.entries().empty());
    fs::create_directory(Path("folder"));
    // A folder in place of a file is a real mistake, so unlike the missing file it is logged.
    EXPECT_FALSE(FileSystem::ReadAllText(Path("folder"), text));
    EXPECT_EQ(log.errors().size(), 1u);
}

// What stands where a file or a folder should: each is refused at once with
// its reason, and a named pipe is never waited on.
TEST_F(FileSystemTest, OnlyRegularFilesAreReadAndEachRefusalSaysWhy) {
    Touch("file.json", "{}");
    fs::create_directory(Path("folder"));
    TestSupport::MakePipe(Path("pipe"));
    // Each link points to the other, so following either never ends and the system gives up with
    // its symbolic link error.
    fs::create_symlink(Path("loop-b"), Path("loop-a"));
    fs::create_symlink(Path("loop-a"), Path("loop-b"));
    // File names on the usual Linux file systems end at 255 bytes, so 256 is the shortest name
    // that is too long.
    const std::string longName = Path(std::string(256, 'n'));
    struct Case {
        std::string path;
        // In both columns an empty reason means that the path is acceptable in that role.
        const char* asFile;    // WhyNotReadable
        const char* asFolder;  // WhyNotAFolder
    };
    const Case cases[] = {
        {Path("file.json"), "", "it is a file, not a folder"},
        {Path("folder"), "it is a folder, not a file", ""},
        {Path("pipe"), "it is a named pipe, not a file", "it is a named pipe, not a folder"},
        {"/dev/null", "it is a device, not a file", "it is a device, not a folder"},
        {Path("missing"), "it does not exist", "it does not exist"},
        {Path("loop-a"), "Too many levels of symbolic links", "Too many levels of symbolic links"},
        {longName, "File name too long", "File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so the check for exactly one error below counts this read alone.
        log.Clear();
        std::string text = "kept";
        bool read = false;
        // Opening a named pipe for reading normally blocks until a writer appears. The read
        // therefore runs as a callback inside the guard, and a false answer from the guard ends
        // the test.
        ASSERT_TRUE(TestSupport::ReturnsWithoutWaitingOn(Path("pipe"), [&] {
            read = FileSystem::ReadAllText(c.path, text);
        }));
        EXPECT_EQ(FileSystem::WhyNotReadable(c.path), c.asFile);
        EXPECT_EQ(FileSystem::WhyNotAFolder(c.path), c.asFolder);
        // The read must succeed exactly when no reason is expected, which in this table is the row
        // for file.json alone.
        EXPECT_EQ(read, c.asFile[0] == '\0');
        if (read) continue;
        EXPECT_EQ(text, "kept");
        // A missing file is an ordinary answer; anything else is logged with its reason.
        if (c.path == Path("missing")) {
            EXPECT_TRUE(log.errors().empty());
        } else {
            ASSERT_EQ(log.errors().size(), 1u);
            // Searches for the reason within the message, so the log may add other words around
            // it.
            EXPECT_NE(log.errors()[0].message.find(c.asFile), std::string::npos) << log.errors()[0].message;
        }
    }
}

TEST_F(FileSystemTest, DeleteRenameAndExists) {
    Touch("a.txt", "A");
    EXPECT_TRUE(FileSystem::Exists(Path("a.txt")));
    EXPECT_TRUE(FileSystem::Rename(Path("a.txt"), Path("b.txt")));
    EXPECT_FALSE(FileSystem::Exists(Path("a.txt")));
    Touch("c.txt", "C");
    EXPECT_TRUE(FileSystem::Rename(Path("c.txt"), Path("b.txt")));  // replaces
    std::string text;
    ASSERT_TRUE(FileSystem::ReadAllText(Path("b.txt"), text));
    EXPECT_EQ(text, "C");
    EXPECT_TRUE(FileSystem::Delete(Path("b.txt")));
    // Deleting a file that is already gone returns false but is no error, as the empty log on the
    // next line shows.
    EXPECT_FALSE(FileSystem::Delete(Path("b.txt")));
    EXPECT_TRUE(log.errors().empty());
    EXPECT_FALSE(FileSystem::Rename(Path("nothing"), Path("else")));
    fs::create_directory(Path("dir"));
    EXPECT_FALSE(FileSystem::Delete(Path("dir")));
    EXPECT_TRUE(fs::exists(Path("dir")));
    // One error comes from renaming a missing source and one from deleting a folder. Both calls
    // also return false.
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(FileSystemTest, PatternsMatchFileNamesInTheFolderOnly) {
    for (const char* name : {"Game.json", "Game.json.tmp-1-0", "Meta.json", "b.json", "a.txt", "ab.json"}) Touch(name);
    // The folder's own name matches "*.json" on purpose: neither it nor the file inside it may be
    // listed or deleted.
    fs::create_directories(Path("sub.json"));
    std::ofstream(Path("sub.json/deep.json")) << "x";
    EXPECT_EQ(FileSystem::ListFiles(root, "*.json"), (std::vector<std::string>{"Game.json", "Meta.json", "ab.json", "b.json"}));
    // The question mark stands for exactly one character, so "b.json" matches and "ab.json" does
    // not.
    EXPECT_EQ(FileSystem::ListFiles(root, "?.json"), std::vector<std::string>{"b.json"});
    EXPECT_EQ(FileSystem::ListFiles(root, "*.tmp-*"), std::vector<std::string>{"Game.json.tmp-1-0"});
    EXPECT_EQ(FileSystem::ListFiles(root, "*"), (std::vector<std::string>{"Game.json", "Game.json.tmp-1-0", "Meta.json",
                                                                            "a.txt", "ab.json", "b.json"}));
    // The result is the number of files deleted: Game, Meta, ab and b. The temporary stays because
    // its name goes on after ".json".
    EXPECT_EQ(FileSystem::DeleteByPattern(root, "*.json"), 4);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Game.json.tmp-1-0", "a.txt", "sub.json"}));
    EXPECT_TRUE(fs::exists(Path("sub.json/deep.json")));
    // A missing folder counts as having nothing to delete: the result is 0 and no error is logged.
    EXPECT_EQ(FileSystem::DeleteByPattern(Path("missing"), "*"), 0);
    EXPECT_TRUE(log.errors().empty());
}

// A pattern has to cover the whole name, and case matters. The hard row is "abcbd" with "a*bd":
// after the first b comes c, not d, so the star must grow to take "bc" before the rest fits.
// "abcbe" fails in the same place because no later "bd" exists.
TEST(FileSystemPattern, GlobTable) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    for (const Case& c : {Case{"abc", "abc", true}, Case{"abc", "a*", true}, Case{"abc", "*c", true},
                          Case{"abc", "a?c", true}, Case{"ac", "a?c", false}, Case{"abc", "*", true},
                          Case{"", "*", true}, Case{"abc", "a*b*c*", true}, Case{"abcbd", "a*bd", true},
                          Case{"abcbe", "a*bd", false}, Case{"abc", "ABC", false}, Case{"abc", "ab", false},
                          Case{"ab", "abc", false}, Case{"a.json", "*.json", true}, Case{"a.json.bak", "*.json", false}}) {
        EXPECT_EQ(FileSystem::MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    }
}

TEST_F(FileSystemTest, NamesThatWouldEscapeTheFolderAreRefused) {
    fs::create_directories(Path("inner"));
    Touch("outside.json");
    const std::string inner = Path("inner");
    EXPECT_EQ(FileSystem::DeleteByPattern(inner, "../*.json"), 0);
    EXPECT_EQ(FileSystem::DeleteByPattern(inner, ".."), 0);
    EXPECT_TRUE(FileSystem::ListFiles(inner, "x/*").empty());
    EXPECT_EQ(FileSystem::Combine(inner, "../outside.json"), "");
    // Going into "a" and then up twice ends one level above the folder, so a check of the first
    // step alone would miss it.
    EXPECT_EQ(FileSystem::Combine(inner, "a/../../outside.json"), "");
    EXPECT_EQ(FileSystem::Combine(inner, "/etc/passwd"), "");
    EXPECT_TRUE(fs::exists(Path("outside.json")));
    // Two deletes, one listing and three combines were refused, each with one error. The valid
    // names below must leave the count at 6.
    EXPECT_EQ(log.errors().size(), 6u);
    EXPECT_EQ(FileSystem::Combine(inner, "save.json"), inner + "/save.json");
    // Two dots inside a name are not a step upwards. The folder "sub" does not exist either, so
    // combining needs no existing path.
    EXPECT_EQ(FileSystem::Combine(inner, "sub/save..json"), inner + "/sub/save..json");
    EXPECT_EQ(log.errors().size(), 6u);
    // An empty path is refused along with absolute ones and those that climb out.
    for (const char* outside : {"", "/abs", "../up", "a/../../up", ".."}) EXPECT_FALSE(FileSystem::StaysInside(outside));
    for (const char* inside : {"a", "scenes/Menu", "a..b", "./a"}) EXPECT_TRUE(FileSystem::StaysInside(inside));
}

TEST_F(FileSystemTest, PersistentDataPathPrefersSaveDirThenXdgThenHome) {
    EnvScope xdg("XDG_DATA_HOME", (root + "/xdg").c_str());
    EnvScope home("HOME", (root + "/home").c_str());
    EXPECT_EQ(FileSystem::persistentDataPath(), root + "/xdg/vantu");
    // Asking for the path also creates the folder, parents included, since nothing made "xdg"
    // before.
    EXPECT_TRUE(fs::is_directory(root + "/xdg/vantu"));

    // A path set by hand is used as it stands, without the "vantu" folder that is added to the
    // environment's paths.
    FileSystem::SetPersistentDataPath(root + "/custom/saves");
    EXPECT_EQ(FileSystem::persistentDataPath(), root + "/custom/saves");
    EXPECT_TRUE(fs::is_directory(root + "/custom/saves"));

    StaticState::ResetAll();
    // A relative value is passed over and the path under HOME is used, just as when the variable
    // is unset.
    EnvScope relativeXdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(FileSystem::persistentDataPath(), root + "/home/.local/share/vantu");
    StaticState::ResetAll();
    // The scopes end in reverse order: this one restores the relative value, the next the "xdg"
    // path, and the first whatever the process had.
    EnvScope noXdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(FileSystem::persistentDataPath(), root + "/home/.local/share/vantu");
    EXPECT_TRUE(fs::is_directory(root + "/home/.local/share/vantu"));
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(FileSystemTest, SpaceQueriesReportBytesAndFailSafely) {
    const int64_t total = FileSystem::TotalSpace(root);
    const int64_t available = FileSystem::AvailableSpace(root);
    EXPECT_GT(total, 0);
    // A full disk may really have 0 bytes available. As a failed query also returns 0, only the
    // log tells the two apart.
    EXPECT_GE(available, 0);
    EXPECT_LE(available, total);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(FileSystem::AvailableSpace(Path("missing")), 0);
    EXPECT_EQ(FileSystem::TotalSpace(Path("missing")), 0);
    EXPECT_EQ(log.errors().size(), 2u);
}
