/*
 * Does the app's file work, with POSIX calls where the kind of file, flushing or errno matters and
 * std::filesystem with error codes elsewhere. Reads go through OpenRegularFile, which refuses
 * anything but a regular file. Writes go to a temporary file that is flushed, closed and renamed
 * over the target, in that order, and then the folder is synced. The shared state holds the data
 * folder, resolved on first use, and a counter for temporary names.
 */
#include <engine/platform/FileSystem.h>

#include <engine/core/Log.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct FileSystemState {
    std::string overridePath;
    std::string resolvedPath;  // empty until first use
    unsigned temporaryCounter = 0;
};

FileSystemState& State() {
    static StaticSlot<FileSystemState> slot("FileSystem");
    return *slot;
}

void LogError(const std::string& message) { Logger::Log(LogType::Error, "FileSystem: " + message); }

// Reads errno as it stands now, so code that makes another system call first must save the value,
// as WriteAllTextAtomic does around close.
std::string ErrnoText() { return std::strerror(errno); }

std::string KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "a file";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

std::string DefaultDataPath() {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value falls through to HOME: with XDG_DATA_HOME=data and HOME=/home/user the
    // folder lies below /home/user/.local/share.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "vantu").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".local" / "share" / "vantu").string();
    Logger::Log(LogType::Warning, "FileSystem: neither XDG_DATA_HOME nor HOME is set; using ./vantu-data");
    return "vantu-data";
}

bool HasParentComponent(const fs::path& path) {
    // Compares whole components, so "a..b" passes while "a/../b" is refused even though it would
    // end up inside the folder.
    return std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

bool IsSafePattern(std::string_view pattern) {
    // Patterns are matched against bare file names, so one with a slash could not match anything.
    if (pattern.empty() || pattern.find('/') != std::string_view::npos || pattern == "." || pattern == "..") {
        LogError("refused file name pattern \"" + std::string(pattern) + "\"");
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
        // remaining 6.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Opens a fresh temporary file beside the target; a name left behind by an
// earlier run with the same process id is skipped, never reused.
int OpenTemporary(const fs::path& target, std::string& temporaryPath) {
    FileSystemState& state = State();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Kept in the target's own folder because rename cannot move a file across file systems.
        temporaryPath = target.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                        std::to_string(state.temporaryCounter++);
        // O_EXCL makes the open fail when the name exists, so no existing file is truncated. Just
        // that failure is worth another number; any other error goes straight back to the caller
        // with errno set.
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

void SyncFolder(const fs::path& folder, const std::string& target) {
    // The rename is recorded in the folder, which the fsync of the file itself need not cover.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place; a failed folder sync only weakens
    // durability after a power loss, so it is a warning.
    if (fd < 0 || ::fsync(fd) != 0) {
        Logger::Log(LogType::Warning, "FileSystem: cannot sync the folder of " + target + ": " + ErrnoText());
    }
    if (fd >= 0) ::close(fd);
}

// Also serves as a marker: ReadAllText compares the reason with this text to keep a missing file
// out of the log.
const char* const NOT_FOUND = "it does not exist";

// Opens `path` for reading when it is a regular file; else -1 and the reason.
// Non-blocking, so that a named pipe in place of a file is refused rather
// than waited on; a regular file reads the same either way.
int OpenRegularFile(const std::string& path, std::string& reason, off_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ENOENT ? std::string(NOT_FOUND) : ErrnoText();
        return -1;
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the kind checked is that of the very file
    // that will be read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        reason = ErrnoText();
    } else if (!S_ISREG(info.st_mode)) {
        reason = "it is " + KindOf(info.st_mode) + ", not a file";
    } else {
        size = info.st_size;
        // The caller now owns the descriptor and must close it. `reason` stays untouched, which is
        // how WhyNotReadable comes to answer with an empty text.
        return fd;
    }
    ::close(fd);
    return -1;
}

bool SpaceOf(const std::string& folder, struct statvfs& info) {
    if (::statvfs(folder.c_str(), &info) != 0) {
        LogError("cannot query the space of " + folder + ": " + ErrnoText());
        return false;
    }
    return true;
}

}  // namespace

const std::string& FileSystem::persistentDataPath() {
    FileSystemState& state = State();
    if (!state.resolvedPath.empty()) return state.resolvedPath;
    state.resolvedPath = state.overridePath.empty() ? DefaultDataPath() : state.overridePath;
    std::error_code error;
    fs::create_directories(state.resolvedPath, error);
    // The path is returned and kept even when this fails; creation is not tried again until
    // SetPersistentDataPath clears it.
    if (error) LogError("cannot create the data folder " + state.resolvedPath + ": " + error.message());
    return state.resolvedPath;
}

void FileSystem::SetPersistentDataPath(std::string path) {
    FileSystemState& state = State();
    state.overridePath = std::move(path);
    // The next persistentDataPath() call resolves and creates the folder anew. References returned
    // earlier point at this same string and read as empty until then, so keep a copy if the old
    // path is needed.
    state.resolvedPath.clear();
}

bool FileSystem::ReadAllText(const std::string& path, std::string& out) {
    std::string reason;
    off_t size = 0;
    const int fd = OpenRegularFile(path, reason, size);
    if (fd < 0) {
        if (reason != NOT_FOUND) LogError("cannot read " + path + ": " + reason);
        return false;
    }
    std::string text;
    // The size is a mere hint for the allocation; the loop reads to the end, since a file may grow
    // or report size 0.
    text.reserve(static_cast<std::size_t>(std::max<off_t>(size, 0)));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            LogError("cannot read " + path + ": " + ErrnoText());
            ::close(fd);
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Assigned after the whole file was read, so a failure leaves the caller's text as it was.
    out = std::move(text);
    return true;
}

std::string FileSystem::WhyNotReadable(const std::string& path) {
    std::string reason;
    off_t size = 0;
    const int fd = OpenRegularFile(path, reason, size);
    if (fd >= 0) ::close(fd);
    return reason;
}

std::string FileSystem::WhyNotAFolder(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder passes as a folder.
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string(NOT_FOUND) : ErrnoText();
    if (!S_ISDIR(info.st_mode)) return "it is " + KindOf(info.st_mode) + ", not a folder";
    // Listing needs read permission, opening what is inside needs search permission.
    if (::access(path.c_str(), R_OK | X_OK) != 0) return ErrnoText();
    return std::string();
}

bool FileSystem::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    const fs::path target(path);
    // A path such as "saves/" ends in a separator and names no file to write.
    if (target.filename().empty()) {
        LogError("cannot write " + path + ": no file name");
        return false;
    }
    std::string temporary;
    const int fd = OpenTemporary(target, temporary);
    if (fd < 0) {
        LogError("cannot write " + path + ": " + ErrnoText());
        return false;
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the
    // target's name on an incomplete file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close may overwrite errno, so the reason for a failed write or sync is put aside.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    // The rename runs once writing, syncing and closing have all succeeded, so any earlier failure
    // leaves the target alone.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        if (!written) errno = writeErrno;
        LogError("cannot write " + path + ": " + ErrnoText());
        ::unlink(temporary.c_str());
        return false;
    }
    // A bare name such as "a.txt" has an empty parent, which open would reject; its folder is the
    // current one.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    SyncFolder(folder, path);
    return true;
}

bool FileSystem::Exists(const std::string& path) {
    std::error_code error;
    // An error, such as a parent folder that may not be searched, also reads as false, without a
    // log entry.
    return fs::exists(path, error);
}

bool FileSystem::Delete(const std::string& path) {
    std::error_code error;
    // fs::remove would delete an empty folder, so folders are turned away first. A link to a
    // folder counts as one here.
    if (fs::is_directory(path, error)) {
        LogError("refused to delete the folder " + path);
        return false;
    }
    const bool removed = fs::remove(path, error);
    if (error) LogError("cannot delete " + path + ": " + error.message());
    // A missing file gives false without an error, so nothing is logged for it.
    return removed && !error;
}

bool FileSystem::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) LogError("cannot rename " + from + " to " + to + ": " + error.message());
    return !error;
}

