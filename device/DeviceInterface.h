#pragma once
// The one object through which the program talks to the tracker. Every
// operation is a complete exchange: open the port, send one request, wait for
// one reply of the expected type, copy out what the caller needs, close the
// port. Results: 1 the reply came; -1 the port did not open; -2 no complete
// reply in time; -3 the reply did not decode or had another type.
// Out-arguments are written only on success.

#include "device/FirmwareMessages.h"
#include "device/LogMessages.h"
#include "device/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace z51::device {

// Type, firmware version and the rest of the tracker's version text, each
// zero-terminated in its fixed field (96 bytes in all).
struct VersionRecord {
    char type[48];
    char version[16];
    char rest[32];
};
static_assert(sizeof(VersionRecord) == 96);

class DeviceInterface {
public:
    virtual ~DeviceInterface() = default;
    virtual void SetPortName(const std::string& name) = 0;
    virtual std::string PortName() const = 0;
    virtual Result ReadSettings(std::string& text) = 0;
    virtual Result WriteSettings(const std::string& text) = 0;
    virtual Result ReadId(std::uint32_t& id) = 0;
    virtual Result SetId(std::uint32_t id) = 0;
    virtual Result ReadVersion(std::string& text) = 0;
    virtual Result ReadLogBounds(std::uint32_t& first, std::uint32_t& last) = 0;
    virtual Result ReadLogRecords(std::unique_ptr<ortex::tlm::messages::LogRecordsMessage>& reply,
                                  std::uint32_t fromIndex, std::uint16_t maxBodySize) = 0;
    virtual Result ClearLog(std::uint32_t& last) = 0;
    virtual Result BeginFirmwareUpdate() = 0;
    virtual Result SendFirmwareFragment(const std::uint8_t* data, std::uint32_t offset, std::uint16_t length) = 0;
    virtual Result CommitFirmwareUpdate(std::uint32_t crc, std::uint32_t length) = 0;
    virtual Result StartCalibration(std::uint16_t analogMillivolts, std::uint16_t batteryMillivolts) = 0;
    virtual Result ReadDiagnostic(ortex::tlm::messages::DiagnosticBlock& block) = 0;
    virtual Result Restart() = 0;
    virtual void SplitVersionText(VersionRecord& record, const std::string& text) = 0;
    // Probes the candidate ports in order for a tracker; reports the outcome
    // and remembers the port found.
    virtual bool FindDevice(const std::vector<std::string>& candidates) = 0;

    // Beyond the tracker's operations: the message for a failed operation's
    // result, naming the port and the reason (UTF-8).
    virtual std::string FailureText(Result result) const = 0;
};

// The fields of a version record as texts.
inline std::string RecordText(const char* field, std::size_t width) {
    std::size_t n = 0;
    while (n < width && field[n] != '\0') ++n;
    return std::string(field, n);
}

}  // namespace z51::device
