/*
 * Converts between PNG files and tightly packed RGBA bytes through stb, and reports failure as
 * false plus a message in `error`. Writing encodes the whole picture in memory, puts it in a
 * temporary file and renames that over the target, so a failed encode touches nothing on disk.
 * Without stb the reader and writer still exist but refuse each call, while the row flip needs no
 * library and is built either way.
 */
#include <engine/gl/ImageFile.h>

#include <engine/platform/FileSystem.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if VANTU_HAS_STB
#include <stb_image.h>
#include <stb_image_write.h>
#endif

namespace ImageFile {

void FlipRows(std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Besides sizes with nothing to swap, this rejects a buffer shorter than the stated picture,
    // which the copies below would run past; it is left as it was.
    if (width <= 0 || height <= 1 || rgba.size() < row * static_cast<std::size_t>(height)) return;
    std::vector<std::uint8_t> swap(row);
    // Each pass swaps a row with its mirror: with height 5, rows 0 and 4, then 1 and 3, while the
    // middle row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* bottom = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
}

#if VANTU_HAS_STB

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// The encoder may deliver its output in several pieces, so each one is appended to the vector
// passed as `context`.
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size);
}

// A write may take fewer bytes than offered, so the loop resumes after the last byte taken and
// retries when a signal interrupts it.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) {
    rgba.clear();
    width = height = 0;
    // Only a regular file: a named pipe would block the read for good.
    if (std::string why = FileSystem::WhyNotReadable(path); !why.empty()) {
        error = "cannot read " + path + ": " + why;
        return false;
    }
    int channels = 0;
    // The final 4 makes stb convert to RGBA whatever the file holds; `channels` only receives the
    // file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        error = "cannot read " + path + ": " + (reason != nullptr ? reason : "not an image");
        width = height = 0;
        return false;
    }
    rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error) {
    // The size must match exactly, since the encoder reads by width and height alone: 2 x 2 pixels
    // need 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "cannot write " + path + ": the picture is not " + std::to_string(width) + " x " +
                std::to_string(height) + " RGBA pixels";
        return false;
    }
    std::vector<std::uint8_t> encoded;
    if (stbi_write_png_to_func(&AppendBytes, &encoded, width, height, 4, rgba.data(), width * 4) == 0) {
        error = "cannot write " + path + ": the PNG encoder failed";
        return false;
    }
    const std::filesystem::path target(path);
    if (target.filename().empty()) {
        error = "cannot write " + path + ": no file name";
        return false;
    }
    // Beside the target, so the rename stays on one file system and a reader
    // never sees half a picture.
    std::string temporary = path + ".tmp-XXXXXX";
    // The X's are replaced in place, so `temporary` then holds the real name that the rename and
    // unlink below use.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + ErrnoText();
        return false;
    }
    // mkstemp makes the file private; a picture is as readable as any other file.
    ::fchmod(fd, 0644);
    // Synced before the rename, so the path is not pointed at contents that have yet to reach the
    // disk.
    const bool written = WriteAll(fd, encoded) && ::fsync(fd) == 0;
    // Kept now, because the close below may overwrite errno.
    const std::string writeError = written ? "" : ErrnoText();
    const bool closed = ::close(fd) == 0;
    // The rename runs only after a complete write and a good close; otherwise an existing target
    // stays untouched and the temporary file is removed.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + (written ? ErrnoText() : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

#else

bool ReadPng(const std::string& path, std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) {
    rgba.clear();
    width = height = 0;
    error = "cannot read " + path + ": PNG files are unavailable (built without stb)";
    return false;
}

bool WritePng(const std::string& path, const std::vector<std::uint8_t>&, int, int, std::string& error) {
    error = "cannot write " + path + ": PNG files are unavailable (built without stb)";
    return false;
}

#endif

}  // namespace ImageFile
