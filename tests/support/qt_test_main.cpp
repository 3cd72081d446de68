// GoogleTest main for tests that use Qt's I/O classes: they need a
// QCoreApplication (event dispatcher) in the main thread.

#include "support/isolated_home.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The remembered port, backups and other state of the programs under
    // test (started as child processes too) stay in a home of this run.
    const z51::testing::IsolatedHome home;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