bool FileSystem::CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) LogError("cannot create " + path + ": " + error.message());
    // create_directories itself returns false when the folder is already there, so success is
    // judged by the error alone.
    return !error;
}

int FileSystem::DeleteByPattern(const std::string& folder, std::string_view pattern) {
    int deleted = 0;
    // The list is complete before the first delete, so removing files cannot disturb the directory
    // walk. A refused pattern gives an empty list and a count of 0.
    for (const std::string& name : ListFiles(folder, pattern)) {
        if (Delete((fs::path(folder) / name).string())) ++deleted;
    }
    return deleted;
}

std::vector<std::string> FileSystem::ListFiles(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    if (!IsSafePattern(pattern)) return names;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        // A missing folder counts as one without files and is not logged.
        if (error != std::errc::no_such_file_or_directory) LogError("cannot list " + folder + ": " + error.message());
        return names;
    }
    // On an error increment turns the iterator into the end iterator, so the loop stops; the check
    // below logs it and the names found so far are still returned.
    for (; it != fs::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    if (error) LogError("cannot list " + folder + ": " + error.message());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy match that backtracks only to the last `*`: linear enough for file names.
    std::size_t n = 0, p = 0;
    std::size_t starPattern = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for an empty run; both positions are noted so that the run can
            // be lengthened later.
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            // Gives the last star one more character and retries what follows it. For "aab"
            // against "*ab", the first try fails at the second "a"; the star then takes the first
            // "a" and the rest matches.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars can match nothing, but any other leftover fails: "ab" does not match "abc".
    return p == pattern.size();
}

int64_t FileSystem::AvailableSpace(const std::string& folder) {
    struct statvfs info {};
    if (!SpaceOf(folder, info)) return 0;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. Both are
    // widened before the product so that it is computed in 64 bits.
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

int64_t FileSystem::TotalSpace(const std::string& folder) {
    struct statvfs info {};
    if (!SpaceOf(folder, info)) return 0;
    return static_cast<int64_t>(info.f_blocks) * static_cast<int64_t>(info.f_frsize);
}

bool FileSystem::StaysInside(const std::string& name) {
    const fs::path relative(name);
    return !name.empty() && !relative.is_absolute() && !HasParentComponent(relative);
}

std::string FileSystem::Combine(const std::string& folder, const std::string& name) {
    const fs::path relative(name);
    // An absolute name would replace the folder in the join below: "/data" / "/tmp/x" gives
    // "/tmp/x". Unlike StaysInside, this accepts an empty name, which yields the folder with a
    // trailing separator.
    if (relative.is_absolute() || HasParentComponent(relative)) {
        LogError("refused file name \"" + name + "\"");
        return std::string();
    }
    return (fs::path(folder) / relative).string();
}
