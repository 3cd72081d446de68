#pragma once
// Reading and writing the program's text files without Qt: a streaming line
// reader with bounded memory and a writer that replaces the target only once
// the new contents are safely on disk.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace z51::settings {

// A file that could not be read or written: which file, and why.
struct FileError {
    std::string path;    // UTF-8
    std::string reason;  // UTF-8, from the operating system
    bool writing = false;

    // One line for the user, in Russian, naming the file and the reason.
    std::string Message() const;
};

// A path as UTF-8 text, for messages.
std::string PathText(const std::filesystem::path& path);

// A path from UTF-8 text. A plain std::string would be read in the system's
// ANSI code page on Windows, which cannot hold every name.
std::filesystem::path PathFromUtf8(std::string_view utf8);

// Calls `onLine` for every line of the file. A carriage return, a line feed or
// the pair ends a line; the last line needs no end. Lines longer than
// `maxLength` bytes are not kept in memory: `onLine` gets an empty view with
// `tooLong` set. Empty lines are passed on as empty views.
using LineHandler = std::function<void(std::string_view line, bool tooLong)>;
std::optional<FileError> ReadLines(const std::filesystem::path& path, std::size_t maxLength, const LineHandler& onLine);

// A new file written and flushed to disk beside its target, not yet in its
// place: Commit renames it over the target; dropping it removes it. A target
// that is a device or a pipe (/dev/null, /dev/stdout, a FIFO) is written
// into at Commit instead: renaming over it would put a plain file in the
// place of the device.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    StagedFile& operator=(StagedFile&&) = delete;

    std::optional<FileError> Stage(const std::filesystem::path& path, std::string_view bytes);
    std::optional<FileError> Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::string direct_;  // the bytes for a device or pipe
    bool isDirect_ = false;
    void Drop();
};

// Several files at once: every one is written beside its target first, and
// only when all are written do they replace their targets. A failure before
// that leaves every old file as it was.
std::optional<FileError> WriteFilesReplacing(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// Whether a file could be written at `path` now (its folder exists and takes
// a new file), without touching the file itself.
std::optional<FileError> CheckWritable(const std::filesystem::path& path);

// Writes `bytes` to a new file beside `path` and puts it in the place of
// `path` (a rename; MoveFileExW with write-through on Windows). When
// anything fails, the old file stays as it was and the new one is removed.
std::optional<FileError> WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace z51::settings
