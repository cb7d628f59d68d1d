#include "calculators/sugar_wash.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "numeric/conversions.h"
#include "shown_figures.h"

using calculators::AnswerChange;
using calculators::SugarWashAnswer;
using calculators::SugarWashAnswers;
using calculators::SugarWashTexts;

namespace {

const std::string kSeparators[] = {",", "."};

// Sugar in kg, water in litres, the fermentation's and the distillation's
// efficiency in %, the raw spirit's strength.
using Boxes = std::array<double, 5>;

constexpr Boxes kOpening{5, 20, 90, 95, 40};

SugarWashTexts TextsOf(const Boxes& n, const std::string& separator) {
    const auto text = [&](double value) { return numeric::TextFromNum(value, separator); };
    return {.sugarKg = text(n[0]),
            .waterLitres = text(n[1]),
            .fermentationEfficiency = text(n[2]),
            .recovery = text(n[3]),
            .rawStrength = text(n[4])};
}

// The wash as a distiller works it out: 0,62 l per kg of dissolved sucrose,
// 682 ml of absolute alcohol per kg in theory, 20 g of dry and 100 g of
// pressed yeast per kg.
struct Wash {
    double litres, brix, strength, possibleStrength, rawLitres, rawAbsolute, dryGrams, pressedGrams;
};

Wash Expected(const Boxes& n) {
    const auto [sugar, water, fermentation, recovery, rawStrength] = n;
    Wash w{};
    w.litres = water + 0.62 * sugar;
    w.brix = 100 * sugar / (sugar + 0.9982 * water);
    const double absolute = 0.682 * sugar;
    w.possibleStrength = 100 * absolute / w.litres;
    w.strength = w.possibleStrength * fermentation / 100;
    w.rawAbsolute = absolute * fermentation * recovery / 1e4;
    w.rawLitres = w.rawAbsolute / (rawStrength / 100);
    w.dryGrams = 20 * sugar;
    w.pressedGrams = 100 * sugar;
    return w;
}

const char* const kTooSweet = "Сахаристость выше 25 %: дрожжи будут угнетены, добавьте воды";
const char* const kTooStrong = "Возможная крепость выше 18 % об.: брожение может остановиться";

TEST(SugarWash, OpeningFiguresInBothSeparators) {
    for (const std::string& separator : kSeparators) {
        const SugarWashAnswers answers = SugarWashAnswer(TextsOf(kOpening, separator), separator);
        EXPECT_EQ(answers.wash.text,
                  shown::WithSeparator("Выйдет 23,10 л браги: сахаристость 20,0 % Brix, "
                                       "крепость 13,3 % об. (не более 14,8 % об.)",
                                       separator));
        EXPECT_EQ(answers.yeast.text, "Дрожжей: 100 г сухих или 500 г прессованных");
        EXPECT_EQ(answers.raw.text,
                  shown::WithSeparator("Спирта-сырца 40°: 7,29 л (абсолютного спирта 2,92 л)",
                                       separator));
        for (const auto* answer : {&answers.wash, &answers.yeast, &answers.raw}) {
            EXPECT_EQ(answer->change, AnswerChange::Show);
            EXPECT_FALSE(answer->beep);
        }
        EXPECT_EQ(answers.warning.change, AnswerChange::Hide);
    }
}

struct FigureCase {
    const char* name;
    Boxes boxes;
    const char* warning;  // nothing when the warning stays hidden
};

class SugarWashFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(SugarWashFigures, AgreeWithTheDistillersSums) {
    const FigureCase& c = GetParam();
    const Wash expected = Expected(c.boxes);
    for (const std::string& separator : kSeparators) {
        const std::string what = std::string(c.name) + ", separator " + separator;
        const SugarWashAnswers answers = SugarWashAnswer(TextsOf(c.boxes, separator), separator);
        const auto wash = shown::FiguresIn(answers.wash.text, separator);
        ASSERT_EQ(wash.size(), 4U) << what << ": " << answers.wash.text;
        shown::ExpectVolume(wash[0], expected.litres, what + ", wash");
        EXPECT_NEAR(wash[1].value, expected.brix, 0.05) << what;
        EXPECT_NEAR(wash[2].value, expected.strength, 0.05) << what;
        EXPECT_NEAR(wash[3].value, expected.possibleStrength, 0.05) << what;
        const auto yeast = shown::FiguresIn(answers.yeast.text, separator);
        ASSERT_EQ(yeast.size(), 2U) << what << ": " << answers.yeast.text;
        EXPECT_NEAR(yeast[0].value, expected.dryGrams, 0.5) << what;
        EXPECT_NEAR(yeast[1].value, expected.pressedGrams, 0.5) << what;
        const auto raw = shown::FiguresIn(answers.raw.text, separator);
        ASSERT_EQ(raw.size(), 3U) << what << ": " << answers.raw.text;
        EXPECT_EQ(raw[0].value, c.boxes[4]) << what;
        shown::ExpectVolume(raw[1], expected.rawLitres, what + ", raw spirit");
        shown::ExpectVolume(raw[2], expected.rawAbsolute, what + ", its absolute alcohol");
        if (c.warning == nullptr) {
            EXPECT_EQ(answers.warning.change, AnswerChange::Hide) << what;
        } else {
            EXPECT_EQ(answers.warning.change, AnswerChange::Show) << what;
            EXPECT_EQ(answers.warning.text, c.warning) << what;
        }
    }
}

const std::string kBothWarnings = std::string(kTooSweet) + ". " + kTooStrong;

// A Brix above 25 % comes with a strength above 18 %: water under 3,005 l per
// kg of sugar gives the one, under 3,169 l the other.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Washes, SugarWashFigures,
    ::testing::Values(
        FigureCase{"a big wash", {12, 50, 85, 90, 35}, nullptr},
        FigureCase{"decimals", {3.5, 15.5, 92.5, 96.5, 42.5}, nullptr},
        FigureCase{"a jar under a litre", {0.1, 0.5, 90, 95, 40}, nullptr},
        FigureCase{"everything fermented and recovered", {4, 16, 100, 100, 100}, nullptr},
        FigureCase{"a hair below 18 % warns of nothing", {1, 3.17, 90, 95, 40}, nullptr},
        FigureCase{"18,04 % shows as 18,0 % and warns of nothing", {1, 3.16, 90, 95, 40}, nullptr},
        FigureCase{"18,1 % as shown warns of the fermentation", {1, 3.15, 90, 95, 40}, kTooStrong},
        FigureCase{"a hair below 25 % Brix says nothing of the yeast", {1, 3.01, 90, 95, 40}, kTooStrong},
        FigureCase{"25,03 % Brix shows as 25,0 % and says nothing of the yeast", {1, 3, 90, 95, 40}, kTooStrong},
        FigureCase{"25,1 % Brix as shown says both", {1, 2.99, 90, 95, 40}, kBothWarnings.c_str()},
        FigureCase{"a thick syrup", {10, 20, 90, 95, 40}, kBothWarnings.c_str()},
        // The warning speaks of the figure as shown: 25,0 % Brix is not above 25.
        FigureCase{"6 kg in 18 l shows 25,0 % and no yeast warning", {6, 18, 90, 95, 40}, kTooStrong},
        FigureCase{"the most sugar the water dissolves", {2, 1, 90, 95, 40}, kBothWarnings.c_str()},
        FigureCase{"the biggest wash", {10000, 100000, 100, 100, 1}, nullptr}));
