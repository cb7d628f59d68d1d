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
    return {.rawLitres = text(n[0]),
            .rawStrength = text(n[1]),
            .headsShare = text(n[2]),
            .headsStrength = text(n[3]),
            .tailsShare = text(n[4]),
            .tailsStrength = text(n[5]),
            .heartsStrength = text(n[6]),
            .drinkStrength = text(n[7])};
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
            shown::WithSeparator("Отобрать: головы 500 мл (80°), тело 4,57 л (70°), хвосты 1,33 л "
                                 "(30°); абсолютного спирта в сырце 4,00 л",
                                 separator));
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
        // Each cut's volume, then its strength said back as typed.
        ASSERT_EQ(cuts.size(), 7U) << what << ": " << answers.cuts.text;
        shown::ExpectVolume(cuts[0], expected.heads, what + ", heads");
        EXPECT_EQ(cuts[1].value, c.boxes[3]) << what;
        shown::ExpectVolume(cuts[2], expected.hearts, what + ", hearts");
        EXPECT_EQ(cuts[3].value, c.boxes[6]) << what;
        shown::ExpectVolume(cuts[4], expected.tails, what + ", tails");
        EXPECT_EQ(cuts[5].value, c.boxes[5]) << what;
        shown::ExpectVolume(cuts[6], expected.absolute, what + ", absolute alcohol");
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
        FigureCase{"a barrel of 10 000 litres", {10000, 45, 9, 85, 12, 25, 75, 38}},
        FigureCase{"every box at its range's far end", {100000, 100, 0, 1, 99, 1, 1, 1}},
        FigureCase{"weakest cuts of the biggest charge", {100000, 100, 50, 1, 49, 1, 1, 1}}));
// clang-format on

// A drop of spirit is written in millilitres; no figure of the page is ever
// written with an exponent, for the boxes' ranges keep every figure short.
TEST(Cuts, TinyVolumesAndNoExponent) {
    const CutsAnswers tiny = CutsAnswer(TextsOf({1e-9, 40, 10, 80, 10, 30, 70, 40}, ","), ",");
    EXPECT_EQ(tiny.cuts.text,
              "Отобрать: головы 0 мл (80°), тело 0 мл (70°), хвосты 0 мл (30°); абсолютного "
              "спирта в сырце 0 мл");
    EXPECT_EQ(tiny.drink.text, "Из тела выйдет 0 мл напитка 40° (добавить 0 мл воды)");
    const CutsAnswers largest = CutsAnswer(TextsOf({100000, 100, 50, 1, 49, 1, 1, 1}, ","), ",");
    for (const auto* answer : {&largest.cuts, &largest.drink}) {
        EXPECT_EQ(answer->change, AnswerChange::Show);
        EXPECT_EQ(answer->text.find('E'), std::string::npos) << answer->text;
    }
}

// What the answers show: a reason, a figure ("*"), or nothing (nullptr).
struct RefusalCase {
    const char* name;
    CutsTexts texts;
    const char* cuts;
    const char* drink;
};

class CutsRefusals : public ::testing::TestWithParam<RefusalCase> {};

// The reason stands in the first answer that reads the box, and what follows
// from the refused input is hidden: no figure of it is left anywhere. The
// drink's box concerns the drink alone, and the cuts stay.
TEST_P(CutsRefusals, ShowTheReasonAlone) {
    const RefusalCase& c = GetParam();
    const CutsAnswers answers = CutsAnswer(c.texts, ",");
    const auto expect = [&c](const calculators::Answer<>& answer, const char* expected,
                             const char* which) {
        if (!expected) {
            EXPECT_EQ(answer.change, AnswerChange::Hide) << c.name << ", " << which;
            EXPECT_EQ(answer.text, "") << c.name << ", " << which;
        } else if (std::string(expected) == "*") {
            EXPECT_EQ(answer.change, AnswerChange::Show) << c.name << ", " << which;
            EXPECT_EQ(answer.text.find("В поле"), std::string::npos) << c.name << ", " << which;
        } else {
            EXPECT_EQ(answer.change, AnswerChange::Show) << c.name << ", " << which;
            EXPECT_EQ(answer.text, expected) << c.name << ", " << which;
        }
    };
    expect(answers.cuts, c.cuts, "cuts");
    expect(answers.drink, c.drink, "drink");
}

