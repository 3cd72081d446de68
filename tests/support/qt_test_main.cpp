// GoogleTest main for tests that use Qt's I/O classes: they need a
// QCoreApplication (event dispatcher) in the main thread.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