// clang-format on

TEST(SugarWash, TinyAmounts) {
    const SugarWashAnswers tiny = SugarWashAnswer(TextsOf({1e-9, 1e-9, 90, 95, 40}, ","), ",");
    EXPECT_EQ(tiny.wash.text,
              "Выйдет 0 мл браги: сахаристость 50,0 % Brix, крепость 37,9 % об. "
              "(не более 42,1 % об.)");
    EXPECT_EQ(tiny.yeast.text, "Дрожжей: 0 г сухих или 0 г прессованных");
    EXPECT_EQ(tiny.raw.text, "Спирта-сырца 40°: 0 мл (абсолютного спирта 0 мл)");
    EXPECT_EQ(tiny.warning.change, AnswerChange::Show);
}

struct RefusalCase {
    const char* name;
    SugarWashTexts texts;
    const char* reason;
};

class SugarWashRefusals : public ::testing::TestWithParam<RefusalCase> {};

// The reason stands in the first answer; the yeast, the raw spirit and the
// warning are hidden.
TEST_P(SugarWashRefusals, ShowTheReasonAlone) {
    const RefusalCase& c = GetParam();
    const SugarWashAnswers answers = SugarWashAnswer(c.texts, ",");
    EXPECT_EQ(answers.wash.change, AnswerChange::Show) << c.name;
    EXPECT_EQ(answers.wash.text, c.reason) << c.name;
    for (const auto* hidden : {&answers.yeast, &answers.raw, &answers.warning}) {
        EXPECT_EQ(hidden->change, AnswerChange::Hide) << c.name;
        EXPECT_EQ(hidden->text, "") << c.name;
    }
}

