/*
 * Implements the device interface over one serial link. Each operation builds a request, opens the
 * port, runs one or more exchanges, closes the port and copies the reply's fields into the
 * caller's outputs only on Result::Ok. Exchange first drops stale input. It then writes the
 * request through a byte-counting wrapper that has a stall limit. Finally the reply receiver waits
 * for the expected type, with the request's time on the wire allowed for. answered_ and seen_ keep
 * what successful replies told about the tracker on the current port, and trace_, when set, is
 * given every sent frame and the outcome of each wait.
 */
#include "device/Z51Device.h"

#include "device/IdentityMessages.h"
#include "device/SimpleMessage.h"
#include "settings/Cp1251.h"
#include "settings/UserText.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace z51::device {

namespace m = ortex::tlm::messages;
using namespace std::chrono;

namespace {

// Counts the bytes a request hands to the port, so the writer can tell a slow
// line from a dead one; keeps them too when the exchange is traced.
class CountingOutput final : public ortex::io::OutputStream {
public:
    CountingOutput(ortex::io::OutputStream& out, std::vector<std::uint8_t>* kept) : out_(out), kept_(kept) {}
    bool IsOpen() override { return out_.IsOpen(); }
    void Close() override { out_.Close(); }
    bool Open() override { return out_.Open(); }
    int Room() override { return out_.Room(); }
    bool IsDrained() override { return out_.IsDrained(); }
    // A closed stream adds nothing to the count, so a stalled count is what lets WriteRequest give
    // up once writeLimit has passed.
    int Write(const std::uint8_t* data, int n) override {
        const int result = out_.Write(data, n);
        if (result != -1) {
            count_ += static_cast<std::size_t>(n);  // -2: queued, not yet all sent
            if (kept_) kept_->insert(kept_->end(), data, data + n);
        }
        return result;
    }
    std::size_t Count() const { return count_; }

private:
    ortex::io::OutputStream& out_;
    std::vector<std::uint8_t>* kept_;
    std::size_t count_ = 0;
};

template <typename T>
T& As(std::unique_ptr<m::Message>& reply) {
    return static_cast<T&>(*reply);  // AwaitReply checked the type code
}

// Copies at most width - 1 bytes and always terminates the field, so width must be at least 1;
// with width 8, a 10-character text keeps 7 characters and the terminator.
void CopyField(char* field, std::size_t width, std::string_view text) {
    const std::size_t n = std::min(text.size(), width - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

}  // namespace

Z51_Device::Z51_Device(std::unique_ptr<SerialLink> link, PortNameStore* store, Reporter* reporter,
                       DeviceTimings timings)
    : link_(std::move(link)),
      store_(store),
      reporter_(reporter),
      timings_(timings),
      replyTimeout_(timings.reply),
      clock_(timings.clock ? *timings.clock : SystemClock()),
      receiver_(clock_) {
    link_->SetName(store_ ? store_->Load() : std::string());
}

Z51_Device::~Z51_Device() { link_->Close(); }

bool Z51_Device::OpenLink() {
    // On failure the trace gets the failure text minus its first line; if the text has no newline,
    // find gives npos, npos + 1 wraps to 0, and the whole text is kept.
    if (link_->Open()) return true;
    if (trace_) {
        const std::string text = DeviceFailureText(Result::PortClosed, LastFailure(), PortName());
        trace_->Note(link_->Name(), text.substr(text.find('\n') + 1));
    }
    return false;
}

// Called only when trace_ is set. The received frame is logged only when the receiver saw it
// complete. Ok adds no note and Invalid adds the unrecognised-reply note. Every other result is
// noted as no answer within replyTimeout_, along with the count of partial bytes when some
// arrived.
void Z51_Device::TraceReply(Result result) {
    const std::string port = link_->Name();
    if (receiver_.LastFrameComplete()) trace_->Frame(port, TraceDirection::Received, receiver_.LastFrame());
    switch (result) {
        case Result::Ok: return;
        case Result::Invalid: trace_->Note(port, "ответ не распознан (не тот тип или повреждён)"); return;
        default:
            trace_->Note(
                port, "нет ответа за " + std::to_string(replyTimeout_.count()) + " мс" +
                          (receiver_.PartialBytes() ? " (пришло байт: " + std::to_string(receiver_.PartialBytes()) + ")"
                                                    : ""));
            return;
    }
}

void Z51_Device::SetPortName(const std::string& name) { link_->SetName(name); }

// WriteTo is retried until it reports the whole request written. The limit counts from the last
// byte the port took, not from the start. With writeLimit 5000 ms, a count that grows every second
// keeps the loop going however long it takes. A count stuck at 40 for 5000 ms returns false with
// bytes set to 40.
bool Z51_Device::WriteRequest(m::Message& request, std::size_t& bytes, std::vector<std::uint8_t>* written) {
    CountingOutput out(link_->Output(), written);
    auto lastProgress = clock_.Now();
    std::size_t seen = 0;
    while (!request.WriteTo(out)) {
        const auto now = clock_.Now();
        if (out.Count() != seen) {
            seen = out.Count();
            lastProgress = now;
        } else if (now - lastProgress >= timings_.writeLimit) {
            bytes = out.Count();
            return false;
        }
        clock_.SleepFor(milliseconds(1));  // the window is full: let it drain
    }
    bytes = out.Count();
    return true;
}

Result Z51_Device::Exchange(m::Message& request, std::uint16_t expected, std::unique_ptr<m::Message>& reply) {
    // Bytes left over from an abandoned exchange must not pass for the reply.
    link_->Input().Discard();
    std::size_t sent = 0;
    std::vector<std::uint8_t> written;
    // The written bytes are collected only when a trace will log them.
    const bool wrote = WriteRequest(request, sent, trace_ ? &written : nullptr);
    if (trace_) {
        trace_->Frame(link_->Name(), TraceDirection::Sent, written);
        if (!wrote)
            trace_->Note(link_->Name(), "порт не принял запрос целиком: отправлено " + std::to_string(sent) + " байт");
    }
    // A request the port would not take is reported as a timeout, without waiting for a reply.
    if (!wrote) return Result::Timeout;
    // The port took the request; it still has to cross the line before the
    // tracker can answer.
    LinePace pace{timings_.lineBytesPerSecond, {}};
    // The wire time is computed from the bytes the port actually took, so the reply wait can allow
    // for the request still crossing the line.
    pace.requestOnWire = pace.WireTime(sent);
    const Result result = receiver_.AwaitReply(link_->Input(), expected, replyTimeout_, reply, pace);
    if (trace_) TraceReply(result);
    if (result == Result::Ok) {
        // This reset runs inside the exchange, before ReadId or ReadVersion store their fields, so
        // the first reply on a new port already records its id or version.
        answered_ = true;
        // Another port is another tracker: what was seen of the last one goes.
        if (seen_.port != link_->Name()) seen_ = {link_->Name(), std::nullopt, {}, {}};
    }
    return result;
}

Result Z51_Device::Run(m::Message& request, std::uint16_t expected, std::unique_ptr<m::Message>& reply) {
    if (!OpenLink()) return Result::PortClosed;
    const Result result = Exchange(request, expected, reply);
    // The port is closed after every exchange, whatever the result.
    link_->Close();
    return result;
}

Result Z51_Device::ReadSettings(std::string& text) {
    m::ReqSettingsMessage request;
    std::unique_ptr<m::Message> reply;
    const Result result = Run(request, m::MSG_TYPE_SETTINGS, reply);
    if (result == Result::Ok) text = As<m::SettingsMessage>(reply).GetText();
    return result;
}

Result Z51_Device::WriteSettings(const std::string& text) {
    m::SettingsMessage request(text);
    std::unique_ptr<m::Message> reply;
    // The reply must only be of the settings type; its content is not examined.
    return Run(request, m::MSG_TYPE_SETTINGS, reply);
}

Result Z51_Device::ReadId(std::uint32_t& id) {
    m::ReqIdInfoMessage request;
    std::unique_ptr<m::Message> reply;
    const Result result = Run(request, m::MSG_TYPE_TRACKER_ID, reply);
    if (result == Result::Ok) {
        id = As<m::IdInfoMessage>(reply).GetId();
        // seen_.id is set after Exchange, so any reset of seen_ for a new port has already
        // happened.
        seen_.id = id;
    }
    return result;
}

Result Z51_Device::SetId(std::uint32_t id) {
    m::IdSetMessage request(id);
    std::unique_ptr<m::Message> reply;
    // Acknowledged by a reply of the tracker-id type; its content is not used.
    return Run(request, m::MSG_TYPE_TRACKER_ID, reply);
}

Result Z51_Device::ReadVersion(std::string& text) {
    m::ReqVersionMessage request;
    std::unique_ptr<m::Message> reply;
    const Result result = Run(request, m::MSG_TYPE_TEXT, reply);
    if (result == Result::Ok) {
        // The caller gets the text as received. seen_ gets its type and version as UTF-8, cut to
        // the record's field widths by SplitVersionText.
        text = As<m::TextMessage>(reply).GetText();
        VersionRecord record;
        SplitVersionText(record, text);
        seen_.type = settings::Cp1251ToUtf8(RecordText(record.type, sizeof record.type));
        seen_.version = settings::Cp1251ToUtf8(RecordText(record.version, sizeof record.version));
    }
    return result;
}

Result Z51_Device::ReadLogBounds(std::uint32_t& first, std::uint32_t& last) {
    if (!OpenLink()) return Result::PortClosed;
    // The first index comes from a small log request, the last from the
    // last-index request; both on one opening of the port.
    m::ReqLogRecordsMessage logRequest(0, 1000);
    std::unique_ptr<m::Message> reply;
    std::uint32_t firstIndex = 0;
    bool firstKnown = false;
    // If this first request fails, the scan still goes on. In that case first is left untouched,
    // and an empty log gives a first index of 0.
    if (Exchange(logRequest, m::MSG_TYPE_LOG_RECORDS, reply) == Result::Ok) {
        const auto& records = As<m::LogRecordsMessage>(reply);
        firstIndex = records.RecordCount() > 0 ? records.Record(0).index : 0;
        firstKnown = true;
    }
    m::ReqLastLogIndexMessage lastRequest;
    // Only this second result is returned, and first is written only when this exchange also
    // succeeds.
    const Result result = Exchange(lastRequest, m::MSG_TYPE_LAST_LOG_INDEX, reply);
    link_->Close();
    if (result == Result::Ok) {
        last = As<m::LastLogIndexMessage>(reply).GetLastIndex();
        if (firstKnown) first = firstIndex;
    }
    return result;
}

Result Z51_Device::ReadLogRecords(std::unique_ptr<m::LogRecordsMessage>& out, std::uint32_t fromIndex,
                                  std::uint16_t maxBodySize) {
    m::ReqLogRecordsMessage request(fromIndex, maxBodySize);
    std::unique_ptr<m::Message> reply;
    const Result result = Run(request, m::MSG_TYPE_LOG_RECORDS, reply);
    // Ownership passes to the caller; the cast relies on AwaitReply having checked the type code.
    if (result == Result::Ok) out.reset(static_cast<m::LogRecordsMessage*>(reply.release()));
    return result;
}

Result Z51_Device::ClearLog(std::uint32_t& last) {
    m::ClearLogMessage request;
    std::unique_ptr<m::Message> reply;
    const Result result = Run(request, m::MSG_TYPE_LAST_LOG_INDEX, reply);
    // The reply carries the last index as it stands after clearing.
    if (result == Result::Ok) last = As<m::LastLogIndexMessage>(reply).GetLastIndex();
    return result;
}

Result Z51_Device::BeginFirmwareUpdate() {
    m::BeginFirmwareUpdateMessage request;
    std::unique_ptr<m::Message> reply;
    if (!OpenLink()) return Result::PortClosed;
    // Exchange and TraceReply both read replyTimeout_, so a timeout note reports the longer wait
    // too. The normal timeout is restored only after the port is closed.
    replyTimeout_ = timings_.firmwareBegin;
    const Result result = Exchange(request, m::MSG_TYPE_BEGIN_FIRMWARE_UPDATE_ACK, reply);
    link_->Close();
    replyTimeout_ = timings_.reply;
    return result;
}

Result Z51_Device::SendFirmwareFragment(const std::uint8_t* data, std::uint32_t offset, std::uint16_t length) {
    m::FirmwareFragmentMessage request(offset, data, length);
    std::unique_ptr<m::Message> reply;
    return Run(request, m::MSG_TYPE_FIRMWARE_FRAGMENT_ACK, reply);
}

Result Z51_Device::CommitFirmwareUpdate(std::uint32_t crc, std::uint32_t length) {
    m::CommitFirmwareUpdateMessage request;
    request.SetCrc(crc);
    request.SetLength(length);
    std::unique_ptr<m::Message> reply;
    return Run(request, m::MSG_TYPE_COMMIT_FIRMWARE_UPDATE_ACK, reply);
}

Result Z51_Device::StartCalibration(std::uint16_t analogMillivolts, std::uint16_t batteryMillivolts) {
    m::StartCalibrationMessage request(analogMillivolts, batteryMillivolts);
    std::unique_ptr<m::Message> reply;
    // The calibration request is acknowledged with a reply of the tracker-id type.
    return Run(request, m::MSG_TYPE_TRACKER_ID, reply);
}

Result Z51_Device::ReadDiagnostic(m::DiagnosticBlock& block) {
    m::ReqDiagnosticMessage request;
    std::unique_ptr<m::Message> reply;
    const Result result = Run(request, m::MSG_TYPE_DIAGNOSTIC_STATE_Z51, reply);
    if (result == Result::Ok) block = As<m::DiagnosticMessage>(reply).GetBlock();
    return result;
}

Result Z51_Device::Restart() {
    if (!OpenLink()) return Result::PortClosed;
    // Exchange is not used here, so stale input is dropped directly. No reply is awaited, and the
    // write's outcome is not examined: the result is Ok whenever the port opened.
    link_->Input().Discard();
    m::RestartMessage request;
    std::size_t sent = 0;
    std::vector<std::uint8_t> written;
    WriteRequest(request, sent, trace_ ? &written : nullptr);
    if (trace_) trace_->Frame(link_->Name(), TraceDirection::Sent, written);
    link_->Close();
    return Result::Ok;
}

// Zeroes the record first, so fields with no text stay empty. For "A\nB\nC\nD", type is "A",
// version is "B" and rest is "C\nD". A text with no newline fills only the type field.
void Z51_Device::SplitVersionText(VersionRecord& record, const std::string& text) {
    std::memset(&record, 0, sizeof record);
    const std::size_t firstBreak = text.find('\n');
    CopyField(record.type, sizeof record.type, std::string_view(text).substr(0, firstBreak));
    if (firstBreak == std::string::npos) return;
    const std::size_t secondBreak = text.find('\n', firstBreak + 1);
    const std::size_t versionEnd = secondBreak == std::string::npos ? text.size() : secondBreak;
    CopyField(record.version, sizeof record.version,
              std::string_view(text).substr(firstBreak + 1, versionEnd - firstBreak - 1));
    if (secondBreak == std::string::npos) return;
    CopyField(record.rest, sizeof record.rest, std::string_view(text).substr(secondBreak + 1));
}

bool Z51_Device::FindDevice(const std::vector<std::string>& candidates) { return FindDevice(candidates, nullptr); }

// Each candidate has to answer both ReadId and ReadVersion, and each of those opens and closes the
// port on its own; any failure moves on to the next port. The first port that answers is reported,
// saved in the store and kept as the current name. A gate refusal restores the previous name
// before returning.
bool Z51_Device::FindDevice(const std::vector<std::string>& candidates, const ProbeGate& beforeProbe) {
    const std::string previous = link_->Name();
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        const std::string& port = candidates[index];
        if (beforeProbe && !beforeProbe(index, port)) {
            link_->SetName(previous);
            return false;
        }
        link_->SetName(port);
        std::uint32_t id = 0;
        if (Failed(ReadId(id))) continue;
        std::string versionText;
        if (Failed(ReadVersion(versionText))) continue;
        VersionRecord record;
        SplitVersionText(record, versionText);
        if (reporter_) {
            // The tracker's texts are code page 1251; reports are UTF-8.
            const std::string type = settings::Cp1251ToUtf8(RecordText(record.type, sizeof record.type));
            const std::string version = settings::Cp1251ToUtf8(RecordText(record.version, sizeof record.version));
            reporter_->ShowMessage(Z51_TR("device", "Устройство найдено"),
                                   settings::Fill(Z51_TR("device", "Порт:\t%1\nТип:\t%2\nВерсия:\t%3\nНомер:\t%4\n"),
                                                  {port, type, version, std::to_string(id)}));
        }
        if (store_) store_->Save(port);
        return true;
    }
    // Nothing found: keep using the port the program had, not the last one probed.
    link_->SetName(previous);
    if (reporter_) reporter_->ShowMessage(Z51_TR("device", "Внимание"), Z51_TR("device", "Устройство не найдено"));
    return false;
}

}  // namespace z51::device
