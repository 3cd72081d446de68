#pragma once
// The codes of events and actions that the program reads numbers out of or
// writes itself: the first code of each numbered family (its member n is
// base + n) and the single codes the quick setup uses. They are the
// tracker's own numbers; the catalogues list every code with its name.

#include <cstdint>

namespace z51::rules::codes {

// Events.
inline constexpr std::int16_t kDigitalInputHigh = 0x000;  // DI%n_On
inline constexpr std::int16_t kAnalogAbove = 0x100;       // AI%n_Hi
inline constexpr std::int16_t kAnalogBelow = 0x110;       // AI%n_Low
inline constexpr std::int16_t kTimerFired = 0x200;        // TIMER%n
inline constexpr std::int16_t kServerConnected = 0x330;   // ServerCon
inline constexpr std::int16_t kIncomingCallFrom = 0x310;  // INCALL%n
inline constexpr std::int16_t kTrackPoint = 0x408;        // TrackPoint
inline constexpr std::int16_t kCommandReceived = 0x500;   // Command%n

// Actions.
inline constexpr std::int16_t kSendSms = 0x000;         // SMS%n
inline constexpr std::int16_t kLogFullState = 0x104;    // Log_Full
inline constexpr std::int16_t kSendFullState = 0x204;   // Send_Full
inline constexpr std::int16_t kCallNumber = 0x400;      // OUTCALL%n
inline constexpr std::int16_t kUssdRequest = 0x410;     // USSD%n
inline constexpr std::int16_t kOutputOn = 0x500;        // OUT%n_On
inline constexpr std::int16_t kOutputOff = 0x510;       // OUT%n_Off
inline constexpr std::int16_t kOutputToggle = 0x520;    // OUT%n_Toggle
inline constexpr std::int16_t kBeepShort = 0x600;       // Zumm01
inline constexpr std::int16_t kBeepTwoSeconds = 0x604;  // Zumm2
inline constexpr std::int16_t kRestartTimer = 0x620;    // StartTimer%n
inline constexpr std::int16_t kStopTimer = 0x640;       // StopTimer%n
inline constexpr std::int16_t kSetMode = 0x700;         // SetMode%n

}  // namespace z51::rules::codes