const char* const kSugar = "В поле «сахар» нужно число больше 0 и не больше 10\u00a0000 кг";
const char* const kWater = "В поле «вода» нужно число больше 0 и не больше 100\u00a0000 л";
const char* const kFermentation = "В поле «брожение перерабатывает» нужно число от 1 до 100 %";
const char* const kRecovery = "В поле «перегонка извлекает» нужно число от 1 до 100 %";
const char* const kStrength = "В поле «крепость сырца» нужно число от 1 до 100°";
const char* const kUndissolved =
    "Столько сахара в этой воде не растворится: не больше 2 кг сахара на 1 л воды";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Washes, SugarWashRefusals,
    ::testing::Values(
        RefusalCase{"no sugar", {"0", "20", "90", "95", "40"}, kSugar},
        RefusalCase{"negative water", {"5", "-20", "90", "95", "40"}, kWater},
        RefusalCase{"sugar below minus a double", {"-1e999", "20", "90", "95", "40"}, kSugar},
        RefusalCase{"sugar past its range", {"10000,5", "100000", "90", "95", "40"}, kSugar},
        RefusalCase{"sugar of 99999999999 kg", {"99999999999", "20", "90", "95", "40"}, kSugar},
        RefusalCase{"sugar past a double", {"1e999", "20", "90", "95", "40"}, kSugar},
        RefusalCase{"water past a double", {"5", "1e999", "90", "95", "40"}, kWater},
        RefusalCase{"6 kg in 2 l does not dissolve", {"6", "2", "90", "95", "40"}, kUndissolved},
        RefusalCase{"a hair past saturation", {"2,001", "1", "90", "95", "40"}, kUndissolved},
        RefusalCase{"fermentation of 0 %", {"5", "20", "0", "95", "40"}, kFermentation},
        RefusalCase{"fermentation above 100 %", {"5", "20", "100,5", "95", "40"}, kFermentation},
        RefusalCase{"recovery below 0", {"5", "20", "90", "-95", "40"}, kRecovery},
        RefusalCase{"recovery past a double", {"5", "20", "90", "1e999", "40"}, kRecovery},
        RefusalCase{"raw spirit of 0°", {"5", "20", "90", "95", "0"}, kStrength},
        RefusalCase{"raw spirit above 100°", {"5", "20", "90", "95", "101"}, kStrength},
        RefusalCase{"a point where the separator is a comma", {"5.5", "20", "90", "95", "40"}, "В поле «сахар» не число; пишите так: 5,5"},
        RefusalCase{"letters after the strength", {"5", "20", "90", "95", "40x"}, "В поле «крепость сырца» не число; пишите так: 5,5"}));
// clang-format on

// No strength over 100 % is ever shown: the most sugar that dissolves gives a
// possible strength far below it.
TEST(SugarWash, NoStrengthAbove100) {
    for (const Boxes& boxes : {Boxes{2, 1, 100, 100, 1}, Boxes{10000, 5000, 100, 100, 1}}) {
        const SugarWashAnswers answers = SugarWashAnswer(TextsOf(boxes, ","), ",");
        const auto wash = shown::FiguresIn(answers.wash.text, ",");
        ASSERT_EQ(wash.size(), 4U) << answers.wash.text;
        EXPECT_LT(wash[3].value, 100) << answers.wash.text;
    }
}

TEST(SugarWash, ABoxBeingTypedHidesAll) {
    for (const char* begun : {"", " ", "-"}) {
        for (std::size_t box = 0; box < kOpening.size(); ++box) {
            std::array<std::string, 5> t{"5", "20", "90", "95", "40"};
            t[box] = begun;
            const SugarWashAnswers answers = SugarWashAnswer({t[0], t[1], t[2], t[3], t[4]}, ",");
            for (const auto* answer :
                 {&answers.wash, &answers.yeast, &answers.raw, &answers.warning}) {
                EXPECT_EQ(answer->change, AnswerChange::Hide) << box << " '" << begun << "'";
            }
        }
    }
}

}  // namespace
