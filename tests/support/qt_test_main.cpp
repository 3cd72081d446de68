// GoogleTest main for tests that use Qt's I/O classes: they need a
// QCoreApplication (event dispatcher) in the main thread.

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Backups and remembered state of the programs under test go to a
    // folder of this run, never into the user's own.
    const QByteArray data = QDir::tempPath().toUtf8() + "/z51-test-data-" + QByteArray::number(QCoreApplication::applicationPid());
    qputenv("XDG_DATA_HOME", data);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
