// z51-sim: a stand-in for the Z51 tracker on a pseudo-terminal.
//
//   z51-sim --link /tmp/z51.tty [--id N] [--version TEXT] [--state FILE]
//           [--log-records N] [--log-first N] [--baud N] [--fault NAME] [--delay MS]
//           [--drop-fragment N] [--no-commit-ack] [--reenumerate-on-restart [PATH]] [--lang ru|en]

#include "platform/Language.h"
#include "settings/Cp1251.h"
#include "settings/UserText.h"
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

// Set by the signal handlers and read by Serve. It is atomic so a handler only stores a flag.
std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Reports whether the text is an int. On failure, value is still written, as 0.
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
    // Starts at 1 to skip the program name. The '=' form takes the rest as the path, even an empty
    // one. The bare form takes the next argument only if it does not start with '-', so a path
    // starting with '-' needs the '=' form.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith(name + "=")) {
            const std::string path = args[i].mid(name.size() + 1).toStdString();
            args.removeAt(i);
            return path;
        }
        if (args[i] != name) continue;
        args.removeAt(i);
        // takeAt also removes the path, so the parser never sees it.
        if (i < args.size() && !args[i].startsWith("-")) return args.takeAt(i).toStdString();
        return std::string();
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The language comes from the raw argv before Qt parses options, so translations are installed
    // before any help text below is built.
    bool languageKnown = true;
    z51::tools::InstallTranslations(app,
                                    z51::tools::ChosenLanguage(z51::tools::LanguageOption(argc, argv, &languageKnown)));
    QStringList args = QCoreApplication::arguments();
    // Takes the option and its path out of args; the parser then processes only what is left.
    const std::optional<std::string> reenumerateAs = TakeReenumeration(args);
    QCoreApplication::setApplicationName("z51-sim");
    QCommandLineParser parser;
    parser.setApplicationDescription(Text(Z51_TR("z51-sim", "Симулятор трекера Z51 на псевдотерминале.")));
    parser.addHelpOption();
    const QCommandLineOption link("link", Text(Z51_TR("z51-sim", "Путь, по которому будет доступен порт трекера.")),
                                  "PATH");
    const QCommandLineOption id("id", Text(Z51_TR("z51-sim", "Идентификационный номер трекера.")), "N", "51000001");
    const QCommandLineOption version("version", Text(Z51_TR("z51-sim", "Версия прошивки трекера.")), "TEXT", "000.008");
    const QCommandLineOption state(
        "state", Text(Z51_TR("z51-sim", "Файл, в котором хранятся настройки между запусками.")), "FILE");
    const QCommandLineOption logRecords("log-records", Text(Z51_TR("z51-sim", "Число записей журнала.")), "N", "300");
    const QCommandLineOption alter(
        "alter", Text(Z51_TR("z51-sim", "Хранить NAME=VALUE вместо присланного значения NAME.")), "NAME=VALUE");
    const QCommandLineOption hangupFragment(
        "hangup-fragment", Text(Z51_TR("z51-sim", "Оборвать линию (один раз) на N-м фрагменте прошивки.")), "N", "0");
    const QCommandLineOption logFirst("log-first", Text(Z51_TR("z51-sim", "Индекс первой записи журнала.")), "N", "1");
    const QCommandLineOption baud("baud", Text(Z51_TR("z51-sim", "Скорость линии, бит/с (0 - без ограничения).")), "N",
                                  "0");
    const QCommandLineOption fault("fault",
                                   Text(Z51_TR("z51-sim",
                                               "Неисправность: silence, wrong-type, undecodable, oversize, no-trailer, "
                                               "garbage, stale, drip, hangup.")),
                                   "NAME", "none");
    const QCommandLineOption delay("delay", Text(Z51_TR("z51-sim", "Задержка перед каждым ответом, мс.")), "MS", "0");
    const QCommandLineOption dropFragment(
        "drop-fragment", Text(Z51_TR("z51-sim", "Не подтвердить N-й фрагмент передачи прошивки (один раз).")), "N",
        "0");
    const QCommandLineOption noCommitAck("no-commit-ack",
                                         Text(Z51_TR("z51-sim", "Не подтверждать завершение обновления.")));
    // Shown in the help only: taken out of the arguments before parsing.
    const QCommandLineOption reenumerate(
        "reenumerate-on-restart", Text(Z51_TR("z51-sim",
                                              "[PATH] После перезапуска порт пропадает на 2 с и появляется снова, "
                                              "под путём PATH, если он задан.")));
    const QCommandLineOption language("lang", Text(Z51_TR("z51-sim", "Язык сообщений: ru или en.")), "ru|en");
    const QCommandLineOption announce("announce",
                                      Text(Z51_TR("z51-sim",
                                                  "Печатать тип каждого запроса по его приходе и путь порта, когда он "
                                                  "появляется снова.")));
    // reenumerate is registered only for the help. It was removed from args, so the parser never
    // reports it as set.
    parser.addOptions({reenumerate, link, id, version, state, logRecords, logFirst, alter, hangupFragment, baud, fault,
                       delay, dropFragment, noCommitAck, language, announce});
    // QCommandLineParser::process handles --help and unknown options itself, printing and exiting.
    parser.process(args);

    // Both helpers print to stderr and return exit code 2 for a bad command line. A failed server
    // start below returns 1.
    const auto usage = [&](const std::string& message) {
        std::cerr << "z51-sim: " << message << "\n";
        return 2;
    };
    // An option's value refused, and why.
    const auto refused = [&](const char* option, const std::string& reason) {
        std::cerr << "z51-sim: " << option << ": " << reason << "\n";
        return 2;
    };
    // The language check comes first, so an unknown --lang is reported even when --link is
    // missing.
    if (!languageKnown) return usage(z51::tools::UnknownLanguageText(parser.value(language).toStdString()));
    if (!parser.isSet(link)) return usage(Z51_TR("z51-sim", "не задан --link PATH"));

    z51::sim::TrackerConfig config;
    bool idOk = false;
    // toUInt refuses signs and non-digits, so a negative id is an error.
    config.id = parser.value(id).toUInt(&idOk);
    if (!idOk) return refused("--id", Z51_TR("z51-sim", "нужно целое число без знака"));
    // The tracker's texts are code page 1251; the command line is UTF-8.
    config.version = z51::settings::Utf8ToCp1251(parser.value(version).toStdString());
    config.stateFile = parser.value(state).toStdString();
    int baudRate = 0;
    z51::sim::FaultPlan faults;
    // A negative count is refused; 0 gives an empty log.
    if (!ToInt(parser.value(logRecords), config.logRecords) || config.logRecords < 0) {
        return refused("--log-records", Z51_TR("z51-sim", "нужно целое число"));
    }
    bool firstOk = false;
    config.logFirst = parser.value(logFirst).toUInt(&firstOk);
    if (!firstOk) return refused("--log-first", Z51_TR("z51-sim", "нужно целое число без знака"));
    if (!ToInt(parser.value(baud), baudRate) || baudRate < 0)
        return refused("--baud", Z51_TR("z51-sim", "нужно целое число"));
    // Hang-up and drop values of 0 or less are accepted. The counts they are compared with start
    // at 1, so such values turn the fault off.
    if (!ToInt(parser.value(hangupFragment), faults.hangupFragment))
        return refused("--hangup-fragment", Z51_TR("z51-sim", "нужно целое число"));
    if (!ToInt(parser.value(delay), faults.delayMs) || faults.delayMs < 0)
        return refused("--delay", Z51_TR("z51-sim", "нужно целое число"));
    if (!ToInt(parser.value(dropFragment), config.dropFragment))
        return refused("--drop-fragment", Z51_TR("z51-sim", "нужно целое число"));
    // Parse writes faults.kind only for a known name. The default "none" maps to no fault.
    if (!z51::sim::FaultPlan::Parse(parser.value(fault).toStdString(), faults.kind)) {
        return refused("--fault",
                       Z51_TR("z51-sim", "неизвестная неисправность") + " " + parser.value(fault).toStdString());
    }
    config.noCommitAck = parser.isSet(noCommitAck);
    // Converted like the version, so NAME can match lines of the tracker's code page 1251 settings
    // text.
    config.alter = z51::settings::Utf8ToCp1251(parser.value(alter).toStdString());

    // line keeps a reference to model, so model must outlive it; all three objects live until main
    // returns.
    z51::sim::TrackerModel model(config);
    z51::sim::TrackerLine line(model, faults, baudRate);
    z51::sim::PtyServer server(parser.value(link).toStdString(), line);
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "z51-sim: " << error << "\n";
        return 1;
    }
    // Only after a successful Start. An empty path from TakeReenumeration means the same link
    // path.
    if (reenumerateAs) server.ReenumerateOnRestart(*reenumerateAs, std::chrono::seconds(2));
    if (parser.isSet(announce)) server.Announce([](const std::string& text) { std::cout << text << std::endl; });
    // The handlers only set the flag, which Serve is given below.
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // The link path goes to stdout only after Start has succeeded, so a caller reading it finds
    // the port already there.
    std::cout << parser.value(link).toStdString() << std::endl;
    server.Serve(stopRequested);
    return 0;
}
