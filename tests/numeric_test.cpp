/*
 * Tests the text-to-number and number-to-text conversions, the rounding helpers, the checked
 * arithmetic and the error trap against expected values and error numbers. Parameterized suites
 * pair each input with its expected result. Failing calls go through ErrorOf, which turns a thrown
 * CalcError into its ErrorNumber, so a success and each kind of failure compare with one
 * EXPECT_EQ. NumFromText is given an explicit separator (",", "." or a multi-byte one).
 * ValFromText takes no separator and is checked against loose input.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"
#include "numeric/errors.h"

using namespace numeric;

namespace {

// Runs call and returns the number carried by a CalcError it throws, or ErrorNumber::None when it
// returns normally; any other exception type passes through and fails the test. Callers wrap
// value-returning functions in a lambda that casts the result to void.
ErrorNumber ErrorOf(auto&& call) {
    try {
        call();
    } catch (const CalcError& e) {
        return e.number();
    }
    return ErrorNumber::None;
}

// One reading case: the text, the decimal separator passed with it, and the double it must yield.
struct NumCase {
    const char* text;
    const char* separator;
    double value;
};

class NumFromTextReads : public ::testing::TestWithParam<NumCase> {};

TEST_P(NumFromTextReads, Value) {
    const NumCase& c = GetParam();
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so these cases check the reading and
    // not its exact bits; the bit-exact check is in ShortcutAgreesWithTheGeneralReading.
    EXPECT_DOUBLE_EQ(NumFromText(c.text, c.separator), c.value) << '"' << c.text << '"';
}

// Surrounding blanks and tabs are dropped, a sign, leading zeros and an exponent in either case
// are accepted, and the separator may stand at either end of the digits. An exponent far too
// small, as in 1e-999, reads as 0 rather than failing, and 0 times a huge power of ten stays 0.
INSTANTIATE_TEST_SUITE_P(
    BothSeparators, NumFromTextReads,
    ::testing::Values(NumCase{" 12 ", ",", 12}, NumCase{"-3", ",", -3}, NumCase{"1e3", ",", 1000},
                      NumCase{"1E3", ".", 1000}, NumCase{"1,5", ",", 1.5}, NumCase{"1.5", ".", 1.5},
                      NumCase{"+7", ",", 7}, NumCase{",5", ",", 0.5}, NumCase{"5,", ",", 5},
                      NumCase{"2,5e-1", ",", 0.25}, NumCase{"1e+2", ".", 100},
                      NumCase{"\t40\t", ".", 40}, NumCase{"1e-999", ",", 0},
                      NumCase{"0e99999999999999999", ",", 0}, NumCase{"000123", ".", 123},
                      NumCase{"1.79769313486231E+308", ".", 1.79769313486231e308}));

struct FailCase {
    const char* text;
    const char* separator;
    ErrorNumber error;
};

class NumFromTextFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(NumFromTextFails, WithError) {
    const FailCase& c = GetParam();
    // The lambda captures the case by reference and discards the value; a text that parses gives
    // None and fails the comparison.
    EXPECT_EQ(ErrorOf([&] { (void)NumFromText(c.text, c.separator); }), c.error)
        << '"' << c.text << '"';
}

// Text outside the number grammar is TypeMismatch: empty or blank text, a bare sign, trailing
// letters, the other locale's separator, a repeated separator, inner blanks, inf, nan, hex, a
// doubled sign and a second exponent. A well-formed text past the largest double is Overflow for
// either sign. 1.79769313486232E+308 overflows while 1.79769313486231E+308 reads in the suite
// above, so the cutoff lies between them.
INSTANTIATE_TEST_SUITE_P(
    BothSeparators, NumFromTextFails,
    ::testing::Values(FailCase{"", ",", ErrorNumber::TypeMismatch},
                      FailCase{"   ", ".", ErrorNumber::TypeMismatch},
                      FailCase{"-", ",", ErrorNumber::TypeMismatch},
                      FailCase{"+", ".", ErrorNumber::TypeMismatch},
                      FailCase{"12abc", ",", ErrorNumber::TypeMismatch},
                      FailCase{"1.5", ",", ErrorNumber::TypeMismatch},
                      FailCase{"1,5", ".", ErrorNumber::TypeMismatch},
                      FailCase{"1,,5", ",", ErrorNumber::TypeMismatch},
                      FailCase{"1,5,", ",", ErrorNumber::TypeMismatch},
                      FailCase{",", ",", ErrorNumber::TypeMismatch},
                      FailCase{"1e", ",", ErrorNumber::TypeMismatch},
                      FailCase{"1 2", ",", ErrorNumber::TypeMismatch},
                      FailCase{"inf", ".", ErrorNumber::TypeMismatch},
                      FailCase{"nan", ".", ErrorNumber::TypeMismatch},
                      FailCase{"0x10", ".", ErrorNumber::TypeMismatch},
                      FailCase{"--1", ".", ErrorNumber::TypeMismatch},
                      FailCase{"1e999", ",", ErrorNumber::Overflow},
                      FailCase{"486419E+308", ",", ErrorNumber::Overflow},
                      FailCase{"1.79796133486231e+308", ".", ErrorNumber::Overflow},
                      FailCase{"1,8E+308e-8", ",", ErrorNumber::TypeMismatch},
                      FailCase{"-1e999", ".", ErrorNumber::Overflow},
                      FailCase{"1.8e308", ".", ErrorNumber::Overflow},
                      FailCase{"1.79769313486232E+308", ".", ErrorNumber::Overflow},
                      FailCase{"1,79769313486232E+308", ",", ErrorNumber::Overflow},
                      FailCase{"1e99999999999999999999", ".", ErrorNumber::Overflow}));

struct ValCase {
    const char* text;
    double value;
};

class ValFromTextReads : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValFromTextReads, Value) {
    const ValCase& c = GetParam();
    // ValFromText takes no separator argument; these cases show it treats only the point as a
    // decimal mark.
    EXPECT_DOUBLE_EQ(ValFromText(c.text), c.value) << '"' << c.text << '"';
}

// ValFromText reads the longest leading number and ignores the rest. Blanks, tabs and newlines
// among the digits are skipped (" 1 2" gives 12, "\t4\n5" gives 45). A comma or a second point
// ends the number, an exponent with no digits is dropped, and text with no digits reads as 0
// instead of failing.
INSTANTIATE_TEST_SUITE_P(
    AnyLocale, ValFromTextReads,
    ::testing::Values(ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"12abc", 12}, ValCase{"1,5", 1},
                      ValCase{"1.5", 1.5}, ValCase{" 1 2", 12}, ValCase{"-7", -7}, ValCase{"-", 0},
                      ValCase{"1e3", 1000}, ValCase{"1e", 1}, ValCase{"2e+", 2},
                      ValCase{"1.2.3", 1.2}, ValCase{"\t4\n5", 45}, ValCase{".5", 0.5},
                      ValCase{"1e-999", 0}, ValCase{"888.5E-0700600600000000", 0}, ValCase{"-0", 0},
                      ValCase{"5.e3", 5000}, ValCase{"+5", 5}, ValCase{"-.5", -0.5},
                      ValCase{"1e5e5", 1e5}));

// The trailing x in -2e400x is ignored as usual, but the number before it is already out of range,
// so Overflow is still raised.
TEST(ValFromText, FailsOnlyBeyondTheRangeOfADouble) {
    EXPECT_EQ(ErrorOf([] { (void)ValFromText("1e999"); }), ErrorNumber::Overflow);
    EXPECT_EQ(ErrorOf([] { (void)ValFromText("-2e400x"); }), ErrorNumber::Overflow);
}

struct RoundCase {
    double value;
    int expected;
};

class RoundToInt16Rounds : public ::testing::TestWithParam<RoundCase> {};

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, while
// 0.4999999999999999, just under a half, goes down to 0.
TEST_P(RoundToInt16Rounds, HalfToEven) {
    EXPECT_EQ(RoundToInt16(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt16Rounds,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4},
                                           RoundCase{-2.5, -2}, RoundCase{14.5, 14},
                                           RoundCase{0.4999999999999999, 0},
                                           RoundCase{32767.49999, 32767},
                                           RoundCase{-32768.5, -32768}, RoundCase{-0.4, 0}));

// The range check applies to the rounded value: 32767.5 ties to the even 32768, one past the top,
// and -32768.6 rounds to -32769. The rounding suite's -32768.5 ties to -32768 and passes. Infinity
// and NaN also report Overflow.
TEST(RoundToInt16, FailsOnTheRoundedValueOutsideSixteenBits) {
    for (double v :
         {32767.5, 32768.0, -32768.6, -32769.0, 1e300, -1e300,
          std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ErrorOf([&] { (void)RoundToInt16(v); }), ErrorNumber::Overflow) << v;
    }
}

// The text overload reads with NumFromText's strict rules before rounding, so bad text gives
// TypeMismatch and 40000 gives Overflow past 32767.
TEST(RoundToInt16, ReadsTextStrictly) {
    EXPECT_EQ(RoundToInt16("2950", ","), 2950);
    EXPECT_EQ(ErrorOf([] { (void)RoundToInt16("29a", ","); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { (void)RoundToInt16("40000", ","); }), ErrorNumber::Overflow);
}

TEST(FixToInt, TruncatesTowardZero) {
    EXPECT_EQ(FixToInt(41.6), 41);
    EXPECT_EQ(FixToInt(-4.8), -4);
    EXPECT_EQ(FixToInt(97.9), 97);
    // FixToInt is not limited to 16 bits: 1e300 comes back unchanged instead of failing.
    EXPECT_EQ(FixToInt(1e300), 1e300);
}

TEST(TextFromInt, WritesPlainDigits) {
    EXPECT_EQ(TextFromInt(0), "0");
    EXPECT_EQ(TextFromInt(-5), "-5");
    EXPECT_EQ(TextFromInt(2950), "2950");
    EXPECT_EQ(TextFromInt(-32768), "-32768");
}

struct FormatCase {
    double value;
    const char* comma;
    const char* point;
};

class TextFromNumWrites : public ::testing::TestWithParam<FormatCase> {};

// Each value is written under both separators; the expected strings differ only in the decimal
// mark.
TEST_P(TextFromNumWrites, InBothLocales) {
    EXPECT_EQ(TextFromNum(GetParam().value, ","), GetParam().comma);
    EXPECT_EQ(TextFromNum(GetParam().value, "."), GetParam().point);
}

// At most 15 significant digits are kept and trailing zeros dropped: 0.1 + 0.2 prints 0,3, 1/3
// prints fifteen 3s, and 999999999999999.9 rounds up to 1E+15. Values such as 1e15 and 1e-5 switch
// to scientific form with a signed exponent of at least two digits, while 123456789012345 and
// 0.0001 stay plain. Negative zero prints 0.
INSTANTIATE_TEST_SUITE_P(
    GeneralFormat, TextFromNumWrites,
    ::testing::Values(FormatCase{500, "500", "500"}, FormatCase{7.25, "7,25", "7.25"},
                      FormatCase{0.5, "0,5", "0.5"}, FormatCase{-4, "-4", "-4"},
                      FormatCase{1e15, "1E+15", "1E+15"}, FormatCase{1e-5, "1E-05", "1E-05"},
                      FormatCase{0.1 + 0.2, "0,3", "0.3"},
                      FormatCase{1.0 / 3, "0,333333333333333", "0.333333333333333"},
                      FormatCase{-0.0, "0", "0"}, FormatCase{0.0001, "0,0001", "0.0001"},
                      FormatCase{123456789012345, "123456789012345", "123456789012345"},
                      FormatCase{999999999999999.9, "1E+15", "1E+15"},
                      FormatCase{1.5e-7, "1,5E-07", "1.5E-07"},
                      FormatCase{-2.5e200, "-2,5E+200", "-2.5E+200"},
                      FormatCase{155.56349186104046, "155,56349186104", "155.56349186104"},
                      FormatCase{192.4 + 1e-13, "192,4", "192.4"}));

// A separator of several bytes, as the Arabic decimal separator is in UTF-8.
TEST(Conversions, TakeASeparatorOfSeveralBytes) {
    // The separator is matched as a whole byte sequence. A point is rejected and a second
    // separator fails. Writing puts the full sequence where the decimal mark goes, in scientific
    // form too.
    const char* const arabic = "\u066B";
    EXPECT_DOUBLE_EQ(NumFromText("1\u066B5", arabic), 1.5);
    EXPECT_DOUBLE_EQ(NumFromText("-\u066B25e1", arabic), -2.5);
    EXPECT_EQ(ErrorOf([&] { (void)NumFromText("1.5", arabic); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(ErrorOf([&] { (void)NumFromText("1\u066B5\u066B", arabic); }),
              ErrorNumber::TypeMismatch);
    EXPECT_EQ(ErrorOf([&] { (void)NumFromText("1\xD9", arabic); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(TextFromNum(7.25, arabic), "7\u066B25");
    EXPECT_EQ(TextFromNum(1.5e-7, arabic), "1\u066B5E-07");
}

// Short numbers take a shortcut to their double; at and past its edges (15
// significant digits, 22 decimals, an exponent) the general reading takes over,
// and the two always agree to the bit, the sign of a zero included.
TEST(NumFromText, ShortcutAgreesWithTheGeneralReading) {
    // The texts probe the shortcut's edges: 15 against 16 digits, 22 against 23 decimals, long
    // runs of leading zeros, decimals with no exact binary form such as 2,675, and an exponent.
    const char* const texts[] = {
        "0",
        "-0",
        "+0,0",
        "-0,000",
        "1",
        "96",
        "10,5",
        "-4",
        "0,1",
        "0,3",
        "155,56349186104",
        "123456789012345",
        "1234567890123456",
        "999999999999999",
        "9999999999999999",
        "0,0000000000000000000001",
        "0,00000000000000000000001",
        "1,0000000000000000000001",
        "000000000000000000001,5",
        "4,35",
        "1,15",
        "2,675",
        "0,1e1",
        ",5",
        "5,",
        "3,14159265358979",
    };
    for (const char* text : texts) {
        // Each text is tried with its comma and again with the multi-byte separator in its place;
        // only the first comma is replaced, and each text holds at most one.
        for (const char* sep : {",", "\u066B"}) {
            std::string written = text;
            if (std::string(sep) != ",") {
                const auto comma = written.find(',');
                if (comma != std::string::npos) {
                    written.replace(comma, 1, sep);
                }
            }
            const double fast = NumFromText(written, sep);
            const double general = detail::NumFromTextWithoutShortcut(written, sep);
            // memcmp compares the bits, so a -0 read as +0 fails here, which EXPECT_EQ on doubles
            // would accept.
            EXPECT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << written;
        }
    }
    // The bit comparison only shows that both readings agree; this checks that -0 actually keeps
    // its sign.
    EXPECT_TRUE(std::signbit(NumFromText("-0", ",")));
}

// A pasted text longer than any box holds goes through the same reading.
TEST(Conversions, ReadLongTextsLikeShortOnes) {
    // The zeros push each text past 100 characters.
    const std::string zeros(100, '0');
    EXPECT_DOUBLE_EQ(NumFromText(zeros + "1,5", ","), 1.5);
    EXPECT_DOUBLE_EQ(NumFromText(zeros + "1.5", "."), 1.5);
    // A 5 placed 101 places after the separator is 5e-101, and the exponent 101 scales it back to
    // 5.
    EXPECT_DOUBLE_EQ(NumFromText("0," + zeros + "5e101", ","), 5);
    EXPECT_EQ(ErrorOf([&] { (void)NumFromText(zeros + "1,5x", ","); }), ErrorNumber::TypeMismatch);
    // 1, then 400 zeros, then 9 is a 402-digit integer, far past the largest double, so it
    // overflows.
    EXPECT_EQ(ErrorOf([&] { (void)NumFromText("1" + zeros + zeros + zeros + zeros + "9", ","); }),
              ErrorNumber::Overflow);
    // The zeros and the blanks before 2.5 are skipped, so the number reads as 2.5 and the letters
    // after it are ignored.
    EXPECT_DOUBLE_EQ(ValFromText(zeros + "  2.5abc"), 2.5);
}

TEST(TextFromNum, ReadsBackThroughNumFromText) {
    for (const char* sep : {",", "."}) {
        for (double v : {0.005, 0.1, 192.4, 68.7, 1.79769313486231e308, 4.9e-324, -1234.5678}) {
            const double back = NumFromText(TextFromNum(v, sep), sep);
            // Writing keeps 15 significant digits, so the round trip is compared within a relative
            // 1e-14. For 4.9e-324 that tolerance underflows to 0, so that value must read back
            // exactly.
            EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v << sep;
        }
    }
}

// Each case holds the expression's text for the failure message, a captureless lambda stored as a
// function pointer, and the ErrorNumber it must raise (None for success).
struct ArithmeticCase {
    const char* name;
    double (*op)();
    ErrorNumber error;
};

TEST(CheckedArithmetic, RaisesTheRoutinesErrorNumbers) {
    // A nonzero value over zero is DivisionByZero, while 0/0 is InvalidOperation. A result past
    // the double range is Overflow for each operation. A negative base with a fractional exponent
    // is InvalidOperation, while an integer exponent on a negative base succeeds.
    const ArithmeticCase cases[] = {
        {"1/0", [] { return Div(1, 0); }, ErrorNumber::DivisionByZero},
        {"-5/0", [] { return Div(-5, 0); }, ErrorNumber::DivisionByZero},
        {"0/0", [] { return Div(0, 0); }, ErrorNumber::InvalidOperation},
        {"1e308*10", [] { return Mul(1e308, 10); }, ErrorNumber::Overflow},
        {"1e308+1e308", [] { return Add(1e308, 1e308); }, ErrorNumber::Overflow},
        {"-1e308-1e308", [] { return Sub(-1e308, 1e308); }, ErrorNumber::Overflow},
        {"1e300/1e-300", [] { return Div(1e300, 1e-300); }, ErrorNumber::Overflow},
        {"(-4)^0.5", [] { return Pow(-4, 0.5); }, ErrorNumber::InvalidOperation},
        {"1e200^2", [] { return Pow(1e200, 2); }, ErrorNumber::Overflow},
        {"2^3", [] { return Pow(2, 3); }, ErrorNumber::None},
        {"(-2)^3", [] { return Pow(-2, 3); }, ErrorNumber::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { (void)c.op(); }), c.error) << c.name;
    }
}

TEST(ErrorTrap, RunsTheEpilogueOnEveryPathWithTheErrorNumber) {
    // seen starts at Overflow, so the first check proves the epilogue overwrote it even though the
    // body succeeded.
    ErrorNumber seen = ErrorNumber::Overflow;
    bool rest = false;
    WithErrorTrap([] {}, [&](ErrorNumber n) { seen = n; });
    EXPECT_EQ(seen, ErrorNumber::None);

    // The body stops at the first failing call, so rest stays false. The epilogue receives the
    // failure's number and the exception does not reach the test.
    WithErrorTrap(
        [&] {
            (void)NumFromText("x", ",");
            rest = true;
        },
        [&](ErrorNumber n) { seen = n; });
    EXPECT_EQ(seen, ErrorNumber::TypeMismatch);
    EXPECT_FALSE(rest) << "the steps after a failure must not run";
}

}  // namespace
