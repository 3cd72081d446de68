#pragma once
// The device object over a serial link.

#include "device/Clock.h"
#include "device/DeviceInterface.h"
#include "device/PortFailure.h"
#include "device/ReplyReceiver.h"
#include "device/Reporter.h"
#include "device/SerialLink.h"
#include "device/Trace.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace z51::device {

struct DeviceTimings {
    std::chrono::milliseconds reply{4000};
    std::chrono::milliseconds firmwareBegin{10000};  // the tracker prepares its flash
    // A request fails once the port has taken no byte of it for this long,
    // instead of holding the program forever; a slow but moving line is not
    // cut off.
    std::chrono::milliseconds writeLimit{5000};
    // The line's speed in bytes per second (9600 baud, ten bits a byte): the
    // reply waits allow for the request's and the reply's time on the wire.
    // 0 leaves the plain time-outs.
    int lineBytesPerSecond = 960;
    // The clock the waits go by; none: the system's steady clock.
    Clock* clock = nullptr;
};

class Z51_Device final : public DeviceInterface {
public:
    // The port name comes from `store` (may be null: no remembered port);
    // `reporter` shows the results of FindDevice (may be null).
    Z51_Device(std::unique_ptr<SerialLink> link, PortNameStore* store, Reporter* reporter, DeviceTimings timings = {});
    ~Z51_Device() override;

    void SetPortName(const std::string& name) override;
    std::string PortName() const override { return link_->Name(); }
    Result ReadSettings(std::string& text) override;
    Result WriteSettings(const std::string& text) override;
    Result ReadId(std::uint32_t& id) override;
    Result SetId(std::uint32_t id) override;
    Result ReadVersion(std::string& text) override;
    Result ReadLogBounds(std::uint32_t& first, std::uint32_t& last) override;
    Result ReadLogRecords(std::unique_ptr<ortex::tlm::messages::LogRecordsMessage>& reply, std::uint32_t fromIndex,
                          std::uint16_t maxBodySize) override;
    Result ClearLog(std::uint32_t& last) override;
    Result BeginFirmwareUpdate() override;
    Result SendFirmwareFragment(const std::uint8_t* data, std::uint32_t offset, std::uint16_t length) override;
    Result CommitFirmwareUpdate(std::uint32_t crc, std::uint32_t length) override;
    Result StartCalibration(std::uint16_t analogMillivolts, std::uint16_t batteryMillivolts) override;
    Result ReadDiagnostic(ortex::tlm::messages::DiagnosticBlock& block) override;
    Result Restart() override;
    void SplitVersionText(VersionRecord& record, const std::string& text) override;
    bool FindDevice(const std::vector<std::string>& candidates) override;
    // The same scan, asking `beforeProbe` before each port is tried; when it
    // returns false the scan stops there, sends nothing more, reports nothing
    // and keeps the port the program had.
    using ProbeGate = std::function<bool(std::size_t index, const std::string& port)>;
    bool FindDevice(const std::vector<std::string>& candidates, const ProbeGate& beforeProbe);

    // Why the port failed in the last operation (PortProblem::None when it
    // did not), and the whole message for a failed operation's result.
    PortFailure LastFailure() const { return link_->LastFailure(); }
    std::string FailureText(Result result) const override {
        if (LostPort()) return DeviceFailureCaption() + "\n" + PortLostText(PortName());
        return DeviceFailureText(result, LastFailure(), PortName());
    }
    // The port the tracker last answered on is gone.
    bool LostPort() const {
        const PortProblem problem = LastFailure().problem;
        return problem == PortProblem::PortGone ||
               (answered_ && seen_.port == PortName() && problem == PortProblem::NotFound);
    }
    // What the exchanges so far told of the tracker on the current port:
    // shown by the window once known, never asked for on its own.
    struct TrackerSeen {
        std::string port;                 // the port it last answered on; empty: none yet
        std::optional<std::uint32_t> id;  // from an id reply
        std::string type, version;        // from a version reply (UTF-8)
    };
    const TrackerSeen& Seen() const { return seen_; }
    // Every frame sent and received from now on goes to `sink` (none: off).
    // The sink must outlive its use here.
    void SetTrace(TraceSink* sink) { trace_ = sink; }
    // The tracker has answered at least once on this device object: a port
    // that is gone after that was unplugged (or lost), not never there.
    bool AnsweredBefore() const { return answered_; }

private:
    std::unique_ptr<SerialLink> link_;
    PortNameStore* store_;
    Reporter* reporter_;
    DeviceTimings timings_;
    std::chrono::milliseconds replyTimeout_;
    Clock& clock_;
    ReplyReceiver receiver_;
    bool answered_ = false;
    TrackerSeen seen_;
    TraceSink* trace_ = nullptr;

    // One request and its reply on an open port.
    Result Exchange(ortex::tlm::messages::Message& request, std::uint16_t expected,
                    std::unique_ptr<ortex::tlm::messages::Message>& reply);
    // Open, exchange, close.
    Result Run(ortex::tlm::messages::Message& request, std::uint16_t expected,
               std::unique_ptr<ortex::tlm::messages::Message>& reply);
    // Writes the request; false when the port stopped taking bytes. `bytes`
    // is how many went out.
    bool WriteRequest(ortex::tlm::messages::Message& request, std::size_t& bytes, std::vector<std::uint8_t>* written);
    void TraceReply(Result result);
    // Opens the port; a failure is traced.
    bool OpenLink();
};

}  // namespace z51::device
