// z51-configurator: the configurator window.
//
//   z51-configurator [--port PORT] [--screenshots DIR [--settings FILE]]
//
// Without --port the window looks for a tracker and, when none answers,
// offers the built-in simulator (demonstration mode).

#include "app/FirstStart.h"
#include "app/MainWindow.h"
#include "app/Screenshots.h"
#include "app/TrackerPresence.h"
#include "device/Z51Device.h"
#include "platform/CarriedImage.h"
#include "platform/Language.h"
#include "serial/VcomLink.h"
#include "ui/DeviceThread.h"
#include "ui/JournalThread.h"
#include "ui/StderrDialogs.h"
#include "ui/TextCodec.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStatusBar>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif
#include <iostream>
#include <memory>
#include <optional>
#include <string>

namespace {

// Made after the translations are installed: the help speaks the program's language.
struct Options {
    QCommandLineOption port{QStringLiteral("port"),
                            QCoreApplication::translate("z51-configurator", "Порт трекера (COM5, /dev/ttyACM0, ...)."),
                            QStringLiteral("PORT")};
    QCommandLineOption screenshots{
        QStringLiteral("screenshots"),
        QCoreApplication::translate("z51-configurator",
                                    "Сохранить снимки всех страниц в папку и выйти (без окна на экране; "
                                    "сообщения идут в стандартный поток ошибок)."),
        QStringLiteral("DIR")};
    QCommandLineOption settingsFile{
        QStringLiteral("settings"),
        QCoreApplication::translate("z51-configurator", "Файл настроек для снимков (вместо чтения из трекера)."),
        QStringLiteral("FILE")};
    QCommandLineOption language{
        QStringLiteral("lang"),
        QCoreApplication::translate("z51-configurator",
                                    "Язык окна: ru или en (иначе запомненный выбор или язык системы)."),
        QStringLiteral("LANG")};
};

void Describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QCoreApplication::translate("z51-configurator",
                                    "Конфигуратор трекера Z51.\n"
                                    "Без --port ищет трекер и, если ни один порт не отвечает, предлагает встроенный "
                                    "симулятор (демонстрационный режим)."));
    parser.addHelpOption();
    parser.addOptions({options.port, options.screenshots, options.settingsFile, options.language});
}

bool Asked(int argc, char** argv, std::initializer_list<const char*> names) {
    for (int i = 1; i < argc; ++i) {
        for (const char* name : names) {
            if (std::strcmp(argv[i], name) == 0) return true;
        }
    }
    return false;
}

