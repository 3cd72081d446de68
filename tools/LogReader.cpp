/*
 * Reads the device's log in batches and turns each reply into view lines, and on request into
 * track points and entries. LogReader holds the bounds and a cursor: Start must run first to read
 * the bounds and reset it, then each Step asks for up to kLogRequestSize records from the cursor
 * and advances it by what came. ReadWholeLog drives one reader and reports through a
 * LogReadFrontEnd.
 */
#include "tools/LogReader.h"

#include "settings/UserText.h"

namespace z51::tools {

void AppendViewText(std::vector<std::string>& lines, const std::string& text) {
    std::size_t start = 0;
    // "ab\ncd\n" gives "ab" and "cd"; "ab" gives "ab"; "\n" gives one empty line.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (text.empty()) lines.emplace_back();
}

std::vector<std::string> LogBoundsLines(std::uint32_t first, std::uint32_t last) {
    // last is one past the final index: first 10 and last 15 give last index 14 and 5 records;
    // last 0 gives -1 through the int64 widening.
    return {Z51_TR("tools", "Первый индекс:    ") + std::to_string(first),
            Z51_TR("tools", "Последний индекс: ") + std::to_string(static_cast<std::int64_t>(last) - 1),
            Z51_TR("tools", "Всего записей:    ") + std::to_string(static_cast<std::uint32_t>(last - first))};
}

std::string LogClearedLine(std::uint32_t last) {
    return Z51_TR("tools", "Журнал стерт, последний индекс:") + " " +
           std::to_string(static_cast<std::int64_t>(last) - 1);
}

device::Result LogReader::Start(std::vector<std::string>& lines) {
    std::uint32_t first = 0, last = 0;
    const device::Result result = device_.ReadLogBounds(first, last);
    if (device::Failed(result)) return result;
    first_ = cursor_ = first;
    last_ = last;
    recordsRead_ = 0;
    done_ = false;
    lines.clear();
    lines.emplace_back(kLogHeader);
    return result;
}

device::Result LogReader::Step(std::vector<std::string>& lines, std::vector<TrackPoint>* points,
                               std::vector<LogEntry>* entries) {
    std::unique_ptr<ortex::tlm::messages::LogRecordsMessage> reply;
    // Zeroed first, so a failed exchange reports no records for this step.
    lastStep_ = 0;
    const device::Result result = device_.ReadLogRecords(reply, cursor_, kLogRequestSize);
    if (device::Failed(result)) return result;
    lastStep_ = reply->RecordCount();
    // An empty reply is the only end signal; the cursor is never compared with the bounds.
    if (reply->RecordCount() == 0) {
        done_ = true;
        return result;
    }
    cursor_ += static_cast<std::uint32_t>(reply->RecordCount());
    recordsRead_ += static_cast<std::uint32_t>(reply->RecordCount());
    for (const auto& record : reply->Records()) {
        const auto line = FormatLogRecord(record, time_);
        if (line) AppendViewText(lines, *line);
        // Without either output no entry is decoded.
        if (!entries && !points) continue;
        // One decode for the entry; the track point is taken from it.
        auto entry = LogEntryOf(record, line.value_or(std::string()));
        if (!entry) continue;
        if (points) {
            if (auto point = TrackPointOf(*entry)) points->push_back(*point);
        }
        if (entries) entries->push_back(std::move(*entry));
    }
    return result;
}

device::Result ReadWholeLog(device::DeviceInterface& device, const TimeFormatter& time, LogReadFrontEnd& frontEnd) {
    LogReader reader(device, time);
    std::vector<std::string> header;
    if (const device::Result r = reader.Start(header); device::Failed(r)) return r;
    frontEnd.Started(reader.Expected(), std::move(header));
    while (!reader.Done()) {
        // Checked before each request, so a stop keeps every batch already handed over.
        if (frontEnd.StopRequested()) return device::Result::Stopped;
        LogBatch batch;
        if (const device::Result r = reader.Step(batch.lines, &batch.points, &batch.entries); device::Failed(r))
            return r;
        batch.records = reader.LastStepRecords();
        frontEnd.Batch(std::move(batch), reader.RecordsRead(), reader.Expected());
    }
    return device::Result::Ok;
}

}  // namespace z51::tools
