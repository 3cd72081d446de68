// GoogleTest main for the Qt-free core's tests.

#include "support/isolated_home.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const z51::testing::IsolatedHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
