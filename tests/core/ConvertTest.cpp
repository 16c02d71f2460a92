/*
 * Exercises the conversions from doubles and text to integers, numbers and Booleans, with many
 * values on either side of a limit. RaisedNumber turns a raised Error into a value, and an empty
 * optional in a case table marks an expected error, so good and bad input share one loop.
 * LeadingNumber takes what number it can from the start of a text, while TextToNumber and
 * ToBoolean need the whole text to fit. TextToNumber also depends on the shared
 * NumberFormat::Host(), which its fixture resets after each test.
 */
#include "core/Convert.h"

#include "core/Error.h"
#include "core/NumberFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace core {
namespace {

// The error number a call raised, or nothing when it returned.
template <class Call> std::optional<int32_t> RaisedNumber(Call&& call) {
    // Only Error is caught, so another kind of exception leaves the function and fails the test.
    // The empty result of a call that returned equals no error number, so a missing error fails
    // the comparison too.
    try {
        call();
    } catch (const Error& error) {
        return error.Number();
    }
    return std::nullopt;
}

struct RoundingCase {
    double value;
    std::optional<int32_t> integer16; // nothing: overflow
};

TEST(ConvertTest, ToInteger16RoundsHalvesToEvenAndOverflowsOutsideRange) {
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 goes to
    // the even 32768 and overflows. At the lower end -32768.5 goes to the even -32768 and fits,
    // but -32768.6 becomes -32769.
    const RoundingCase cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49999, 0},
        {0.50001, 1},
        {-0.50001, -1},
        {499.6, 500},
        {32767.0, 32767},
        {32766.5, 32766},
        {32767.4, 32767},
        {32767.5, {}},
        {32768.0, {}},
        {-32768.0, -32768},
        {-32768.5, -32768},
        {-32768.6, {}},
        {-32769.0, {}},
        {std::numeric_limits<double>::quiet_NaN(), {}},
        {std::numeric_limits<double>::infinity(), {}},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.integer16) {
            EXPECT_EQ(ToInteger16(c.value), *c.integer16);
        } else {
            EXPECT_EQ(RaisedNumber([&] { ToInteger16(c.value); }), ErrorNumber::kOverflow);
        }
    }
}

TEST(ConvertTest, ToInteger32RoundsHalvesToEvenAndOverflowsOutsideRange) {
    // A double holds these halves exactly, so they are true ties: 2147483646.5 goes down to the
    // even number, while 2147483647.5 below goes up to 2147483648, one past the limit.
    EXPECT_EQ(ToInteger32(2147483646.5), 2147483646);
    EXPECT_EQ(ToInteger32(-2147483648.5), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ToInteger32(40000.5), 40000);
    EXPECT_EQ(ToInteger32(-3.5), -4);
    EXPECT_EQ(RaisedNumber([] { ToInteger32(2147483647.5); }), ErrorNumber::kOverflow);
    EXPECT_EQ(RaisedNumber([] { ToInteger32(-2147483649.0); }), ErrorNumber::kOverflow);
    EXPECT_EQ(RaisedNumber([] { ToInteger32(std::nan("")); }), ErrorNumber::kOverflow);
}

TEST(ConvertTest, OverflowCarriesItsStandardDescription) {
    try {
        ToInteger16(1e9);
        FAIL() << "no overflow";
    } catch (const Error& error) {
        EXPECT_EQ(error.Description(), "Overflow");
    }
}

struct LeadingCase {
    const char* text;
    double number;
};

TEST(ConvertTest, LeadingNumberReadsUntilTheNumberCannotContinue) {
    // An exponent without digits is left out, so "1e+" is 1, and text that starts with no number
    // gives 0 instead of an error. "1e-999" is too small for a double and becomes 0.
    const LeadingCase cases[] = {
        {"12abc", 12}, {"abc", 0},    {"", 0},       {"  -3.5e2x", -350}, {"1.2.3", 1.2},   {"\t\r\n 7", 7},
        {"+4", 4},     {"-", 0},      {".", 0},      {".5", 0.5},         {"5.", 5},        {"1e", 1},
        {"1e+", 1},    {"2E3", 2000}, {"2e-1", 0.2}, {"3 4", 3},          {"--1", 0},       {"0x10", 0},
        {"007", 7},    {"1,5", 1},    {"1e-999", 0}, {"255, 0, 0", 255},  {"-0.25", -0.25},
    };
    for (const LeadingCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.number);
    }
}

TEST(ConvertTest, LeadingNumberTooLargeForADoubleOverflows) {
    EXPECT_EQ(RaisedNumber([] { LeadingNumber("1e999"); }), ErrorNumber::kOverflow);
    // This exponent does not fit in 32 bits and must still count as too large, not wrap round to a
    // small one.
    EXPECT_EQ(RaisedNumber([] { LeadingNumber("-1e99999999999"); }), ErrorNumber::kOverflow);
}