const char* const kVolume = "В поле «объём сырца» нужно число больше 0 и не больше 100\u00a0000 л";
const char* const kRawStrength = "В поле «крепость сырца» нужно число от 1 до 100°";
const char* const kHeadsStrength = "В поле «крепость голов» нужно число от 1 до 100°";
const char* const kTailsStrength = "В поле «крепость хвостов» нужно число от 1 до 100°";
const char* const kHeartsStrength = "В поле «крепость тела» нужно число от 1 до 100°";
const char* const kDrinkStrength = "В поле «крепость напитка» нужно число от 1 до 100°";
const char* const kHeadsShare = "В поле «доля голов» нужно число от 0 до 100 %";
const char* const kTailsShare = "В поле «доля хвостов» нужно число от 0 до 100 %";
const char* const kTooMuch = "Головы и хвосты вместе должны быть меньше 100 %";
const char* const kStronger = "Крепость напитка не может быть выше крепости тела";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutsRefusals,
    ::testing::Values(
        RefusalCase{"no spirit", {"0", "40", "10", "80", "10", "30", "70", "40"}, kVolume, nullptr},
        RefusalCase{"negative spirit", {"-10", "40", "10", "80", "10", "30", "70", "40"}, kVolume, nullptr},
        RefusalCase{"spirit below minus a double", {"-1e999", "40", "10", "80", "10", "30", "70", "40"}, kVolume, nullptr},
        RefusalCase{"spirit past the range", {"100000,01", "40", "10", "80", "10", "30", "70", "40"}, kVolume, nullptr},
        RefusalCase{"spirit of 1e300 litres", {"1e300", "40", "10", "80", "10", "30", "70", "40"}, kVolume, nullptr},
        RefusalCase{"spirit past a double", {"1e999", "40", "10", "80", "10", "30", "70", "40"}, kVolume, nullptr},
        RefusalCase{"raw spirit of 0°", {"10", "0", "10", "80", "10", "30", "70", "40"}, kRawStrength, nullptr},
        RefusalCase{"heads above 100°", {"10", "40", "10", "100,1", "10", "30", "70", "40"}, kHeadsStrength, nullptr},
        RefusalCase{"heads weaker than 1°", {"10", "40", "10", "1e-300", "10", "30", "70", "40"}, kHeadsStrength, nullptr},
        RefusalCase{"tails of 0°", {"10", "40", "10", "80", "10", "0", "70", "40"}, kTailsStrength, nullptr},
        RefusalCase{"hearts below 0°", {"10", "40", "10", "80", "10", "30", "-70", "40"}, kHeartsStrength, nullptr},
        RefusalCase{"strength past a double", {"10", "1e999", "10", "80", "10", "30", "70", "40"}, kRawStrength, nullptr},
        RefusalCase{"negative heads", {"10", "40", "-1", "80", "10", "30", "70", "40"}, kHeadsShare, nullptr},
        RefusalCase{"negative tails", {"10", "40", "10", "80", "-0,01", "30", "70", "40"}, kTailsShare, nullptr},
        RefusalCase{"tails below minus a double", {"10", "40", "10", "80", "-1e999", "30", "70", "40"}, kTailsShare, nullptr},
        RefusalCase{"heads alone above 100 %", {"10", "40", "101", "80", "0", "30", "70", "40"}, kHeadsShare, nullptr},
        RefusalCase{"heads and tails exactly 100 %", {"10", "40", "50", "80", "50", "30", "70", "40"}, kTooMuch, nullptr},
        RefusalCase{"the first box past its range is named", {"10", "140", "10", "180", "10", "30", "70", "40"}, kRawStrength, nullptr},
        // The drink's boxes: the cuts stay.
        RefusalCase{"drink stronger than the hearts", {"10", "40", "10", "80", "10", "30", "70", "80"}, "*", kStronger},
        RefusalCase{"drink a hair stronger", {"10", "40", "10", "80", "10", "30", "70", "70,1"}, "*", kStronger},
        RefusalCase{"drink of 0°", {"10", "40", "10", "80", "10", "30", "70", "0"}, "*", kDrinkStrength},
        RefusalCase{"drink no number", {"10", "40", "10", "80", "10", "30", "70", "4O"}, "*", "В поле «крепость напитка» не число; пишите так: 5,5"},
        RefusalCase{"drink emptied", {"10", "40", "10", "80", "10", "30", "70", ""}, "*", nullptr}));
// clang-format on

// A box whose text is no number is named, with the form a number takes under
// the user's separator; a point typed where the separator is a comma is no
// number. The first such box is named, even past an empty one.
TEST(Cuts, ABoxWithoutANumberIsNamed) {
    const char* const names[] = {"объём сырца",    "крепость сырца", "доля голов",
                                 "крепость голов", "доля хвостов",   "крепость хвостов",
                                 "крепость тела"};
    for (const std::string separator : {",", "."}) {
        const std::string wrong = separator == "," ? "5.5" : "5,5";
        for (const char* notANumber : {wrong.c_str(), "abc", "4O", "1 000", "inf", "nan"}) {
            for (std::size_t box = 0; box < std::size(names); ++box) {
                std::array<std::string, 8> t{"10", "40", "10", "80", "10", "30", "70", "40"};
                t[box] = notANumber;
                const CutsAnswers answers =
                    CutsAnswer({t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}, separator);
                EXPECT_EQ(answers.cuts.text, std::string("В поле «") + names[box] +
                                                 "» не число; пишите так: 5" + separator + "5")
                    << box << " " << notANumber;
                EXPECT_EQ(answers.drink.change, AnswerChange::Hide) << box << " " << notANumber;
            }
        }
    }
    const CutsAnswers pastEmpty =
        CutsAnswer({"", "40", "10", "80", "10", "30", "70,0.", "40"}, ",");
    EXPECT_EQ(pastEmpty.cuts.text, "В поле «крепость тела» не число; пишите так: 5,5");
}

// An empty box, or one holding a sign alone, is a number still being typed:
// the answers that read it hide without a word, whatever the others hold.
TEST(Cuts, ABoxBeingTypedHides) {
    for (const char* begun : {"", "   ", "-", " + "}) {
        for (std::size_t box = 0; box < 7; ++box) {
            std::array<std::string, 8> t{"10", "40", "10", "80", "10", "30", "70", "40"};
            t[box] = begun;
            const CutsAnswers answers =
                CutsAnswer({t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}, ",");
            EXPECT_EQ(answers.cuts.change, AnswerChange::Hide) << box << " '" << begun << "'";
            EXPECT_EQ(answers.drink.change, AnswerChange::Hide) << box << " '" << begun << "'";
        }
    }
    // Hidden even when another box holds a number it would refuse.
    const CutsAnswers answers = CutsAnswer({"-10", "40", "10", "", "10", "30", "70", "40"}, ",");
    EXPECT_EQ(answers.cuts.change, AnswerChange::Hide);
}

}  // namespace
