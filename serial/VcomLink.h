#pragma once
// The device object's serial link over VCOM_Port, the remembered port name in
// QSettings, and the list of ports a scan tries.

#include "device/SerialLink.h"
#include "serial/VcomPort.h"
#include "serial/VcomStreams.h"

#include <memory>
#include <string>
#include <vector>

namespace z51::serial {

using device::PortFailure;
using device::PortNameStore;
using device::SerialLink;

class VcomLink final : public SerialLink {
public:
    // The port shows nothing of its own: a failure is returned, and the one
    // who asked says it once, with its reason.
    VcomLink() : port_(""), input_(port_), output_(port_) {}
    void SetName(const std::string& name) override { port_.SetName(name); }
    std::string Name() const override { return port_.Name(); }
    bool Open() override { return port_.Open(); }
    void Close() override { port_.Close(); }
    ortex::io::InputStream& Input() override { return input_; }
    ortex::io::OutputStream& Output() override { return output_; }
    PortFailure LastFailure() const override { return port_.LastFailure(); }

private:
    VCOM_Port port_;
    VCOMInputStream input_;
    VCOMOutputStream output_;
};

// Organisation "Ortex", application "TrackerZ51", value "Port": on Windows
// the user's registry (HKEY_CURRENT_USER\Software\Ortex\TrackerZ51, where a
// normal user may write), elsewhere the per-user configuration file.
// While ours holds no port, Load falls back on the port the original
// program remembered (Windows: HKEY_LOCAL_MACHINE\SOFTWARE\Ortex\TrackerZ51,
// "Port"), so an installer's choice carries over, and on Windows then on
// COM5, the original's default; Save writes only ours.
// `iniFile` and `originalIniFile` replace those places (tests).
class SettingsPortStore final : public PortNameStore {
public:
    explicit SettingsPortStore(std::string iniFile = {}, std::string originalIniFile = {})
        : iniFile_(std::move(iniFile)), originalIniFile_(std::move(originalIniFile)) {}
    std::string Load() override;
    void Save(const std::string& name) override;

private:
    std::string iniFile_;
    std::string originalIniFile_;
};

// The ports a scan tries, in a stable order: COM2 ... COM254 on Windows,
// elsewhere the serial ports the system lists, sorted by device path.
std::vector<std::string> CandidatePorts();

// The same with `first` tried before the others when it is not empty (the
// remembered or named port; a pseudo-terminal is never listed by the system).
std::vector<std::string> CandidatePortsFrom(const std::string& first);

// A USB serial port by its name (ttyACM*, ttyUSB*), where a tracker plugs in.
bool IsUsbSerialPort(const std::string& name);

// The ports a look the user did not ask for may probe (the search at
// start-up): `first` (the remembered port) and the USB serial ports only.
// A modem, a printer or a console on another port gets no bytes it did not
// ask for; the user's own "Поиск порта" tries every port. On Windows, where
// names do not tell USB ports apart, only `first`.
std::vector<std::string> QuietCandidatePortsFrom(const std::string& first);

// A port to offer in a port list: its name and what the system says of it.
struct PortChoice {
    std::string name;         // "COM7", "/dev/ttyACM0"
    std::string description;  // "USB modem", empty when none
};

// The ports a user may choose: COM2 ... COM255 on Windows; elsewhere the
// serial ports the system lists, USB and ACM ports first, then the others,
// each group by name.
std::vector<PortChoice> PortChoices();

}  // namespace z51::serial
