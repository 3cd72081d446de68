/*
 * Holds the simulated tracker's state and answers one decoded request at a time. Answer dispatches
 * on the request type, changes identity, settings, log or firmware transfer, and returns a reply
 * or nothing. A firmware update runs begin, then fragments in offset order, then a commit that
 * checks length, prefix and CRC and stages the image's version. A restart applies that version and
 * starts a count of requests left unanswered. Settings that arrive pass through the alter rule and
 * go to the state file when one is set, and the constructor reads that file back.
 */
#include "sim/TrackerModel.h"

#include "device/FirmwareMessages.h"
#include "device/IdentityMessages.h"
#include "device/ImageCrc.h"
#include "device/SimpleMessage.h"
#include "device/StateMessages.h"
#include "settings/TextFile.h"
#include "sim/SimulatedLog.h"
#include "tools/FirmwareImage.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>

namespace z51::sim {

namespace m = ortex::tlm::messages;
using std::make_unique;

// MakeLog reads config_ after the move, which works because config_ is declared before log_. With
// 300 records from index 1 the indexes run 1 to 300 and the last index is 301. An empty log gives
// 0.
TrackerModel::TrackerModel(TrackerConfig config)
    : config_(std::move(config)),
      log_(MakeLog(config_.logRecords, config_.logFirst)),
      started_(std::chrono::steady_clock::now()) {
    // The tracker's last index is the index its next record will get.
    lastIndex_ = log_.empty() ? 0 : log_.back().index + 1;
    // A readable state file replaces the configured settings text, even with an empty one. A file
    // that won't open keeps the configured text.
    if (!config_.stateFile.empty()) {
        std::ifstream in(config_.stateFile, std::ios::binary);
        if (in) config_.settingsText.assign(std::istreambuf_iterator<char>(in), {});
    }
}

// Without '=' in alter, the text passes through unchanged. With ServerPort=9000 on the default
// text, the ServerPort= line is dropped, the other two are kept, and ServerPort=9000 is appended
// last.
std::string TrackerModel::Altered(std::string text) const {
    const auto eq = config_.alter.find('=');
    if (eq == std::string::npos) return text;
    const std::string name = config_.alter.substr(0, eq + 1);
    // Drop every line of that variable, then keep the altered one.
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // A prefix test on the name with its '='. Empty lines are dropped too, and a last line
        // without a newline gets one.
        if (line.rfind(name, 0) != 0 && !line.empty()) kept += line + "\n";
        start = end + 1;
    }
    return kept + config_.alter + "\n";
}

void TrackerModel::SaveState() const {
    if (config_.stateFile.empty()) return;
    // A failed write is only reported on stderr; the new text stays in memory and is still
    // returned.
    if (auto error = settings::WriteFileReplacing(config_.stateFile, config_.settingsText)) {
        std::cerr << error->Message() << "\n";
    }
}

