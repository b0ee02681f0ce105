#pragma once

#include <gtest/gtest.h>

// Fails a test that ends skipped without saying why. GoogleTest skips every
// test of a suite whose SetUpTestSuite failed, and CTest counts a skipped
// test as no failure: one broken fixture would hide all its tests behind
// "100% tests passed". A test skipped on purpose gives its reason:
// GTEST_SKIP() << "why".
class SkipsNeedAReason : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& test) override;
};
