#pragma once
// The traffic trace for support: every frame the device object sends and
// receives, with the time, the port, the direction, the type's name and the
// bytes in hex, and a line for each exchange that brought no frame. Off
// unless a sink is set (the device object then checks one pointer per
// exchange); `z51ctl --trace FILE` and the window's "Журнал обмена..." set
// one.

#include "settings/TextFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace z51::device {

enum class TraceDirection { Sent, Received };

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // A whole frame: header, body and trailer as they crossed the line.
    virtual void Frame(const std::string& port, TraceDirection direction, const std::vector<std::uint8_t>& frame) = 0;
    // What happened instead of a frame ("нет ответа ...").
    virtual void Note(const std::string& port, const std::string& text) = 0;
};

// One trace line (without its end): "2026-12-13 07:40:01.123Z  /dev/ttyACM0
// -> MSG_TYPE_REQUEST_TRACKER_ID (8 байт): 0A 00 00 00 00 00 00 00".
std::string TraceFrameLine(std::int64_t utcMilliseconds, const std::string& port, TraceDirection direction,
                           const std::vector<std::uint8_t>& frame);
std::string TraceNoteLine(std::int64_t utcMilliseconds, const std::string& port, const std::string& text);

// A trace file: lines appended and flushed one by one (a trace of a crash is
// whole up to it), from any thread. UTF-8 text.
class FileTrace final : public TraceSink {
public:
    // Opens (creates or appends to) the file; the error names it and says why.
    std::optional<settings::FileError> Open(const std::filesystem::path& path);
    const std::filesystem::path& Path() const { return path_; }

    void Frame(const std::string& port, TraceDirection direction, const std::vector<std::uint8_t>& frame) override;
    void Note(const std::string& port, const std::string& text) override;

private:
    std::mutex mutex_;
    std::ofstream out_;
    std::filesystem::path path_;

    void Write(const std::string& line);
};

}  // namespace z51::device
