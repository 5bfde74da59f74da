// The decimal conversion: blanks, sign, where the digits stop, and 32-bit wrapping.
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// One text and the int that DecimalValue must make of it; the rule names the row in the trace of a
// failure.
struct Case {
    std::string_view rule, text;
    int expected;
};

// The wrapping rows keep the low 32 bits and read them as a signed number: 99999999999 - 23 *
// 4294967296 = 1215752191. For 2147483648 the result is 2147483648 - 4294967296 = INT_MIN.
constexpr Case cases[] = {
    {"plain digits", "99999", 99999},
    {"no digits gives 0", "abc", 0},
    {"empty gives 0", "", 0},
    {"leading blank and tab skipped, stops at a letter", " \t-12abc", -12},
    {"a plus sign", "+7", 7},
    {"minus zero", "-0", 0},
    {"a line break is no blank", "\n5", 0},
    {"one sign only", "--5", 0},
    {"the sign sits right before the digits", "- 5", 0},
    {"stops at a blank", "12 34", 12},
    {"stops at a point", "12.9", 12},
    {"no hexadecimal", "0x1F", 0},
    {"no octal", "010", 10},
    {"trailing blanks ignored", "42  ", 42},
    {"largest int", "2147483647", INT_MAX},
    {"one past wraps to the smallest", "2147483648", INT_MIN},
    {"smallest int", "-2147483648", INT_MIN},
    {"one below wraps to the largest", "-2147483649", INT_MAX},
    {"2^32 - 1 wraps to -1", "4294967295", -1},
    {"2^32 wraps to 0", "4294967296", 0},
    {"wraps modulo 2^32, no saturation", "99999999999", 1215752191},
    {"twenty digits wrap", "12345678901234567890", -350287150},
    {"twenty digits wrap after the minus too", "-12345678901234567890", 350287150},
};

// SCOPED_TRACE adds the rule to a failure, and EXPECT lets the rows after it run.
TEST(DecimalValue, Converts) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(base::DecimalValue(c.text), c.expected);
    }
}

}   // namespace
