// z51ctl: the configurator's device operations and file conversions from the
// command line.
//
//   z51ctl [--port PORT]... [--quiet] [--json] COMMAND [ARGS]
//
// Exit status: 0 success; 2 usage error; 3 the port did not open; 4 no
// complete reply in time; 5 the reply did not decode or had another type;
// 1 any other failure.

#include "cli/CommandLine.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return z51::cli::RunCommandLine(argc, argv);
}
