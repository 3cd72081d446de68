// z51-sim: a stand-in for the Z51 tracker on a pseudo-terminal.
//
//   z51-sim --link /tmp/z51.tty [--id N] [--version TEXT] [--state FILE]
//           [--log-records N] [--log-first N] [--baud N] [--fault NAME] [--delay MS]
//           [--drop-fragment N] [--no-commit-ack] [--reenumerate-on-restart [PATH]]

#include "settings/Cp1251.h"
#include "sim/PtyServer.h"
#include "sim/TrackerModel.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <optional>

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

bool ToInt(const QString& text, int& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

// "--reenumerate-on-restart" takes an optional path, which Qt's parser
// cannot express: it is taken out of the arguments before they are parsed.
// Gives the path ("" for the same one), or nothing when the option is absent.
std::optional<std::string> TakeReenumeration(QStringList& args) {
    const QString name = "--reenumerate-on-restart";
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(name + "=")) {
            const std::string path = args[i].mid(name.size() + 1).toStdString();
            args.removeAt(i);
            return path;
        }
        if (args[i] != name) continue;
        args.removeAt(i);
        if (i < args.size() && !args[i].startsWith("-")) return args.takeAt(i).toStdString();
        return std::string();
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    const std::optional<std::string> reenumerateAs = TakeReenumeration(args);
    QCoreApplication::setApplicationName("z51-sim");
    QCommandLineParser parser;
    parser.setApplicationDescription("Симулятор трекера Z51 на псевдотерминале.");
    parser.addHelpOption();
    const QCommandLineOption link("link", "Путь, по которому будет доступен порт трекера.", "PATH");
    const QCommandLineOption id("id", "Идентификационный номер трекера.", "N", "51000001");
    const QCommandLineOption version("version", "Версия прошивки трекера.", "TEXT", "000.008");
    const QCommandLineOption state("state", "Файл, в котором хранятся настройки между запусками.", "FILE");
    const QCommandLineOption logRecords("log-records", "Число записей журнала.", "N", "300");
    const QCommandLineOption alter("alter", "Хранить NAME=VALUE вместо присланного значения NAME.", "NAME=VALUE");
    const QCommandLineOption hangupFragment("hangup-fragment", "Оборвать линию (один раз) на N-м фрагменте прошивки.",
                                            "N", "0");
    const QCommandLineOption logFirst("log-first", "Индекс первой записи журнала.", "N", "1");
    const QCommandLineOption baud("baud", "Скорость линии, бит/с (0 - без ограничения).", "N", "0");
    const QCommandLineOption fault("fault",
                                   "Неисправность: silence, wrong-type, undecodable, oversize, no-trailer, garbage, "
                                   "stale, drip, hangup.",
                                   "NAME", "none");
    const QCommandLineOption delay("delay", "Задержка перед каждым ответом, мс.", "MS", "0");
    const QCommandLineOption dropFragment("drop-fragment", "Не подтвердить N-й фрагмент передачи прошивки (один раз).",
                                          "N", "0");
    const QCommandLineOption noCommitAck("no-commit-ack", "Не подтверждать завершение обновления.");
    // Shown in the help only: taken out of the arguments before parsing.
    const QCommandLineOption reenumerate("reenumerate-on-restart",
                                         "[PATH] После перезапуска порт пропадает на 2 с и появляется снова, "
                                         "под путём PATH, если он задан.");
    parser.addOptions({reenumerate, link, id, version, state, logRecords, logFirst, alter, hangupFragment, baud, fault,
                       delay, dropFragment, noCommitAck});
    parser.process(args);

    const auto usage = [&](const std::string& message) {
        std::cerr << "z51-sim: " << message << "\n";
        return 2;
    };
    if (!parser.isSet(link)) return usage("не задан --link PATH");

    z51::sim::TrackerConfig config;
    bool idOk = false;
    config.id = parser.value(id).toUInt(&idOk);
    if (!idOk) return usage("--id: нужно целое число без знака");
    // The tracker's texts are code page 1251; the command line is UTF-8.
    config.version = z51::settings::Utf8ToCp1251(parser.value(version).toStdString());
    config.stateFile = parser.value(state).toStdString();
    int baudRate = 0;
    z51::sim::FaultPlan faults;
    if (!ToInt(parser.value(logRecords), config.logRecords) || config.logRecords < 0) {
        return usage("--log-records: нужно целое число");
    }
    bool firstOk = false;
    config.logFirst = parser.value(logFirst).toUInt(&firstOk);
    if (!firstOk) return usage("--log-first: нужно целое число без знака");
    if (!ToInt(parser.value(baud), baudRate) || baudRate < 0) return usage("--baud: нужно целое число");
    if (!ToInt(parser.value(hangupFragment), faults.hangupFragment))
        return usage("--hangup-fragment: нужно целое число");
    if (!ToInt(parser.value(delay), faults.delayMs) || faults.delayMs < 0) return usage("--delay: нужно целое число");
    if (!ToInt(parser.value(dropFragment), config.dropFragment)) return usage("--drop-fragment: нужно целое число");
    if (!z51::sim::FaultPlan::Parse(parser.value(fault).toStdString(), faults.kind)) {
        return usage("--fault: неизвестная неисправность " + parser.value(fault).toStdString());
    }
    config.noCommitAck = parser.isSet(noCommitAck);
    config.alter = z51::settings::Utf8ToCp1251(parser.value(alter).toStdString());

    z51::sim::TrackerModel model(config);
    z51::sim::TrackerLine line(model, faults, baudRate);
    z51::sim::PtyServer server(parser.value(link).toStdString(), line);
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "z51-sim: " << error << "\n";
        return 1;
    }
    if (reenumerateAs) server.ReenumerateOnRestart(*reenumerateAs, std::chrono::seconds(2));
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::cout << parser.value(link).toStdString() << std::endl;
    server.Serve(stopRequested);
    return 0;
}
