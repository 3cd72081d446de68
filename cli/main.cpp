// z51ctl: the configurator's device operations and file conversions from the
// command line.
//
//   z51ctl [--port PORT] [--quiet] COMMAND [ARGS]
//
// Exit status: 0 success; 2 usage error; 3 the port did not open; 4 no
// complete reply in time; 5 the reply did not decode or had another type;
// 1 any other failure.

#include "cli/Cli.h"

#include <QCoreApplication>

#include <iostream>
#include <map>
#include <string>

namespace {

constexpr const char* kUsage =
    "Использование: z51ctl [--port PORT] [--quiet] COMMAND [ARGS]\n"
    "\n"
    "  ports                          порты, которые проверяет поиск\n"
    "  find                           найти трекер и запомнить его порт\n"
    "  id                             идентификационный номер\n"
    "  set-id N                       установить номер (сервисная сборка)\n"
    "  version                        тип и версия прошивки трекера\n"
    "  settings read [-o FILE]        считать настройки в файл настроек\n"
    "  settings write [--no-verify] [--no-backup] FILE\n"
    "                                 записать файл настроек в трекер (с резервной\n"
    "                                 копией прежних и проверкой записанного)\n"
    "  settings text FILE             текст настроек, который будет отправлен\n"
    "  settings check FILE            правила, которые не сработают как ожидается\n"
    "  settings diff FILE [FILE]      отличия двух файлов или файла и трекера\n"
    "  settings backups               резервные копии настроек трекеров\n"
    "  log bounds                     состояние журнала\n"
    "  log read [-o TEXT] [--kml KML] [--gpx GPX] [--csv CSV]\n"
    "                                 считать журнал (текст; трек KML, GPX, CSV)\n"
    "  log clear --yes                стереть журнал\n"
    "  firmware info                  встроенный образ прошивки\n"
    "  firmware update [--yes]        обновить прошивку\n"
    "  firmware save-image FILE       сохранить образ (сервисная сборка)\n"
    "  diag [--watch]                 диагностика (--watch: каждые 500 мс)\n"
    "  calibrate AI_VOLTS BAT_VOLTS   калибровка (сервисная сборка)\n"
    "  restart                        перезагрузить трекер\n"
    "  codes FILE                     записать список кодов и переменных\n"
    "\n"
    "Без --port используется запомненный порт (его запоминает find).\n"
    "--quiet: без индикатора хода операции.\n"
    "Файлы настроек и журнала в кодовой странице 1251; на терминал текст выводится в UTF-8.\n"
    "\n"
    "Код завершения: 0 успех, 1 другая ошибка (файл, отказ), 2 ошибка в команде,\n"
    "3 порт не открывается, 4 нет ответа вовремя, 5 ответ не распознан.\n";

const std::map<std::string, z51::cli::Command> kCommands = {
    {"ports", z51::cli::PortsCommand},       {"find", z51::cli::FindCommand},
    {"id", z51::cli::IdCommand},             {"set-id", z51::cli::SetIdCommand},
    {"version", z51::cli::VersionCommand},   {"settings", z51::cli::SettingsCommand},
    {"log", z51::cli::LogCommand},           {"firmware", z51::cli::FirmwareCommand},
    {"diag", z51::cli::DiagCommand},         {"calibrate", z51::cli::CalibrateCommand},
    {"restart", z51::cli::RestartCommand},   {"codes", z51::cli::CodesCommand},
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::optional<std::string> port;
    bool quiet = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port") {
            if (++i == argc) {
                std::cerr << "z51ctl: --port без имени порта\n" << kUsage;
                return z51::cli::kExitUsage;
            }
            port = argv[i];
        } else if (arg.rfind("--port=", 0) == 0) {
            port = arg.substr(7);
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return z51::cli::kExitOk;
        } else {
            break;
        }
    }
    if (i == argc) {
        std::cerr << kUsage;
        return z51::cli::kExitUsage;
    }
    const auto command = kCommands.find(argv[i]);
    if (command == kCommands.end()) {
        std::cerr << "z51ctl: неизвестная команда " << argv[i] << "\n" << kUsage;
        return z51::cli::kExitUsage;
    }
    z51::cli::Cli cli(port, quiet);
    return command->second(cli, z51::cli::Args(argv + i + 1, argv + argc));
}
