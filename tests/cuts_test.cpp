#include "calculators/cuts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "alcoholometry/alcoholometry.h"
#include "numeric/conversions.h"
#include "shown_figures.h"

using calculators::AnswerChange;
using calculators::CutsAnswer;
using calculators::CutsAnswers;
using calculators::CutsTexts;

namespace {

const std::string kSeparators[] = {",", "."};

// The boxes' numbers in the page's order: raw litres and strength, heads'
// share and strength, tails' share and strength, hearts' and drink's strength.
using Boxes = std::array<double, 8>;

constexpr Boxes kOpening{10, 40, 10, 80, 10, 30, 70, 40};

CutsTexts TextsOf(const Boxes& n, const std::string& separator) {
    const auto text = [&](double value) { return numeric::TextFromNum(value, separator); };
    return {text(n[0]), text(n[1]), text(n[2]), text(n[3]),
            text(n[4]), text(n[5]), text(n[6]), text(n[7])};
}

// Litres in the calculation of a distiller with pencil and the alcoholometric
// tables: the water by the mass balance of the hearts and the drink.
struct Litres {
    double absolute, heads, hearts, tails, drink, water;
};

Litres Expected(const Boxes& n) {
    const auto [raw, rawStrength, headsShare, headsStrength, tailsShare, tailsStrength,
                heartsStrength, drinkStrength] = n;
    Litres l{};
    l.absolute = raw * rawStrength / 100;
    l.heads = l.absolute * headsShare / headsStrength;
    l.tails = l.absolute * tailsShare / tailsStrength;
    const double heartsAbsolute = l.absolute * (100 - headsShare - tailsShare) / 100;
    l.hearts = heartsAbsolute * 100 / heartsStrength;
    l.drink = heartsAbsolute * 100 / drinkStrength;
    using alcoholometry::DensityAt20;
    using alcoholometry::MassFraction;
    const double heartsKg = l.hearts * DensityAt20(heartsStrength).value / 1000;
    const double alcoholKg = heartsKg * MassFraction(heartsStrength).value;
    const double drinkKg = alcoholKg / MassFraction(drinkStrength).value;
    l.water = (drinkKg - heartsKg) / (DensityAt20(0).value / 1000);
    return l;
}

TEST(Cuts, OpeningFiguresInBothSeparators) {
    for (const std::string& separator : kSeparators) {
        const CutsAnswers answers = CutsAnswer(TextsOf(kOpening, separator), separator);
        ASSERT_EQ(answers.cuts.change, AnswerChange::Show);
        ASSERT_EQ(answers.drink.change, AnswerChange::Show);
        EXPECT_EQ(
            answers.cuts.text,
            shown::WithSeparator(
                "Абсолютного спирта 4,00 л: головы 500 мл, тело 4,57 л, хвосты 1,33 л", separator));
        EXPECT_EQ(answers.drink.text,
                  shown::WithSeparator("Из тела выйдет 8,00 л напитка 40° (добавить 3,54 л воды)",
                                       separator));
        EXPECT_FALSE(answers.cuts.beep || answers.drink.beep);
    }
}

struct FigureCase {
    const char* name;
    Boxes boxes;
};

class CutsFigures : public ::testing::TestWithParam<FigureCase> {};

// Each volume as the distiller's own calculation gives it, under both
// separators, the drink's strength said back as it was typed.
TEST_P(CutsFigures, AgreeWithTheMassBalance) {
    const FigureCase& c = GetParam();
    const Litres expected = Expected(c.boxes);
    for (const std::string& separator : kSeparators) {
        const std::string what = std::string(c.name) + ", separator " + separator;
        const CutsAnswers answers = CutsAnswer(TextsOf(c.boxes, separator), separator);
        ASSERT_EQ(answers.cuts.change, AnswerChange::Show) << what;
        ASSERT_EQ(answers.drink.change, AnswerChange::Show) << what;
        const auto cuts = shown::FiguresIn(answers.cuts.text, separator);
        ASSERT_EQ(cuts.size(), 4U) << what << ": " << answers.cuts.text;
        shown::ExpectVolume(cuts[0], expected.absolute, what + ", absolute alcohol");
        shown::ExpectVolume(cuts[1], expected.heads, what + ", heads");
        shown::ExpectVolume(cuts[2], expected.hearts, what + ", hearts");
        shown::ExpectVolume(cuts[3], expected.tails, what + ", tails");
        const auto drink = shown::FiguresIn(answers.drink.text, separator);
        ASSERT_EQ(drink.size(), 3U) << what << ": " << answers.drink.text;
        shown::ExpectVolume(drink[0], expected.drink, what + ", drink");
        EXPECT_EQ(drink[1].unit, "°") << what;
        EXPECT_EQ(drink[1].value, c.boxes[7]) << what;
        shown::ExpectVolume(drink[2], expected.water, what + ", water");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutsFigures,
    ::testing::Values(
        FigureCase{"a fruit spirit with more heads", {25, 35, 14, 82, 12, 28, 68, 42}},
        FigureCase{"decimals everywhere", {7.5, 38.5, 8.5, 79.5, 11.5, 31.5, 72.5, 40.5}},
        FigureCase{"a small batch in millilitres", {0.8, 30, 10, 75, 15, 25, 65, 40}},
        FigureCase{"no heads nor tails", {10, 40, 0, 80, 0, 30, 70, 40}},
        FigureCase{"heads and tails just below 100 %", {10, 40, 50, 80, 49.99, 30, 70, 40}},
        FigureCase{"pure spirit, drink as strong as the hearts", {10, 100, 10, 100, 10, 100, 100, 100}},
        FigureCase{"a drink as strong as the hearts needs no water", {10, 40, 10, 80, 10, 30, 70, 70}},
        FigureCase{"a barrel of 10 000 litres", {10000, 45, 9, 85, 12, 25, 75, 38}}));
// clang-format on

TEST(Cuts, TinyAndHugeVolumes) {
    const CutsAnswers tiny = CutsAnswer(TextsOf({1e-9, 40, 10, 80, 10, 30, 70, 40}, ","), ",");
    EXPECT_EQ(tiny.cuts.text, "Абсолютного спирта 0 мл: головы 0 мл, тело 0 мл, хвосты 0 мл");
    EXPECT_EQ(tiny.drink.text, "Из тела выйдет 0 мл напитка 40° (добавить 0 мл воды)");

    // Past 15 digits a volume is written in the exponent form, and keeps its value.
    const Boxes huge{1e300, 40, 10, 80, 10, 30, 70, 40};
    const Litres expected = Expected(huge);
    const CutsAnswers answers = CutsAnswer(TextsOf(huge, ","), ",");
    const auto cuts = shown::FiguresIn(answers.cuts.text, ",");
    const auto drink = shown::FiguresIn(answers.drink.text, ",");
    ASSERT_EQ(cuts.size(), 4U) << answers.cuts.text;
    ASSERT_EQ(drink.size(), 3U) << answers.drink.text;
    const double shownLitres[] = {cuts[0].value, cuts[1].value,  cuts[2].value,
                                  cuts[3].value, drink[0].value, drink[2].value};
    const double expectedLitres[] = {expected.absolute, expected.heads, expected.hearts,
                                     expected.tails,    expected.drink, expected.water};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(shownLitres[i], expectedLitres[i], expectedLitres[i] * 1e-12) << i;
    }
    EXPECT_NE(answers.cuts.text.find("E+299 л"), std::string::npos) << answers.cuts.text;
}

struct RefusalCase {
    const char* name;
    CutsTexts texts;
    const char* reason;
};

class CutsRefusals : public ::testing::TestWithParam<RefusalCase> {};

// The reason stands in the first answer, and the drink's is hidden: no figure
// of the refused input is left anywhere.
TEST_P(CutsRefusals, ShowTheReasonAlone) {
    const RefusalCase& c = GetParam();
    const CutsAnswers answers = CutsAnswer(c.texts, ",");
    EXPECT_EQ(answers.cuts.change, AnswerChange::Show) << c.name;
    EXPECT_EQ(answers.cuts.text, c.reason) << c.name;
    EXPECT_EQ(answers.drink.change, AnswerChange::Hide) << c.name;
    EXPECT_EQ(answers.drink.text, "") << c.name;
}

const char* const kVolume = "Объём должен быть больше нуля";
const char* const kStrength = "Крепость должна быть больше 0 и не больше 100°";
const char* const kNegative = "Доля не может быть меньше нуля";
const char* const kTooMuch = "Головы и хвосты вместе должны быть меньше 100 %";
const char* const kStronger = "Напиток не может быть крепче тела";
const char* const kHuge = "Слишком большой объём";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutsRefusals,
    ::testing::Values(
        RefusalCase{"no spirit", {"0", "40", "10", "80", "10", "30", "70", "40"}, kVolume},
        RefusalCase{"negative spirit", {"-10", "40", "10", "80", "10", "30", "70", "40"}, kVolume},
        RefusalCase{"spirit below minus a double", {"-1e999", "40", "10", "80", "10", "30", "70", "40"}, kVolume},
        RefusalCase{"spirit past a double", {"1e999", "40", "10", "80", "10", "30", "70", "40"}, kHuge},
        RefusalCase{"litres past a double once cut", {"1,7e308", "100", "10", "1e-300", "10", "30", "70", "40"}, kHuge},
        RefusalCase{"raw spirit of 0°", {"10", "0", "10", "80", "10", "30", "70", "40"}, kStrength},
        RefusalCase{"heads above 100°", {"10", "40", "10", "100,1", "10", "30", "70", "40"}, kStrength},
        RefusalCase{"tails of 0°", {"10", "40", "10", "80", "10", "0", "70", "40"}, kStrength},
        RefusalCase{"hearts below 0°", {"10", "40", "10", "80", "10", "30", "-70", "40"}, kStrength},
        RefusalCase{"drink of 0°", {"10", "40", "10", "80", "10", "30", "70", "0"}, kStrength},
        RefusalCase{"strength past a double", {"10", "1e999", "10", "80", "10", "30", "70", "40"}, kStrength},
        RefusalCase{"negative heads", {"10", "40", "-1", "80", "10", "30", "70", "40"}, kNegative},
        RefusalCase{"negative tails", {"10", "40", "10", "80", "-0,01", "30", "70", "40"}, kNegative},
        RefusalCase{"tails below minus a double", {"10", "40", "10", "80", "-1e999", "30", "70", "40"}, kNegative},
        RefusalCase{"heads and tails exactly 100 %", {"10", "40", "50", "80", "50", "30", "70", "40"}, kTooMuch},
        RefusalCase{"heads alone above 100 %", {"10", "40", "101", "80", "0", "30", "70", "40"}, kTooMuch},
        RefusalCase{"heads past a double", {"10", "40", "1e999", "80", "10", "30", "70", "40"}, kTooMuch},
        RefusalCase{"drink stronger than the hearts", {"10", "40", "10", "80", "10", "30", "70", "70,1"}, kStronger}));
// clang-format on

// Any box without a number hides both answers, whatever the others hold.
TEST(Cuts, ABoxWithoutANumberHidesBoth) {
    for (const char* notANumber : {"", "   ", "abc", "4O", "40.5", "1 000", "inf", "nan"}) {
        for (std::size_t box = 0; box < kOpening.size(); ++box) {
            std::array<std::string, 8> texts{"10", "40", "10", "80", "10", "30", "70", "40"};
            texts[box] = notANumber;
            const CutsAnswers answers = CutsAnswer(
                {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7]},
                ",");
            EXPECT_EQ(answers.cuts.change, AnswerChange::Hide) << box << " " << notANumber;
            EXPECT_EQ(answers.drink.change, AnswerChange::Hide) << box << " " << notANumber;
        }
    }
    // Hidden even when another box holds a number it would refuse.
    const CutsAnswers answers = CutsAnswer({"-10", "40", "10", "80", "10", "30", "70", ""}, ",");
    EXPECT_EQ(answers.cuts.change, AnswerChange::Hide);
}

}  // namespace
