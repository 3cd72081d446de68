#pragma once
// The settings file: the settings image on disk as name=value lines in code
// page 1251, one per variable off its default, in table order, each ended by
// CR LF. Unlike the settings text it has no line length limit and does not
// split at commas or semicolons.

#include "settings/SettingsImage.h"
#include "settings/TextFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace z51::settings {

// Lines longer than this are skipped on reading.
inline constexpr std::size_t kSettingsFileMaxLine = 298;

// The bytes of the settings file for this image.
std::string SettingsFileBytes(SettingsImage& image);

std::optional<FileError> WriteSettingsFile(const std::filesystem::path& path, SettingsImage& image);

// What a read passed over: lines that name no variable and lines too long to
// apply, each as "строка N: ..." (UTF-8), so the user can see them.
struct SettingsFileNotes {
    std::vector<std::string> unknownLines;
    std::vector<std::string> longLines;
    // Values not stored as written: "строка N: <line> → <stored> (<why>)".
    std::vector<std::string> changedValues;
    // How many variables the file names (each counted once).
    std::size_t namedVariables = 0;
    bool readAsUtf8 = false;  // the file was UTF-8 and was converted
    bool nonAscii = false;    // the file holds letters beyond ASCII: the reading taken matters

    // Which reading was taken, for the import's notes ("прочитан как ...").
    std::string EncodingNote() const;

    std::size_t Skipped() const { return unknownLines.size() + longLines.size(); }
};

// Whether the variables a file does not name return to their defaults (the
// settings file's meaning: it holds only what differs from them) or keep
// what the image holds (a merge over other settings).
enum class FileReading { Replace, Merge };

// How the file's bytes are read: told by its bytes (code page 1251 unless
// they are surely UTF-8), or as the user says.
enum class TextEncoding { Detect, Cp1251, Utf8 };

// Replaces the variables of the image by the file's contents: defaults first,
// then every line in file order. On an error the image is left unchanged.
//
// The file is code page 1251; one that starts with the UTF-8 byte order
// mark, or is valid UTF-8 and holds what no code page 1251 text holds (as
// today's editors save Russian), is converted, and a character code page
// 1251 cannot hold is refused with its line. `encoding` forces a reading. A non-empty file in which
// no line names a variable is not a settings file and is refused; an empty
// one is the settings at their defaults.
std::optional<FileError> ReadSettingsFile(const std::filesystem::path& path, SettingsImage& image,
                                          SettingsFileNotes* notes = nullptr,
                                          FileReading reading = FileReading::Replace,
                                          TextEncoding encoding = TextEncoding::Detect);

}  // namespace z51::settings
