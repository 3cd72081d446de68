// Writes journal records into FILE without end, numbering their tracker ids
// 1, 2, 3 ... and printing each number once its record is kept, until it is
// killed. The kill test stops it at random points of a write.

#include "journal_support.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    // A server that cannot be reached: every record also goes to the table of
    // unsent ones, in the same transaction.
    z51::journal::PostgresAddress nowhere;
    nowhere.user = "z51";
    nowhere.host = std::string(argv[1]) + ".no-server";
    nowhere.database = "journal";
    z51::journal::Journal journal(argv[1], nowhere);
    if (!journal.Usable()) {
        std::cerr << journal.Trouble() << "\n";
        return 1;
    }
    for (std::uint32_t n = 1;; ++n) {
        if (!journal.Add(z51::testing::FullRecord(n)).local) return 1;
        std::cout << n << std::endl;
    }
}
