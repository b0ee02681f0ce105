#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/ExtraNumberText.h"

namespace {

struct NumberCase {
    const char* text;
    std::optional<std::int32_t> value;  // none: no number, the input resets to "0"
};

const NumberCase kCases[] = {
    {"12.5", 12},  // an exact half goes to the even neighbour
    {"13.5", 14},
    {"0.4", 0},
    {"-2.5", -2},
    {"2.5000000000000000000001", 2},  // read to extended precision first: 2.5 there
    {"3.4999999999999999999999", 4},  // 3.5 there
    // 2.5 + 2^−63, half-way between 2.5 and the next extended value: to the
    // even one, 2.5; a hair above it (closer than a binary128 long double
    // could tell) goes to the next, above 2.5.
    {"2.500000000000000000108420217248550443400745280086994171142578125", 2},
    {"2.50000000000000000010842021724855044340075", 3},
    {" 7 ", 7},  // blanks on both sides
    {"+3", 3},
    {"1e3", 1000},
    {"2.5E1", 25},
    {"125e-1", 12},
    {".5", 0},        // no digits before the separator
    {"5.", 5},        // none after it
    {"1e-99999", 0},  // below the extended range: nothing left of it
    {"2147483647", 2147483647},
    {"-2147483648", -2147483648LL},
    {"2147483647.5", std::nullopt},  // its nearest integer is 2147483648
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"12345678901234567890", std::nullopt},
    {"1e99999", std::nullopt},  // beyond the extended range
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"abc", std::nullopt},
    {"12a", std::nullopt},
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"1.2.3", std::nullopt},
    {"1,5", std::nullopt},  // the separator is '.'
    {"- 5", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"\t7", std::nullopt},
    {"７", std::nullopt},  // a full-width digit
};

TEST(ExtraNumberText, ReadsNumbersAndRejectsEverythingElse) {
    for (const NumberCase& c : kCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(ReadExtraNumber(c.text), c.value);
    }
}

}  // namespace
