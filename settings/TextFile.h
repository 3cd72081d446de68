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

// Calls `onLine` for every line of the file. A carriage return, a line feed or
// the pair ends a line; the last line needs no end. Lines longer than
// `maxLength` bytes are not kept in memory: `onLine` gets an empty view with
// `tooLong` set. Empty lines are passed on as empty views.
using LineHandler = std::function<void(std::string_view line, bool tooLong)>;
std::optional<FileError> ReadLines(const std::filesystem::path& path, std::size_t maxLength,
                                   const LineHandler& onLine);

// Writes `bytes` to a new file beside `path` and renames it over `path`. When
// anything fails, the old file stays as it was and the new one is removed.
std::optional<FileError> WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace z51::settings
