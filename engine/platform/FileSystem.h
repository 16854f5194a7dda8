#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Files of the app: its private data folder, whole-file reads, atomic
/// whole-file writes and pattern deletes. Failures are logged through Logger
/// and answered with false, 0 or an empty result; nothing here throws.
/// Names that come from data or users never leave the folder they are meant
/// for: a ".." component or an absolute name is refused.
class FileSystem {
public:
    /// The app's private data folder, created on first use: the folder set
    /// through SetPersistentDataPath (--save-dir), else $XDG_DATA_HOME/vantu,
    /// else $HOME/.local/share/vantu.
    static const std::string& persistentDataPath();
    /// An empty path goes back to the default.
    static void SetPersistentDataPath(std::string path);

    /// False when the file is missing (not logged) or cannot be read (logged
    /// with the reason). Only regular files are read: a folder, a named pipe or
    /// a device is refused at once, never waited on.
    static bool ReadAllText(const std::string& path, std::string& out);
    /// Why ReadAllText would fail ("it does not exist", "it is a named pipe,
    /// not a file", "Permission denied"); empty when the file can be read.
    static std::string WhyNotReadable(const std::string& path);
    /// Why `path` cannot serve as a folder to read from ("it does not exist",
    /// "it is a file, not a folder", "Too many levels of symbolic links",
    /// "Permission denied"); empty when it can.
    static std::string WhyNotAFolder(const std::string& path);
    /// Writes a temporary file beside the target, syncs it and renames it over
    /// the target, so a reader sees the old text or the new, never a mix. On
    /// failure the old file is left untouched and the temporary file removed.
    static bool WriteAllTextAtomic(const std::string& path, std::string_view text);

    static bool Exists(const std::string& path);
    /// True when a file was removed; false when there was none or it failed (logged).
    static bool Delete(const std::string& path);
    /// Replaces `to` if it exists.
    static bool Rename(const std::string& from, const std::string& to);
    static bool CreateDirectories(const std::string& path);

    /// Files (not folders) directly in `folder` whose names match the glob
    /// `pattern` (`*` any run, `?` one character). The pattern may not contain "/".
    static int DeleteByPattern(const std::string& folder, std::string_view pattern);
    /// Sorted by name.
    static std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern);
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    /// In bytes; 0 when the query fails (logged).
    static int64_t AvailableSpace(const std::string& folder);
    static int64_t TotalSpace(const std::string& folder);

    /// Whether `name` names something inside the folder it is relative to:
    /// not empty, not absolute, no ".." component.
    static bool StaysInside(const std::string& name);
    /// `folder` + "/" + `name`; an empty text (logged) when `name` is absolute
    /// or has a ".." component.
    static std::string Combine(const std::string& folder, const std::string& name);
};