bool HasDisplay() {
#ifdef _WIN32
    return true;  // the desktop is always there
#else
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Help needs no window system: answer it before one is asked for.
    if (Asked(argc, argv, {"-h", "--help", "-?", "--help-all"})) {
        QCoreApplication core(argc, argv);
        z51::tools::InstallTranslations(core, z51::tools::ChosenLanguage(z51::tools::LanguageOption(argc, argv)));
        QCommandLineParser parser;
        Options options;
        Describe(parser, options);
#ifdef _WIN32
        // Qt shows the help in a message box when no console window is
        // there (a program started by another one, as under Wine): printed
        // here, it reaches whatever the output was sent to.
        parser.parse(QCoreApplication::arguments());
        std::fputs(parser.helpText().toUtf8().constData(), stdout);
        std::fflush(stdout);
#else
        parser.process(core);  // prints the help and exits
#endif
        return 0;
    }
#ifdef _WIN32
    // A console program (so that --help and the screenshot run's messages
    // reach the console or file they were sent to); started from the Start
    // menu or Explorer it owns a console of its own, which it lets go at once.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) == 1) FreeConsole();
#endif
    // Screenshots are taken off screen; without a display there is no other way.
    if (Asked(argc, argv, {"--screenshots"}) && !HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("z51-configurator"));
    QApplication::setApplicationVersion(QStringLiteral(Z51_VERSION));
    z51::tools::InstallTranslations(app, z51::tools::ChosenLanguage(z51::tools::LanguageOption(argc, argv)));

    QCommandLineParser parser;
    Options options;
    Describe(parser, options);
    parser.process(app);
    if (parser.isSet(options.language) && !z51::tools::LanguageNamed(parser.value(options.language))) {
        std::cerr << "z51-configurator: "
                  << z51::tools::UnknownLanguageText(parser.value(options.language).toStdString()) << "\n";
        return 2;
    }

    if (!z51::app::Cp1251Available()) {
        std::cerr << "z51-configurator: the code page 1251 (windows-1251) conversion does not give every byte back\n";
        return 1;
    }
    const auto image = z51::tools::LoadCarriedImage();
    if (!image) {
        std::cerr << "z51-configurator: the carried firmware image is missing\n";
        return 1;
    }

    // Nobody can answer a message box in a screenshot run: messages go to
    // standard error and make the run fail instead of waiting for ever.
    const bool headless = parser.isSet(options.screenshots);
    std::unique_ptr<z51::app::Dialogs> dialogs;
    z51::app::QtDialogs* windowDialogs = nullptr;
    z51::app::StderrDialogs* stderrDialogs = nullptr;
    if (headless) {
        dialogs = std::make_unique<z51::app::StderrDialogs>();
        stderrDialogs = static_cast<z51::app::StderrDialogs*>(dialogs.get());
    } else {
        dialogs = std::make_unique<z51::app::QtDialogs>(nullptr);
        windowDialogs = static_cast<z51::app::QtDialogs*>(dialogs.get());
    }
    // The device object lives on the device thread for the whole run; the
    // window only hands it operations. Nothing talks to the tracker before
    // the user asks.
    // Settings writes and firmware updates are journaled on a thread of
    // their own (made before the device thread, which hands it records, and
    // so ended after it); the journal's trouble is said in the status bar.
    z51::app::JournalThread journal;
    z51::serial::SettingsPortStore store;
    const std::optional<std::string> portName =
        parser.isSet(options.port) ? std::optional(parser.value(options.port).toStdString()) : std::nullopt;
    z51::app::DeviceThread device([&store, portName](z51::device::Reporter& reporter) {
        auto made =
            std::make_unique<z51::device::Z51_Device>(std::make_unique<z51::serial::VcomLink>(), &store, &reporter);
        if (portName) made->SetPortName(*portName);
        return made;
    });

    // The one settings image of the run, zero-filled until the first load.
    static z51::settings::SettingsImage settings = z51::settings::ZeroImage();
    z51::app::MainWindow window(device, *dialogs, settings,
                                {z51::app::FromCp1251(image->DeviceType()), z51::app::FromCp1251(image->Version())});
    if (windowDialogs) windowDialogs->SetOwner(&window);
    window.SetPortStore(&store);
    device.SetJournal(&journal);
    QObject::connect(&journal, &z51::app::JournalThread::Trouble, &window,
                     [&window](const QString& text) { window.statusBar()->showMessage(text, 15000); });
    window.show();

    if (headless) {
        const bool loaded = parser.isSet(options.settingsFile) ? window.ImportFile(parser.value(options.settingsFile))
                                                               : window.LoadFromDevice();
        if (!loaded) return 1;
        const bool saved = z51::app::SaveScreenshots(window, parser.value(options.screenshots));
        return saved && !stderrDialogs->Failed() ? 0 : 1;
    }

    // Trackers coming and going: the status bar follows them, and with no
    // port chosen a single new USB port that answers is taken.
    z51::app::TrackerPresence presence(window, device, *dialogs, store, portName.value_or(store.Load()));

    // No port named: look for a tracker in the background (the remembered
    // port first) and, when none answers, offer the built-in simulator.
    std::unique_ptr<z51::app::FirstStart> firstStart;
    if (!portName) {
        firstStart = std::make_unique<z51::app::FirstStart>(window, device, *dialogs, z51::app::SimulatorProgram());
        // Only the remembered port and USB serial ports: nobody asked to
        // send bytes to a modem or a console on another port.
        firstStart->Begin(z51::serial::QuietCandidatePortsFrom(store.Load()));
    }
    return app.exec();
}