std::unique_ptr<m::Message> TrackerModel::Answer(const m::Message& request) {
    // Every request after a restart, whatever its type, counts down until bootSilence of them have
    // gone unanswered.
    if (bootSilenceLeft_ > 0) {
        --bootSilenceLeft_;
        return nullptr;
    }
    switch (request.GetType()) {
        case m::MSG_TYPE_REQUEST_TRACKER_ID: return make_unique<m::IdInfoMessage>(config_.id);
        case m::MSG_TYPE_SET_TRACKER_ID:
            // The cast relies on the decoder giving an IdSetMessage for this type. The reply
            // echoes the new id.
            config_.id = static_cast<const m::IdSetMessage&>(request).GetId();
            return make_unique<m::IdInfoMessage>(config_.id);
        case m::MSG_TYPE_REQUEST_VERSION: return make_unique<m::TextMessage>(VersionText());
        case m::MSG_TYPE_RESTART:
            // std::exchange takes the staged version and clears it, so a second restart keeps the
            // version.
            if (pendingVersion_) config_.version = *std::exchange(pendingVersion_, std::nullopt);
            // The restart itself is unanswered, and the silence then covers the requests that
            // follow it.
            bootSilenceLeft_ = config_.bootSilence;
            return nullptr;
        case m::MSG_TYPE_REQUEST_SETTINGS: return make_unique<m::SettingsMessage>(config_.settingsText);
        case m::MSG_TYPE_SETTINGS:
            // The reply is the text as stored after the alter rule, not as sent.
            config_.settingsText = Altered(static_cast<const m::SettingsMessage&>(request).GetText());
            SaveState();
            return make_unique<m::SettingsMessage>(config_.settingsText);
        case m::MSG_TYPE_REQUEST_LAST_LOG_INDEX: return make_unique<m::LastLogIndexMessage>(lastIndex_);
        case m::MSG_TYPE_REQUEST_LOG_RECORDS: {
            const auto& r = static_cast<const m::ReqLogRecordsMessage&>(request);
            return LogRecords(r.GetFromIndex(), r.GetMaxBodySize());
        }
        case m::MSG_TYPE_CLEAR_LOG:
            // A cleared tracker numbers its records from 0 again: its bounds
            // then read an empty log (last index 0, no record).
            log_.clear();
            lastIndex_ = 0;
            return make_unique<m::LastLogIndexMessage>(lastIndex_);
        case m::MSG_TYPE_REQUEST_DIAGNOSTIC_STATE_Z51: return Diagnostic();
        case m::MSG_TYPE_START_CALIBRATION: return make_unique<m::IdInfoMessage>(config_.id);
        case m::MSG_TYPE_BEGIN_FIRMWARE_UPDATE:
            // Begin discards any partial transfer and resets the count. dropped_ stays set, so the
            // dropped fragment happens once per run.
            transfer_.clear();
            fragmentsSeen_ = 0;
            return make_unique<m::BeginFirmwareUpdateAckMessage>();
        case m::MSG_TYPE_FIRMWARE_FRAGMENT: {
            const auto& f = static_cast<const m::FirmwareFragmentMessage&>(request);
            ++fragmentsSeen_;
            // The dropped fragment goes unanswered once: the next update succeeds.
            if (fragmentsSeen_ == config_.dropFragment && !dropped_) {
                dropped_ = true;
                return nullptr;
            }
            // The offset must equal the bytes held. So a resend of the dropped fragment is
            // accepted, but a repeat of an accepted fragment is not.
            if (f.GetOffset() != transfer_.size()) return nullptr;  // out of order: no acknowledgement
            transfer_.insert(transfer_.end(), f.GetData().begin(), f.GetData().end());
            return make_unique<m::FirmwareFragmentAckMessage>();
        }
        case m::MSG_TYPE_COMMIT_FIRMWARE_UPDATE: {
            const auto& c = static_cast<const m::CommitFirmwareUpdateMessage&>(request);
            // With noCommitAck every commit is refused before the check runs, so no version is
            // staged.
            if (config_.noCommitAck || !CommitIsValid(c.GetLength(), c.GetCrc())) return nullptr;
            return make_unique<m::CommitFirmwareUpdateAckMessage>();
        }
        default: return nullptr;
    }
}

// The transfer must be exactly prefix + length bytes, with every prefix byte 0xFF and a CRC over
// the length image bytes after it that matches.
bool TrackerModel::CommitIsValid(std::uint32_t length, std::uint32_t crc) {
    constexpr std::size_t prefix = tools::FirmwareImage::kTransferPrefixSize;
    if (transfer_.size() != std::size_t{length} + prefix) return false;
    for (std::size_t i = 0; i < prefix; ++i) {
        if (transfer_[i] != 0xFF) return false;
    }
    if (m::ComputeImageCrc(transfer_.data() + prefix, length) != crc) return false;
    // The new firmware reports the version text it carries once restarted.
    std::vector<std::uint8_t> resource(tools::FirmwareImage::kHeaderSize, 0);
    resource.insert(resource.end(), transfer_.begin() + prefix, transfer_.end());
    if (auto image = tools::FirmwareImage::FromResource(std::move(resource))) pendingVersion_ = image->Version();
    return true;
}

