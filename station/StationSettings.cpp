#include "station/StationSettings.h"

#include "journal/Journal.h"
#include "settings/TextFile.h"
#include "settings/UserText.h"

#include <QFile>

namespace z51::station {

namespace {

std::optional<QByteArray> Bytes(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(settings::PathText(file)));
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    return in.readAll();
}

}  // namespace

std::optional<settings::FileError> LoadStationSettings(StationOptions& options, settings::SettingsFileNotes* notes,
                                                       settings::TextEncoding encoding) {
    const std::optional<QByteArray> before = Bytes(options.settingsFile);
    if (auto error = settings::ReadSettingsFile(options.settingsFile, options.plan.settings, notes,
                                                settings::FileReading::Replace, encoding)) {
        return error;
    }
    // The settings are read from the file once more than the bytes are:
    // the same bytes both times, or the file was being changed.
    if (!before || Bytes(options.settingsFile) != before) {
        return settings::FileError{settings::PathText(options.settingsFile),
                                   Z51_TR("station", "файл изменился, пока его читали; запустите ещё раз")};
    }
    options.settingsSha256 = journal::Sha256Hex(before->toStdString());
    return std::nullopt;
}

}  // namespace z51::station
