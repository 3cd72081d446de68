#pragma once
// The settings image: one block that holds every setting of the tracker for the
// whole run. Pages, wizards and tools work on the same instance through a
// reference handed out by the main window. The byte layout is private to the
// program; everything that leaves it goes through the settings text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace z51::settings {

inline constexpr int kTimerCount = 16;
inline constexpr int kRuleCount = 50;
inline constexpr int kModeCount = 4;
inline constexpr int kAnalogInputCount = 16;
inline constexpr int kPhoneCount = 5;
inline constexpr int kSmsCount = 16;
inline constexpr int kCommandCount = 16;
inline constexpr int kUssdCount = 4;

// Timer types as the tracker understands them.
inline constexpr std::int32_t kTimerOneShot = 1;
inline constexpr std::int32_t kTimerCyclic = 2;

// A fixed-width text field: code page 1251 bytes ending with a zero byte, so a
// field of N bytes holds at most N - 1 characters.
template <std::size_t N>
using TextField = char[N];

struct TimerRecord {
    std::int32_t period;  // milliseconds
    std::int32_t type;    // kTimerOneShot or kTimerCyclic
};

struct RuleRecord {
    std::int16_t event;     // event code, -1 = none
    std::int16_t action;    // action code, -1 = none
    std::uint8_t modeMask;  // bit k set: the rule is active in mode k

    bool IsFree() const { return event == -1 && action == -1; }
};

struct SmsRecord {
    TextField<16> number;
    TextField<80> text;
};

struct UssdRecord {
    TextField<32> request;
    TextField<16> number;
};

struct SettingsImage {
    TimerRecord timers[kTimerCount];
    std::int32_t RuleCount;  // next free slot while the quick setup wizard builds rules
    RuleRecord rules[kRuleCount];
    TextField<32> ModeName[kModeCount];

    std::int32_t RepitConnectTime;
    std::int32_t RepitConnectCount;
    std::int32_t TrackMode;
    std::int32_t MinSpeedSet;
    std::int32_t CountPeriodSet;
    std::int32_t CountStartSet;
    std::int32_t CountStopSet;

    std::int16_t ModeRS485;
    std::int16_t ModeCAN;
    std::int16_t Protocol;

    std::int32_t MessageMask;
    std::int16_t CountersMode;
    std::int32_t SpeedInputFilter;
    std::int32_t SlowInputFilter;
    std::int16_t OutputEnable;

    std::int16_t AnalogHiSet[kAnalogInputCount];   // millivolts
    std::int16_t AnalogLowSet[kAnalogInputCount];  // millivolts
    std::int8_t AnalogFiltr[kAnalogInputCount];

    TextField<16> InCommingNumber[kPhoneCount];
    TextField<16> OutCommingNumber[kPhoneCount];
    SmsRecord sms[kSmsCount];
    TextField<64> Command[kCommandCount];
    UssdRecord ussd[kUssdCount];

    std::int16_t voxGain;
    std::int16_t minMicEnergy;
    std::int16_t sampSlncePrd;
    std::int16_t SpeakerVolume;
    std::int16_t MicLevel;

    std::int16_t HardwareOption;  // 1 = CAN bus on, 0 = off

    TextField<8> PinCod;
    TextField<48> AccesPointName;
    TextField<16> AccesLogin;
    TextField<16> AccesPassword;
    TextField<24> ServerIP;
    TextField<8> ServerPort;
    TextField<36> ServerPassword;
};

static_assert(std::is_standard_layout_v<SettingsImage>);
static_assert(std::is_trivially_copyable_v<SettingsImage>);

// A zero-filled image, as the program holds it before the first load.
inline SettingsImage ZeroImage() {
    SettingsImage image;
    std::memset(&image, 0, sizeof image);
    return image;
}

// The text of a field up to its terminating zero (or its whole width if the
// zero is missing, so a damaged field never reads past its end).
inline std::string_view BoundedText(const char* field, std::size_t width) {
    return std::string_view(field, static_cast<std::size_t>(std::find(field, field + width, '\0') - field));
}

template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
    return BoundedText(field, N);
}

// Stores text into a field: cut to N - 1 bytes, zero-terminated, the rest of
// the field cleared so the image stays deterministic.
inline void StoreText(char* field, std::size_t width, std::string_view text) {
    if (width == 0) return;
    const std::size_t n = std::min(text.size(), width - 1);
    if (n > 0) std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, width - n);
}

template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
    StoreText(field, N, text);
}

inline bool ModeActive(const RuleRecord& rule, int mode) { return (rule.modeMask >> mode) & 1u; }

}  // namespace z51::settings
