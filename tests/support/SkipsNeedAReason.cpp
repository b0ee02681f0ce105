#include "tests/support/SkipsNeedAReason.h"

namespace {

bool SaysWhy(const ::testing::TestResult& result) {
    for (int i = 0; i < result.total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result.GetTestPartResult(i);
        if (part.skipped() && part.message()[0] != '\0') return true;
    }
    return false;
}

}  // namespace

void SkipsNeedAReason::OnTestEnd(const ::testing::TestInfo& test) {
    const ::testing::TestResult& result = *test.result();
    if (!result.Skipped() || SaysWhy(result)) return;
    // Still the current test: the failure is its own, and the printer, which
    // hears of the end after this listener, reports it as failed.
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    const bool setUpFailed = suite != nullptr && suite->ad_hoc_test_result().Failed();
    ADD_FAILURE_AT(test.file(), test.line())
        << "skipped without a reason: "
        << (setUpFailed ? "the suite's SetUpTestSuite failed (its failure is printed above)"
                        : "GTEST_SKIP() gave none");
}
