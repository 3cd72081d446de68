// libFuzzer target: any bytes through the code page 1251 and UTF-8
// conversions. Code page 1251 text survives the trip to UTF-8 and back
// exactly (but for 0x98, which has no character); the exact conversion never
// accepts what is not valid UTF-8.

#include "settings/Cp1251.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace z51::settings;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string utf8 = Cp1251ToUtf8(bytes);
    if (!IsValidUtf8(utf8)) __builtin_trap();
    if (bytes.find('\x98') == std::string::npos) {
        const auto back = Utf8ToCp1251Exact(utf8);
        if (!back || *back != bytes) __builtin_trap();
        if (Utf8ToCp1251(utf8) != bytes) __builtin_trap();
    }
    const auto exact = Utf8ToCp1251Exact(bytes);
    if (exact && !IsValidUtf8(bytes)) __builtin_trap();
    Utf8Length(bytes);
    return 0;
}
