// Tests that end skipped in each way GoogleTest knows, run one at a time by
// SkipsNeedAReasonTest.cpp: a program of their own, never registered with
// CTest, since most of them fail on purpose.

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FailingSetUp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(false) << "the shared fixture cannot be made"; }
};

TEST_F(FailingSetUp, HidesThisTest) {}

class ThrowingSetUp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { throw std::runtime_error("no fixture"); }
};

TEST_F(ThrowingSetUp, HidesThisTest) {}

TEST(Skipped, WithAReason) {
    GTEST_SKIP() << "nothing to check on this machine";
}

TEST(Skipped, WithoutAReason) {
    GTEST_SKIP();
}

TEST(Passing, Test) {
    SUCCEED();
}

}  // namespace