std::unique_ptr<m::Message> TrackerModel::LogRecords(std::uint32_t from, std::uint16_t maxBodySize) const {
    // Caps the body at 8184 bytes, the largest body Arrived accepts.
    const std::uint16_t limit = std::min<std::uint16_t>(maxBodySize, 8184);
    auto reply = make_unique<m::LogRecordsMessage>(limit);
    // Relies on log_ being in ascending index order. Records go in until AddRecord refuses one,
    // and the rest wait for a later request from a higher index. A from past the last index gives
    // an empty message.
    for (const m::LogRecord& r : log_) {
        if (r.index < from) continue;
        if (!reply->AddRecord(r.index, r.bytes.data(), r.Length())) break;
    }
    return reply;
}

std::unique_ptr<m::Message> TrackerModel::Diagnostic() const {
    using namespace std::chrono;
    // Seconds since the model was built; the fields below cycle with it.
    const auto uptime = duration_cast<seconds>(steady_clock::now() - started_).count();
    const auto now = static_cast<std::int32_t>(std::time(nullptr));
    // The position repeats every hour of uptime. RouteAt replays from zero, so each call runs at
    // most 360 steps.
    const RoutePoint p = RouteAt(uptime % 3600);
    m::DiagnosticView v;
    v.gpsTime = now - 1;
    v.lat = p.lat;
    v.lon = p.lon;
    v.speed = p.speed;
    v.heading = p.heading;
    // Altitude 150 to 156, hdop 0.8 to 1.2, satellites 8 to 11.
    v.altitude = 150 + static_cast<float>(uptime % 7);
    v.hdop = 0.8f + static_cast<float>(uptime % 5) * 0.1f;
    v.satellites = static_cast<std::int8_t>(8 + uptime % 4);
    v.valid = true;
    // Counts down within each minute: at 25 s of uptime, 35000 ms are left. timeToReset does the
    // same within each hour.
    v.timeToClose = static_cast<std::int32_t>(60000 - (uptime * 1000) % 60000);
    v.timeToReset = static_cast<std::int32_t>(3600000 - (uptime * 1000) % 3600000);
    v.modemIdle = uptime % 2 == 0;
    v.modemOpenDemand = uptime % 10 == 0;
    v.inque = static_cast<std::uint16_t>(uptime % 4);
    v.imei = "356938035643809";
    v.imsi = "250011234567890";
    // CONNECTED for 15 s of every 20.
    v.atState = uptime % 20 < 15 ? "CONNECTED" : "DIALING";
    v.ipAddress = "10.64.12.7";
    // Bit 0 is always set; bit 2 toggles every 5 seconds.
    v.discreteInputs = static_cast<std::uint8_t>(0x01 | ((uptime / 5) % 2 ? 0x04 : 0));
    for (std::size_t i = 0; i < v.ai.size(); ++i) {
        // Input i stays between 500·i and 500·i + 400. Its second value is level − level/50, about
        // 2% lower.
        const auto level =
            static_cast<std::uint16_t>(500 * i + 200 * (1 + std::sin(uptime / 3.0 + static_cast<double>(i))));
        v.ai[i] = {level, static_cast<std::uint16_t>(level - level / 50), 10, 1.0f + 0.01f * static_cast<float>(i)};
    }
    // Input 0 is then overwritten with a value from 12400 to 12499.
    v.ai[0].in = static_cast<std::uint16_t>(12400 + uptime % 100);
    v.counters = {static_cast<std::uint32_t>(uptime), static_cast<std::uint32_t>(uptime / 10), 3, 0};
    v.rtcTime = now;
    v.identificationCode = 0x00A1B2C3;
    m::DiagnosticBlock block{};
    // Packs the view into the raw block the message carries.
    v.WriteTo(block);
    return make_unique<m::DiagnosticMessage>(block);
}

}  // namespace z51::sim
