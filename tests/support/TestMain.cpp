// The main function of every test program: GoogleTest's own, and a skipped
// test must say why (SkipsNeedAReason.h).

#include <gtest/gtest.h>

#include "tests/support/SkipsNeedAReason.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after the printer, so that it hears of a test's end first.
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipsNeedAReason);
    return RUN_ALL_TESTS();
}