struct BooleanCase {
    const char* text;
    std::optional<bool> value; // nothing: type mismatch
};

TEST(ConvertTest, ToBooleanTakesTrueFalseOrANumber) {
    // A number is true unless it is zero. It has to fill the text apart from spaces around it, so
    // "1x" is a mismatch, and empty text is a mismatch rather than false.
    const BooleanCase cases[] = {
        {"True", true}, {"FALSE", false}, {"  true ", true}, {"fAlSe", false}, {"-1", true},
        {"0", false},   {"2.5", true},    {"0.0", false},    {" 1 ", true},    {"yes", {}},
        {"", {}},       {"Truex", {}},    {"1x", {}},        {"T rue", {}},
    };
    for (const BooleanCase& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(ToBoolean(c.text), *c.value);
        } else {
            EXPECT_EQ(RaisedNumber([&] { ToBoolean(c.text); }), ErrorNumber::kTypeMismatch);
        }
    }
}

struct NumberCase {
    const char* text;
    std::optional<double> number; // nothing: type mismatch
};

class TextToNumberTest : public testing::Test {
protected:
    // The format outlives a test, so separators set in one would change how the next reads its
    // numbers. TearDown also runs after a failed assertion.
    void TearDown() override { NumberFormat::Host().Reset(); }

    static void ExpectAll(std::initializer_list<NumberCase> cases) {
        for (const NumberCase& c : cases) {
            SCOPED_TRACE(c.text);
            if (c.number) {
                EXPECT_DOUBLE_EQ(TextToNumber(c.text), *c.number);
            } else {
                EXPECT_EQ(RaisedNumber([&] { TextToNumber(c.text); }), ErrorNumber::kTypeMismatch);
            }
        }
    }
};

TEST_F(TextToNumberTest, DefaultFormatTakesPointAndCommaThousands) {
    // A comma is accepted only between digits, so ",5", "5," and "1,,2" are mismatches. So are a
    // leading tab and an unfinished exponent, both of which LeadingNumber accepts.
    ExpectAll({
        {"12", 12},        {" 12.5 ", 12.5},    {"-3", -3},
        {"+3", 3},         {"1,234.5", 1234.5}, {"1,234,567", 1234567},
        {".5", 0.5},       {"5.", 5},           {"1e3", 1000},
        {"1.5E-2", 0.015}, {"12abc", {}},       {"", {}},
        {"   ", {}},       {"abc", {}},         {"1.2.3", {}},
        {",5", {}},        {"5,", {}},          {"1,,2", {}},
        {"1e", {}},        {"\t12", {}},        {"- 3", {}},
        {".", {}},
    });
}

TEST_F(TextToNumberTest, ChangedFormatUsesItsOwnSeparators) {
    NumberFormat::Host().SetDecimalSeparator(",");
    NumberFormat::Host().SetThousandsSeparator(".");
    // "1.5" is 15, because the point now separates thousands and the size of a group is not
    // checked. A thousands separator may not follow the decimal one, so "1,5.0" is a mismatch.
    ExpectAll({
        {"1,5", 1.5},
        {"1.234,5", 1234.5},
        {"-0,25", -0.25},
        {"1.5", 15},
        {"1,2,3", {}},
        {"1,5.0", {}},
    });
}

TEST_F(TextToNumberTest, ResetRestoresTheDefaultFormat) {
    NumberFormat::Host().SetDecimalSeparator(",");
    NumberFormat::Host().Reset();
    EXPECT_EQ(NumberFormat::Host().DecimalSeparator(), ".");
    EXPECT_EQ(NumberFormat::Host().ThousandsSeparator(), ",");
    EXPECT_EQ(NumberFormat::Host().MonetaryDecimalSeparator(), ".");
    EXPECT_EQ(NumberFormat::Host().MonetaryThousandsSeparator(), ",");
}

TEST_F(TextToNumberTest, IntegerConversionsRoundAndOverflow) {
    EXPECT_EQ(TextToInteger16("2.5"), 2);
    EXPECT_EQ(TextToInteger16("-32768.5"), -32768);
    EXPECT_EQ(RaisedNumber([] { TextToInteger16("32767.5"); }), ErrorNumber::kOverflow);
    EXPECT_EQ(RaisedNumber([] { TextToInteger16("x"); }), ErrorNumber::kTypeMismatch);
    EXPECT_EQ(TextToInteger32("70,000"), 70000);
    // "3e9" is a good number that only then exceeds the 32-bit range, hence an overflow and not a
    // mismatch.
    EXPECT_EQ(RaisedNumber([] { TextToInteger32("3e9"); }), ErrorNumber::kOverflow);
}

} // namespace
} // namespace core
