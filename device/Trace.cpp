/*
 * Turns traffic into one-line text records and appends them to a file. TraceFrameLine and
 * TraceNoteLine start with the same prefix: a UTC stamp with milliseconds, two spaces and the
 * port. A frame line then adds an arrow, the frame's name and its bytes in hex; a note line adds a
 * double dash and the text. FileTrace's Frame and Note read the system clock and pass the finished
 * line to Write, which holds the mutex.
 */
#include "device/Trace.h"

#include "device/CivilTime.h"
#include "device/MessageFactory.h"
#include "settings/SystemReason.h"

#include <cerrno>
#include <chrono>
#include <cstdio>

namespace z51::device {

namespace {

std::string Stamp(std::int64_t utcMilliseconds) {
    // Division truncates toward zero, so -1500 ms first gives -1 s and -500 ms; the correction
    // turns that into -2 s and 500 ms, which stamps the time one and a half seconds before the
    // epoch.
    std::int64_t seconds = utcMilliseconds / 1000;
    int millis = static_cast<int>(utcMilliseconds % 1000);
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const CivilTime t = CivilFromSeconds(seconds);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d.%03dZ", static_cast<long long>(t.year), t.month,
                  t.day, t.hour, t.minute, t.second, millis);
    return text;
}

std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string TraceFrameLine(std::int64_t utcMilliseconds, const std::string& port, TraceDirection direction,
                           const std::vector<std::uint8_t>& frame) {
    std::string line = Stamp(utcMilliseconds) + "  " + port + (direction == TraceDirection::Sent ? "  -> " : "  <- ");
    std::string name;
    if (frame.size() >= 2) {
        // The type word is little-endian, and its top bit marks an alarm. Bytes 0A 80 give 0x800A,
        // which is looked up as 0x000A. A known name gets the alarm suffix, while an unknown type
        // is shown as the whole word in hex. A frame shorter than two bytes is named with a
        // question mark.
        const auto word = static_cast<std::uint16_t>(frame[0] | frame[1] << 8);
        name = ortex::tlm::messages::MessageTypeName(word & 0x7FFF);
        if (name.empty()) {
            char code[16];
            std::snprintf(code, sizeof code, "0x%04X", word);
            name = code;
        } else if (word & 0x8000) {
            name += " (тревога)";
        }
    }
    line += (name.empty() ? std::string("?") : name) + " (" + std::to_string(frame.size()) + " байт):";
    static const char* const kHex = "0123456789ABCDEF";
    line.reserve(line.size() + frame.size() * 3);
    for (const std::uint8_t byte : frame) {
        line += ' ';
        line += kHex[byte >> 4];
        line += kHex[byte & 0x0F];
    }
    return line;
}

std::string TraceNoteLine(std::int64_t utcMilliseconds, const std::string& port, const std::string& text) {
    return Stamp(utcMilliseconds) + "  " + port + "  -- " + text;
}

std::optional<settings::FileError> FileTrace::Open(const std::filesystem::path& path) {
    std::lock_guard lock(mutex_);
    // errno is cleared so that a stale value is not reported; if the open fails without setting
    // errno, EIO is reported instead.
    errno = 0;
    out_.open(path, std::ios::binary | std::ios::app);
    if (!out_) return settings::FileError{settings::PathText(path), settings::SystemReason(errno ? errno : EIO), true};
    path_ = path;
    return std::nullopt;
}

void FileTrace::Write(const std::string& line) {
    std::lock_guard lock(mutex_);
    // Until Open succeeds, every line is dropped.
    if (!out_.is_open()) return;
    out_ << line << '\n';
    out_.flush();
}

void FileTrace::Frame(const std::string& port, TraceDirection direction, const std::vector<std::uint8_t>& frame) {
    Write(TraceFrameLine(NowMilliseconds(), port, direction, frame));
}

void FileTrace::Note(const std::string& port, const std::string& text) {
    Write(TraceNoteLine(NowMilliseconds(), port, text));
}

}  // namespace z51::device
