#include "serial/VcomLink.h"

#include <QSerialPortInfo>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace z51::serial {

namespace {

constexpr const char* kPortKey = "Port";

std::unique_ptr<QSettings> OpenSettings(const std::string& iniFile) {
    if (!iniFile.empty()) return std::make_unique<QSettings>(QString::fromStdString(iniFile), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Ortex"), QStringLiteral("TrackerZ51"));
}

}  // namespace

std::string SettingsPortStore::Load() { return OpenSettings(iniFile_)->value(kPortKey).toString().toStdString(); }

void SettingsPortStore::Save(const std::string& name) {
    auto settings = OpenSettings(iniFile_);
    settings->setValue(kPortKey, QString::fromStdString(name));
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

}  // namespace z51::serial
