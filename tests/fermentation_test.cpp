#include "calculators/fermentation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "numeric/conversions.h"
#include "shown_figures.h"

using calculators::Answer;
using calculators::AnswerChange;
using calculators::HydrometerStrengthAnswer;
using calculators::HydrometerTexts;
using calculators::RefractometerStrengthAnswer;
using calculators::RefractometerTexts;

namespace {

const std::string kSeparators[] = {",", "."};

std::string Text(double value, const std::string& separator) {
    return numeric::TextFromNum(value, separator);
}

// The published formulas, written out once more: the wort's gravity from its
// Brix, Terrill's cubic for the gravity after, and the strength from both.
double GravityOfBrix(double brix) {
    return 1 + brix / (258.6 - brix / 258.2 * 227.1);
}

double TerrillGravity(double before, double after) {
    return 1 - 0.0044993 * before + 0.000275806 * std::pow(before, 2) -
           0.00000727999 * std::pow(before, 3) + 0.0117741 * after -
           0.00127169 * std::pow(after, 2) + 0.0000632929 * std::pow(after, 3);
}

double Strength(double gravityBefore, double gravityAfter) {
    return 76.08 * (gravityBefore - gravityAfter) / (1.775 - gravityBefore) * gravityAfter / 0.794;
}

TEST(Fermentation, OpeningFiguresInBothSeparators) {
    for (const std::string& separator : kSeparators) {
        const Answer<> refracto = RefractometerStrengthAnswer(
            {"20", "9", shown::WithSeparator("1,04", separator)}, separator);
        EXPECT_EQ(refracto.change, AnswerChange::Show);
        EXPECT_EQ(
            refracto.text,
            shown::WithSeparator(
                "Плотность до брожения 1,0796, после 1,0114; крепость браги 9,5 % об.", separator));
        const Answer<> hydro = HydrometerStrengthAnswer(
            {shown::WithSeparator("1,080", separator), shown::WithSeparator("1,010", separator)},
            separator);
        EXPECT_EQ(hydro.change, AnswerChange::Show);
        EXPECT_EQ(hydro.text, shown::WithSeparator("Крепость браги 9,7 % об.", separator));
        EXPECT_FALSE(refracto.beep || hydro.beep);
    }
}

struct RefractometerCase {
    const char* name;
    double brixBefore, brixAfter, wortFactor;
};

class RefractometerFigures : public ::testing::TestWithParam<RefractometerCase> {};

TEST_P(RefractometerFigures, AgreeWithTheFormulas) {
    const RefractometerCase& c = GetParam();
    const double before = c.brixBefore / c.wortFactor;
    const double after = c.brixAfter / c.wortFactor;
    const double gravityBefore = GravityOfBrix(before);
    const double gravityAfter = TerrillGravity(before, after);
    for (const std::string& separator : kSeparators) {
        const std::string what = std::string(c.name) + ", separator " + separator;
        const Answer<> answer = RefractometerStrengthAnswer(
            {Text(c.brixBefore, separator), Text(c.brixAfter, separator),
             Text(c.wortFactor, separator)},
            separator);
        ASSERT_EQ(answer.change, AnswerChange::Show) << what;
        const auto figures = shown::FiguresIn(answer.text, separator);
        ASSERT_EQ(figures.size(), 3U) << what << ": " << answer.text;
        EXPECT_NEAR(figures[0].value, gravityBefore, 0.0001) << what;
        EXPECT_NEAR(figures[1].value, gravityAfter, 0.0001) << what;
        EXPECT_EQ(figures[2].unit, "%") << what;
        EXPECT_TRUE(answer.text.ends_with(" % об.")) << what;
        EXPECT_NEAR(figures[2].value, Strength(gravityBefore, gravityAfter), 0.05) << what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Readings, RefractometerFigures,
    ::testing::Values(
        RefractometerCase{"a grain wort", 16, 7.5, 1.04},
        RefractometerCase{"a sugar wash", 22, 8, 1},
        RefractometerCase{"a fruit must, decimals", 13.7, 5.3, 1.02},
        RefractometerCase{"Brix exactly 25, the fit's edge", 25, 9, 1.04},
        RefractometerCase{"fermented far down", 12, 2, 1.04},
        RefractometerCase{"the lowest factor", 18, 8, 0.8},
        RefractometerCase{"the highest factor", 18, 8, 1.2},
        RefractometerCase{"a tiny reading before", 1e-9, 0, 1}));
// clang-format on

struct HydrometerCase {
    const char* name;
    double before, after;
};

class HydrometerFigures : public ::testing::TestWithParam<HydrometerCase> {};

TEST_P(HydrometerFigures, AgreeWithTheFormula) {
    const HydrometerCase& c = GetParam();
    for (const std::string& separator : kSeparators) {
        const std::string what = std::string(c.name) + ", separator " + separator;
        const Answer<> answer = HydrometerStrengthAnswer(
            {Text(c.before, separator), Text(c.after, separator)}, separator);
        ASSERT_EQ(answer.change, AnswerChange::Show) << what;
        const auto figures = shown::FiguresIn(answer.text, separator);
        ASSERT_EQ(figures.size(), 1U) << what << ": " << answer.text;
        EXPECT_NEAR(figures[0].value, Strength(c.before, c.after), 0.05) << what;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Readings, HydrometerFigures,
    ::testing::Values(
        HydrometerCase{"a strong wash", 1.095, 0.996},
        HydrometerCase{"a light beer", 1.040, 1.008},
        HydrometerCase{"gravity exactly 1,200", 1.2, 1.05},
        HydrometerCase{"gravity exactly 1,000 before", 1.0, 0.99},
        HydrometerCase{"down to 0,980 after", 1.06, 0.98},
        HydrometerCase{"a hair of fermentation", 1.05, 1.0499999}));
// clang-format on

struct RefusalCase {
    const char* name;
    Answer<> (*answer)();
    const char* reason;
};

class FermentationRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FermentationRefusals, ShowTheReasonOnly) {
    const RefusalCase& c = GetParam();
    const Answer<> answer = c.answer();
    EXPECT_EQ(answer.change, AnswerChange::Show) << c.name;
    EXPECT_EQ(answer.text, c.reason) << c.name;
}

const char* const kBrixBefore = "В поле «Brix до брожения» нужно число больше 0 и не больше 25";
const char* const kBrixAfterRange = "В поле «Brix после брожения» нужно число от 0 до 25";
const char* const kBrixAfter = "Brix после брожения должен быть меньше, чем до";
const char* const kFactor = "В поле «поправка на сусло» нужно число от 0,8 до 1,2";
const char* const kGravityBefore = "В поле «плотность до брожения» нужно число от 1 до 1,2";
const char* const kGravityAfterRange =
    "В поле «плотность после брожения» нужно число от 0,98 до 1,2";
const char* const kGravityAfter = "Плотность после брожения должна быть меньше, чем до";
const char* const kBelowAWash =
    "По этим показаниям плотность после брожения ниже 0,980: такой браги не бывает, проверьте "
    "показания";
const char* const kOutsideTheFit = "Формула не даёт крепости для таких показаний";

Answer<> Refracto(const char* before, const char* after, const char* factor) {
    return RefractometerStrengthAnswer({before, after, factor}, ",");
}

Answer<> Hydro(const char* before, const char* after) {
    return HydrometerStrengthAnswer({before, after}, ",");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Readings, FermentationRefusals,
    ::testing::Values(
        RefusalCase{"Brix before 0", [] { return Refracto("0", "0", "1,04"); }, kBrixBefore},
        RefusalCase{"Brix before above the fit's 25", [] { return Refracto("25,01", "9", "1,04"); }, kBrixBefore},
        RefusalCase{"40 to 1: far past the fit", [] { return Refracto("40", "1", "1,04"); }, kBrixBefore},
        RefusalCase{"30 to 8: past the fit", [] { return Refracto("30", "8", "1,04"); }, kBrixBefore},
        RefusalCase{"22 to 0: the gravity of a spirit, not of a wash", [] { return Refracto("22", "0", "1,04"); }, kBelowAWash},
        RefusalCase{"Brix before past a double", [] { return Refracto("1e999", "9", "1,04"); }, kBrixBefore},
        RefusalCase{"Brix after below 0", [] { return Refracto("20", "-0,1", "1,04"); }, kBrixAfterRange},
        RefusalCase{"Brix after equal to before", [] { return Refracto("20", "20", "1,04"); }, kBrixAfter},
        RefusalCase{"Brix after above before", [] { return Refracto("20", "21", "1,04"); }, kBrixAfter},
        RefusalCase{"factor below 0,8", [] { return Refracto("20", "9", "0,79"); }, kFactor},
        RefusalCase{"factor above 1,2", [] { return Refracto("20", "9", "1,21"); }, kFactor},
        RefusalCase{"factor past a double", [] { return Refracto("20", "9", "-1e999"); }, kFactor},
        RefusalCase{"little fermentation: the fit gives a negative strength", [] { return Refracto("20", "19", "1"); }, kOutsideTheFit},
        RefusalCase{"gravity before below 1,000", [] { return Hydro("0,999", "0,99"); }, kGravityBefore},
        RefusalCase{"gravity before above 1,200", [] { return Hydro("1,2001", "1,01"); }, kGravityBefore},
        RefusalCase{"gravity before past a double", [] { return Hydro("1e999", "1,01"); }, kGravityBefore},
        RefusalCase{"gravity after below 0,980", [] { return Hydro("1,08", "0,979"); }, kGravityAfterRange},
        RefusalCase{"gravity after equal to before", [] { return Hydro("1,08", "1,08"); }, kGravityAfter},
        RefusalCase{"gravity after past a double", [] { return Hydro("1,08", "1e999"); }, kGravityAfterRange},
        RefusalCase{"gravity after above before", [] { return Hydro("1,09", "1,1"); }, kGravityAfter},
        RefusalCase{"a point where the separator is a comma", [] { return Hydro("1.080", "1,010"); }, "В поле «плотность до брожения» не число; пишите так: 5,5"},
        RefusalCase{"letters in the factor", [] { return Refracto("20", "9", "1,04x"); }, "В поле «поправка на сусло» не число; пишите так: 5,5"}));
// clang-format on

// The reason's decimals follow the user's separator, as the figures do.
TEST(Fermentation, ReasonsWriteTheirDecimalsWithTheSeparator) {
    EXPECT_EQ(RefractometerStrengthAnswer({"20", "9", "1.3"}, ".").text,
              "В поле «поправка на сусло» нужно число от 0.8 до 1.2");
    EXPECT_EQ(HydrometerStrengthAnswer({"1.08", "0.9"}, ".").text,
              "В поле «плотность после брожения» нужно число от 0.98 до 1.2");
    EXPECT_EQ(HydrometerStrengthAnswer({"1,08", "0.9"}, ".").text,
              "В поле «плотность до брожения» не число; пишите так: 5.5");
}

// An empty box, or a sign alone, is a number still being typed: its answer
// hides without a word.
TEST(Fermentation, ABoxBeingTypedHidesItsAnswer) {
    for (const char* begun : {"", " ", "-"}) {
        std::array<std::string, 3> refracto{"20", "9", "1,04"};
        for (std::string& box : refracto) {
            const std::string kept = box;
            box = begun;
            EXPECT_EQ(
                RefractometerStrengthAnswer({refracto[0], refracto[1], refracto[2]}, ",").change,
                AnswerChange::Hide)
                << begun;
            box = kept;
        }
        EXPECT_EQ(HydrometerStrengthAnswer({begun, "1,010"}, ",").change, AnswerChange::Hide);
        EXPECT_EQ(HydrometerStrengthAnswer({"1,080", begun}, ",").change, AnswerChange::Hide);
    }
}

}  // namespace
