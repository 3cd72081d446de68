#pragma once
// Reading the whole log into the lines of the log view, one exchange per
// step, and the whole read as one workflow for the log page and z51ctl.

#include "device/DeviceInterface.h"
#include "tools/LogEntries.h"
#include "tools/LogLines.h"
#include "tools/TrackPoints.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace z51::tools {

inline constexpr const char* kLogHeader = "№, время регистрации, тип,       содержимое сообщения";
inline constexpr std::uint16_t kLogRequestSize = 4096;

// Appends a text to view lines: its line feeds separate lines, and a final
// line feed ends the last line rather than starting an empty one.
void AppendViewText(std::vector<std::string>& lines, const std::string& text);

// The three lines of "Кол-во записей" (the empty line after them excluded).
std::vector<std::string> LogBoundsLines(std::uint32_t first, std::uint32_t last);

// "Журнал стерт, последний индекс: N".
std::string LogClearedLine(std::uint32_t last);

class LogReader {
public:
    LogReader(device::DeviceInterface& device, const TimeFormatter& time) : device_(device), time_(time) {}

    // Asks for the bounds and starts the view with its header line.
    device::Result Start(std::vector<std::string>& lines);
    // One request from the cursor on; its records become lines (and, when
    // `points` is given, the positions among them become track points).
    // Returns the device result; Done() is true after a reply without
    // records.
    // `entries`, when given, gets every record's structured entry.
    device::Result Step(std::vector<std::string>& lines, std::vector<TrackPoint>* points = nullptr,
                        std::vector<LogEntry>* entries = nullptr);
    // How many records the last step brought.
    std::size_t LastStepRecords() const { return lastStep_; }

    bool Done() const { return done_; }
    std::uint32_t Cursor() const { return cursor_; }
    std::uint32_t Expected() const { return last_ > first_ ? last_ - first_ : 0; }
    std::uint32_t RecordsRead() const { return recordsRead_; }

private:
    device::DeviceInterface& device_;
    const TimeFormatter& time_;
    std::uint32_t first_ = 0, last_ = 0, cursor_ = 0, recordsRead_ = 0;
    std::size_t lastStep_ = 0;
    bool done_ = false;
};

// What one reply of the log brought.
struct LogBatch {
    std::vector<std::string> lines;
    std::vector<TrackPoint> points;
    std::vector<LogEntry> entries;
    std::size_t records = 0;
};

// How the whole read talks to whoever runs it, from the thread that runs it.
class LogReadFrontEnd {
public:
    virtual ~LogReadFrontEnd() = default;
    // The bounds were read: `expected` records follow the header lines.
    virtual void Started(std::uint32_t expected, std::vector<std::string> header) = 0;
    // One reply's lines and positions; `read` records so far.
    virtual void Batch(LogBatch batch, std::uint32_t read, std::uint32_t expected) = 0;
    // Asked before each request: true ends the read there (what came stays).
    virtual bool StopRequested() = 0;
};

// Reads the whole log: the bounds, then one request after another until a
// reply without records. Ok, Stopped, or the failure of the exchange that
// ended it (Started is not called when the bounds fail).
device::Result ReadWholeLog(device::DeviceInterface& device, const TimeFormatter& time, LogReadFrontEnd& frontEnd);

}  // namespace z51::tools
