// z51ctl: the configurator's device operations and file conversions from the
// command line.
//
//   z51ctl [--port PORT]... [--quiet] [--json] [--lang ru|en] COMMAND [ARGS]
//
// Speaks Russian, or English with --lang en, the window's remembered choice
// or an English locale.
//
// Exit status: 0 success; 2 usage error; 3 the port did not open; 4 no
// complete reply in time; 5 the reply did not decode or had another type;
// 1 any other failure.

#include "cli/CommandLine.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QStringList>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

int Run(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A --lang that names no language is refused by the command line; the
    // message is then in the remembered or the locale's language.
    z51::tools::InstallTranslations(app, z51::tools::ChosenLanguage(z51::tools::LanguageOption(argc, argv)));
#ifdef _WIN32
    // Windows hands a program its arguments in the user's code page, where a
    // Cyrillic file name outside it is lost; Qt reads the wide command line,
    // and the commands take its arguments as UTF-8, as on Linux.
    // What z51ctl prints is UTF-8, as the console is then told.
    SetConsoleOutputCP(CP_UTF8);
    std::vector<std::string> utf8;
    for (const QString& argument : QCoreApplication::arguments()) utf8.push_back(argument.toStdString());
    std::vector<char*> pointers;
    for (std::string& argument : utf8) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return z51::cli::RunCommandLine(static_cast<int>(utf8.size()), pointers.data());
#else
    return z51::cli::RunCommandLine(argc, argv);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // What no command expects (memory exhausted, a library's own error) ends
    // with its reason and status 1 instead of an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "z51ctl: " << e.what() << "\n";
    }
    return 1;
}
