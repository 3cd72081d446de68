// libFuzzer target: any bytes as a settings file (code page 1251 or UTF-8).
// Reading must either refuse the file and leave the image unchanged, or
// give an image whose file reads back to the same image.

#include "settings/Cp1251.h"
#include "settings/SettingsFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".txt");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace z51::settings;
    static const std::filesystem::path in = TempFile("z51-fuzz-settings"), out = TempFile("z51-fuzz-settings-out");
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SettingsImage image = ZeroImage();
    image.TrackMode = 12345;  // a value a refused file must leave alone
    SettingsFileNotes notes;
    if (ReadSettingsFile(in, image, &notes)) {
        if (image.TrackMode != 12345) __builtin_trap();
        return 0;
    }
    if (WriteSettingsFile(out, image)) return 0;
    // A code page 1251 file whose bytes happen to be valid UTF-8 ("Р»" is
    // "л") reads back as UTF-8: the ambiguity the UTF-8 rule accepts. Such
    // files are left out of the round-trip property.
    const std::string written = SettingsFileBytes(image);
    const bool nonAscii = std::any_of(written.begin(), written.end(), [](char c) { return c & 0x80; });
    if (nonAscii && IsValidUtf8(written)) return 0;
    SettingsImage again = ZeroImage();
    if (ReadSettingsFile(out, again)) {
        // A file we wrote is a settings file unless it is empty.
        if (std::filesystem::file_size(out) != 0) __builtin_trap();
        return 0;
    }
    if (SettingsFileBytes(again) != SettingsFileBytes(image)) __builtin_trap();
    return 0;
}
