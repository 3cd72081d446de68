/*
 * Remembers the chosen port name and builds the port lists that a scan or a port menu offers.
 * SettingsPortStore reads our own stored value, then the one the original program kept, then on
 * Windows a default. The list functions use the system's serial ports on Linux and fixed COM names
 * on Windows, and IsUsbSerialPort decides which Linux ports count as USB.
 */
#include "serial/VcomLink.h"

#include <QSerialPortInfo>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace z51::serial {

namespace {

// The same value name is read from our settings and from the original program's.
constexpr const char* kPortKey = "Port";

std::unique_ptr<QSettings> OpenSettings(const std::string& iniFile) {
    // A non-empty ini path replaces the platform's per-user settings, so tests never touch those.
    if (!iniFile.empty()) return std::make_unique<QSettings>(QString::fromStdString(iniFile), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Ortex"), QStringLiteral("TrackerZ51"));
}

// The port the original program remembered: machine-wide in the registry.
// A 32-bit program's HKEY_LOCAL_MACHINE\SOFTWARE lands in the registry's
// 32-bit view, so that view is read first.
QString OriginalProgramPort(const std::string& iniFile) {
    if (!iniFile.empty())
        return QSettings(QString::fromStdString(iniFile), QSettings::IniFormat).value(kPortKey).toString();
#ifdef _WIN32
    const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Ortex\\TrackerZ51");
    // The first registry view holding a non-empty port wins.
    for (const QSettings::Format view : {QSettings::Registry32Format, QSettings::Registry64Format}) {
        const QString port = QSettings(key, view).value(kPortKey).toString();
        if (!port.isEmpty()) return port;
    }
#endif
    return {};
}

}  // namespace

std::string SettingsPortStore::Load() {
    QString port = OpenSettings(iniFile_)->value(kPortKey).toString();
    if (port.isEmpty()) port = OriginalProgramPort(originalIniFile_);
#ifdef _WIN32
    // The original program's own default, where a tracker usually appears.
    if (port.isEmpty() && iniFile_.empty()) port = QStringLiteral("COM5");
#endif
    return port.toStdString();
}

void SettingsPortStore::Save(const std::string& name) {
    auto settings = OpenSettings(iniFile_);
    settings->setValue(kPortKey, QString::fromStdString(name));
    // sync makes sure the value is stored before Save returns.
    settings->sync();
}

std::vector<std::string> CandidatePorts() {
    std::vector<std::string> ports;
#ifdef _WIN32
    for (int n = 2; n <= 254; ++n) ports.push_back("COM" + std::to_string(n));
#else
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.push_back(info.systemLocation().toStdString());
    }
    std::sort(ports.begin(), ports.end());
#endif
    return ports;
}

std::vector<std::string> CandidatePortsFrom(const std::string& first) {
    std::vector<std::string> ports = CandidatePorts();
    if (!first.empty()) {
        // Erasing first and then inserting it at the front keeps it from appearing twice. With
        // ports {/dev/ttyACM0, /dev/ttyS0} and first /dev/ttyS0, the result is {/dev/ttyS0,
        // /dev/ttyACM0}. A first that the system does not list is simply added.
        std::erase(ports, first);
        ports.insert(ports.begin(), first);
    }
    return ports;
}

bool IsUsbSerialPort(const std::string& name) {
    const auto slash = name.find_last_of('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // rfind at position 0 is a prefix test on the base name: /dev/ttyUSB1 gives ttyUSB1 and true,
    // and COM3 gives false.
    return base.rfind("ttyACM", 0) == 0 || base.rfind("ttyUSB", 0) == 0;
}

std::vector<std::string> QuietCandidatePortsFrom(const std::string& first) {
    std::vector<std::string> ports;
    if (!first.empty()) ports.push_back(first);
#ifndef _WIN32
    for (const std::string& port : CandidatePorts()) {
        // first is already at the front, so it is skipped here even when it is a USB port.
        if (port != first && IsUsbSerialPort(port)) ports.push_back(port);
    }
#endif
    return ports;
}

std::vector<PortChoice> PortChoices() {
    std::vector<PortChoice> choices;
#ifdef _WIN32
    for (int n = 2; n <= 255; ++n) choices.push_back({"COM" + std::to_string(n), {}});
#else
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        choices.push_back({info.systemLocation().toStdString(), info.description().toStdString()});
    }
    const auto usb = [](const PortChoice& c) { return IsUsbSerialPort(c.name); };
    std::sort(choices.begin(), choices.end(), [&](const PortChoice& a, const PortChoice& b) {
        if (usb(a) != usb(b)) return usb(a);
        return a.name < b.name;
    });
#endif
    return choices;
}

}  // namespace z51::serial
