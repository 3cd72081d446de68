// z51-configurator: the configurator window.
//
//   z51-configurator [--port PORT] [--screenshots DIR [--settings FILE]]

#include "app/DialogsReporter.h"
#include "app/MainForm.h"
#include "app/Screenshots.h"
#include "app/TextCodec.h"
#include "serial/VcomLink.h"
#include "device/Z51Device.h"
#include "tools/CarriedImage.h"

#include <QApplication>
#include <QCommandLineParser>

#include <iostream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("z51-configurator"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Конфигуратор трекера Z51."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Порт трекера (COM5, /dev/ttyACM0, ...)."),
                                  QStringLiteral("PORT"));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Сохранить снимки всех страниц в папку и выйти."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption settingsFile(QStringLiteral("settings"),
                                          QStringLiteral("Файл настроек для снимков (вместо чтения из трекера)."),
                                          QStringLiteral("FILE"));
    parser.addOptions({port, screenshots, settingsFile});
    parser.process(app);

    if (!z51::app::Cp1251Available()) {
        std::cerr << "z51-configurator: Qt cannot convert code page 1251 (windows-1251)\n";
        return 1;
    }
    const auto image = z51::tools::LoadCarriedImage();
    if (!image) {
        std::cerr << "z51-configurator: the carried firmware image is missing\n";
        return 1;
    }

    z51::app::QtDialogs dialogs(nullptr);
    z51::app::DialogsReporter reporter(dialogs);
    z51::serial::SettingsPortStore store;
    z51::device::Z51_Device device(std::make_unique<z51::serial::VcomLink>(&reporter), &store, &reporter);
    if (parser.isSet(port)) device.SetPortName(parser.value(port).toStdString());

    // The one settings image of the run, zero-filled until the first load.
    static z51::settings::SettingsImage settings = z51::settings::ZeroImage();
    z51::app::TMainForm window(device, dialogs, settings,
                               {QString::fromStdString(image->DeviceType()), QString::fromStdString(image->Version())});
    dialogs.SetOwner(&window);
    window.show();

    if (parser.isSet(screenshots)) {
        const bool loaded = parser.isSet(settingsFile) ? window.ImportFile(parser.value(settingsFile))
                                                       : window.LoadFromDevice();
        if (!loaded) return 1;
        return z51::app::SaveScreenshots(window, parser.value(screenshots)) ? 0 : 1;
    }
    return app.exec();
}
