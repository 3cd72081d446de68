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

namespace z51::settings {

// Lines longer than this are skipped on reading.
inline constexpr std::size_t kSettingsFileMaxLine = 298;

// The bytes of the settings file for this image.
std::string SettingsFileBytes(SettingsImage& image);

std::optional<FileError> WriteSettingsFile(const std::filesystem::path& path, SettingsImage& image);

// Replaces the variables of the image by the file's contents: defaults first,
// then every line in file order. On an error the image is left unchanged.
std::optional<FileError> ReadSettingsFile(const std::filesystem::path& path, SettingsImage& image);

}  // namespace z51::settings
