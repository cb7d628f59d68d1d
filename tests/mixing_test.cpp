#include "calculators/mixing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "alcoholometry/alcoholometry.h"
#include "calculators/wording.h"

using namespace alcoholometry;
using calculators::Answer;
using calculators::AnswerChange;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Grams in `ml` of a mixture of `percent` at 20 °C, and the alcohol's share of them.
double Grams(double ml, double percent) {
    return ml * DensityAt20(percent).value / 1000;
}
double AlcoholGrams(double ml, double percent) {
    return Grams(ml, percent) * MassFraction(percent).value;
}

// The figures the mixing page opens with.
TEST(MixingFormula, OpeningFigures) {
    const Blend blend = BlendOf(1000, 96, 1000, 40);
    ASSERT_TRUE(blend.ok());
    EXPECT_NEAR(blend.volumeMl, 1975.9, 0.05);
    EXPECT_NEAR(blend.percent, 68.83, 0.005);
    const Strengthening up = Strengthen(1000, 35, 96, 40);
    ASSERT_TRUE(up.ok());
    EXPECT_NEAR(up.spiritMl, 85.9, 0.05);
    EXPECT_NEAR(up.resultMl, 1081.1, 0.05);
    const Bottle made = MakeUp(700, 96, 40);
    ASSERT_TRUE(made.ok());
    EXPECT_NEAR(made.spiritMl, 291.7, 0.05);
    EXPECT_NEAR(made.waterMl, 428.9, 0.05);
}

struct BlendCase {
    const char* name;
    double firstMl, firstPercent, secondMl, secondPercent;
};

class Blends : public ::testing::TestWithParam<BlendCase> {};

// The blend keeps both the mass and the alcohol's mass of what went in, and
// does not depend on the order of the two.
TEST_P(Blends, KeepTheMassAndTheAlcohol) {
    const BlendCase& c = GetParam();
    const Blend blend = BlendOf(c.firstMl, c.firstPercent, c.secondMl, c.secondPercent);
    ASSERT_TRUE(blend.ok()) << c.name;
    const double mass = Grams(c.firstMl, c.firstPercent) + Grams(c.secondMl, c.secondPercent);
    const double alcohol =
        AlcoholGrams(c.firstMl, c.firstPercent) + AlcoholGrams(c.secondMl, c.secondPercent);
    EXPECT_NEAR(Grams(blend.volumeMl, blend.percent), mass, mass * 1e-12) << c.name;
    EXPECT_NEAR(AlcoholGrams(blend.volumeMl, blend.percent), alcohol, mass * 1e-12) << c.name;
    EXPECT_LE(blend.volumeMl, (c.firstMl + c.secondMl) * (1 + 1e-15)) << "contraction, " << c.name;
    const Blend swapped = BlendOf(c.secondMl, c.secondPercent, c.firstMl, c.firstPercent);
    EXPECT_NEAR(swapped.volumeMl, blend.volumeMl, blend.volumeMl * 1e-14) << c.name;
    EXPECT_NEAR(swapped.percent, blend.percent, 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Mixtures, Blends,
                         ::testing::Values(BlendCase{"96 and 40", 1000, 96, 1000, 40},
                                           BlendCase{"ethanol and water", 500, 100, 500, 0},
                                           BlendCase{"decimals", 333.3, 96.6, 1250, 38.5},
                                           BlendCase{"a drop into a barrel", 0.05, 96, 200000, 12},
                                           BlendCase{"tiny volumes", 1e-9, 70, 3e-9, 20},
                                           BlendCase{"10 000 litres and more", 1e7, 96.6, 2.5e7,
                                                     38.5},
                                           BlendCase{"huge volumes", 1e300, 80, 1e300, 30}));

TEST(MixingFormula, EqualStrengthsJustAdd) {
    for (const double percent : {0.0, 40.0, 96.6, 100.0}) {
        const Blend blend = BlendOf(700, percent, 300, percent);
        ASSERT_TRUE(blend.ok()) << percent;
        EXPECT_EQ(blend.percent, percent);
        EXPECT_NEAR(blend.volumeMl, 1000, 1e-9) << percent;
    }
}

struct StrengtheningCase {
    const char* name;
    double mixtureMl, mixturePercent, spiritPercent, targetPercent;
};

class Strengthenings : public ::testing::TestWithParam<StrengtheningCase> {};

// Blending the mixture with the spirit found gives the target strength and the
// volume said, to well under a millilitre.
TEST_P(Strengthenings, BlendToTheTarget) {
    const StrengtheningCase& c = GetParam();
    const Strengthening up =
        Strengthen(c.mixtureMl, c.mixturePercent, c.spiritPercent, c.targetPercent);
    ASSERT_TRUE(up.ok()) << c.name;
    EXPECT_GT(up.spiritMl, 0) << c.name;
    const Blend check = BlendOf(c.mixtureMl, c.mixturePercent, up.spiritMl, c.spiritPercent);
    ASSERT_TRUE(check.ok()) << c.name;
    EXPECT_NEAR(check.percent, c.targetPercent, 1e-9) << c.name;
    EXPECT_NEAR(check.volumeMl, up.resultMl, up.resultMl * 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Mixtures, Strengthenings,
    ::testing::Values(StrengtheningCase{"35 with 96 to 40", 1000, 35, 96, 40},
                      StrengtheningCase{"weaker spirit brings it down", 1000, 45, 30, 40},
                      StrengtheningCase{"water into ethanol", 250, 100, 0, 96.6},
                      StrengtheningCase{"target a hair below the spirit", 1000, 35, 96, 95.9},
                      StrengtheningCase{"tiny volume", 1e-6, 35, 96, 40},
                      StrengtheningCase{"10 000 litres and more", 2e7, 35.5, 96.6, 40.5}));

TEST(MixingFormula, TargetEqualToTheMixtureAddsNothing) {
    const Strengthening up = Strengthen(1000, 35, 96, 35);
    ASSERT_TRUE(up.ok());
    EXPECT_EQ(up.spiritMl, 0);
    EXPECT_EQ(up.resultMl, 1000);
}

struct MakingCase {
    const char* name;
    double drinkMl, spiritPercent, targetPercent;
};

class Makings : public ::testing::TestWithParam<MakingCase> {};

// The spirit and the water found, blended, make the volume at the strength
// asked for; inside its range FillBottle agrees.
TEST_P(Makings, BlendToTheDrink) {
    const MakingCase& c = GetParam();
    const Bottle made = MakeUp(c.drinkMl, c.spiritPercent, c.targetPercent);
    ASSERT_TRUE(made.ok()) << c.name;
    const Blend check = BlendOf(made.spiritMl, c.spiritPercent, made.waterMl, 0);
    ASSERT_TRUE(check.ok()) << c.name;
    EXPECT_NEAR(check.percent, c.targetPercent, 1e-9) << c.name;
    EXPECT_NEAR(check.volumeMl, c.drinkMl, c.drinkMl * 1e-12) << c.name;
    const Bottle bottle = FillBottle(c.drinkMl, c.spiritPercent, c.targetPercent);
    ASSERT_TRUE(bottle.ok()) << c.name;
    EXPECT_NEAR(bottle.spiritMl, made.spiritMl, made.spiritMl * 1e-12) << c.name;
    EXPECT_NEAR(bottle.waterMl, made.waterMl, made.waterMl * 1e-12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Mixtures, Makings,
                         ::testing::Values(MakingCase{"700 of 40 from 96", 700, 96, 40},
                                           MakingCase{"decimals", 500, 96.6, 38.5},
                                           MakingCase{"from pure ethanol", 1000, 100, 0.5},
                                           MakingCase{"tiny volume", 1e-6, 96, 40},
                                           MakingCase{"10 000 litres and more", 1.5e7, 96.6,
                                                      38.5}));

TEST(MixingFormula, MakingAtTheEdgesIsAllSpiritOrAllWater) {
    const Bottle allSpirit = MakeUp(700, 40, 40);
    ASSERT_TRUE(allSpirit.ok());
    EXPECT_EQ(allSpirit.spiritMl, 700);
    EXPECT_EQ(allSpirit.waterMl, 0);
    for (const double spirit : {0.0, 96.0}) {
        const Bottle allWater = MakeUp(700, spirit, 0);
        ASSERT_TRUE(allWater.ok()) << spirit;
        EXPECT_EQ(allWater.spiritMl, 0);
        EXPECT_NEAR(allWater.waterMl, 700, 1e-12);
    }
}

struct MixingRefusalCase {
    const char* name;
    Refusal (*compute)();
    Refusal expected;
};

class MixingRefusals : public ::testing::TestWithParam<MixingRefusalCase> {};

TEST_P(MixingRefusals, GiveNoFigure) {
    EXPECT_EQ(GetParam().compute(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Mixtures, MixingRefusals,
    ::testing::Values(
        MixingRefusalCase{"blend of -1 %", [] { return BlendOf(1, -1, 1, 40).refusal; },
                          Refusal::StrengthOutOfRange},
        MixingRefusalCase{"blend of 100.1 %", [] { return BlendOf(1, 96, 1, 100.1).refusal; },
                          Refusal::StrengthOutOfRange},
        MixingRefusalCase{"blend of 0 ml", [] { return BlendOf(0, 96, 1, 40).refusal; },
                          Refusal::VolumeNotPositive},
        MixingRefusalCase{"blend of -5 ml", [] { return BlendOf(1, 96, -5, 40).refusal; },
                          Refusal::VolumeNotPositive},
        MixingRefusalCase{"blend of NaN ml",
                          [] { return BlendOf(std::nan(""), 96, 1, 40).refusal; },
                          Refusal::VolumeNotPositive},
        MixingRefusalCase{"blend past a double",
                          [] { return BlendOf(1.7e308, 96, 1.7e308, 40).refusal; },
                          Refusal::ResultOutOfRange},
        MixingRefusalCase{"blend of infinite ml",
                          [] { return BlendOf(kInfinity, 96, 1, 40).refusal; },
                          Refusal::ResultOutOfRange},
        MixingRefusalCase{"target above both", [] { return Strengthen(1000, 35, 96, 97).refusal; },
                          Refusal::TargetNotBetween},
        MixingRefusalCase{"target below both", [] { return Strengthen(1000, 35, 96, 30).refusal; },
                          Refusal::TargetNotBetween},
        MixingRefusalCase{"target equal to the spirit",
                          [] { return Strengthen(1000, 35, 96, 96).refusal; },
                          Refusal::TargetNotBetween},
        MixingRefusalCase{"strengthen 0 ml", [] { return Strengthen(0, 35, 96, 40).refusal; },
                          Refusal::VolumeNotPositive},
        MixingRefusalCase{"strengthen to 101", [] { return Strengthen(1, 35, 96, 101).refusal; },
                          Refusal::StrengthOutOfRange},
        MixingRefusalCase{"water below zero", [] { return MakeUp(700, 40, 45).refusal; },
                          Refusal::SpiritTooWeak},
        MixingRefusalCase{"make from -3 %", [] { return MakeUp(700, -3, 0).refusal; },
                          Refusal::StrengthOutOfRange},
        MixingRefusalCase{"make -700 ml", [] { return MakeUp(-700, 96, 40).refusal; },
                          Refusal::VolumeNotPositive}));

// The page's routines, from the boxes' texts to the answer's text.
enum class Shows { Figure, Reason, Nothing };

// A shown text is a reason when the refusal table words one so in an answer,
// or when it names a box.
bool IsReason(const std::string& text) {
    if (text.starts_with("В поле «")) {
        return true;
    }
    for (const Refusal why :
         {Refusal::None, Refusal::StrengthOutOfRange, Refusal::TemperatureOutOfRange,
          Refusal::NotADilution, Refusal::VolumeNotPositive, Refusal::TargetNotBetween,
          Refusal::SpiritTooWeak, Refusal::ResultOutOfRange}) {
        if (text == calculators::RefusalText(why, calculators::ReasonPlace::Answer)) {
            return true;
        }
    }
    return false;
}

Shows WhatItShows(const Answer<>& answer) {
    if (answer.change != AnswerChange::Show) {
        return Shows::Nothing;
    }
    return IsReason(answer.text) ? Shows::Reason : Shows::Figure;
}

struct AnswerCase {
    const char* name;
    Answer<> (*answer)();
    Shows shows;
    const char* text;
};

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, SayWhatTheLabelShows) {
    const AnswerCase& c = GetParam();
    const Answer<> answer = c.answer();
    EXPECT_EQ(WhatItShows(answer), c.shows) << c.name;
    EXPECT_EQ(answer.change, c.shows == Shows::Nothing ? AnswerChange::Hide : AnswerChange::Show)
        << c.name;
    EXPECT_EQ(answer.text, c.text) << c.name;
    EXPECT_FALSE(answer.beep) << c.name;
}

using calculators::BlendAnswer;
using calculators::MakingAnswer;
using calculators::StrengtheningAnswer;
constexpr auto kFigure = Shows::Figure;
constexpr auto kReason = Shows::Reason;
constexpr auto kHidden = Shows::Nothing;

const char* const kTooLarge = "Ответ слишком велик: проверьте числа";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Figures, Answers,
    ::testing::Values(
        AnswerCase{"blend opening", [] { return BlendAnswer({"1000", "96", "1000", "40"}, ","); }, kFigure, "Выйдет 1976 мл крепостью 68,8°"},
        AnswerCase{"blend point", [] { return BlendAnswer({"0.5", "96", "0.25", "40"}, "."); }, kFigure, "Выйдет 1 мл крепостью 78.2°"},
        AnswerCase{"blend equal strengths", [] { return BlendAnswer({"700", "40", "300", "40"}, ","); }, kFigure, "Выйдет 1000 мл крепостью 40,0°"},
        AnswerCase{"blend 35 000 litres", [] { return BlendAnswer({"10000000", "96,6", "25000000", "38,5"}, ","); }, kFigure, "Выйдет 34631837 мл крепостью 55,7°"},
        AnswerCase{"blend of the largest volumes", [] { return BlendAnswer({"100000000", "96", "100000000", "40"}, ","); }, kFigure, "Выйдет 197587677 мл крепостью 68,8°"},
        AnswerCase{"blend blanks around", [] { return BlendAnswer({" 1000 ", "96", "1000", "\t40"}, ","); }, kFigure, "Выйдет 1976 мл крепостью 68,8°"},
        AnswerCase{"up opening", [] { return StrengtheningAnswer({"1000", "35", "96", "40"}, ","); }, kFigure, "Добавить 86 мл спирта, выйдет 1081 мл"},
        AnswerCase{"up target equal to the mixture", [] { return StrengtheningAnswer({"1000", "35", "96", "35"}, ","); }, kFigure, "Добавить 0 мл спирта, выйдет 1000 мл"},
        AnswerCase{"up with a weaker spirit", [] { return StrengtheningAnswer({"1000", "45", "30", "40"}, ","); }, kFigure, "Добавить 506 мл спирта, выйдет 1504 мл"},
        AnswerCase{"up 20 000 litres point", [] { return StrengtheningAnswer({"20000000", "35.5", "96.6", "40.5"}, "."); }, kFigure, "Добавить 1713175 мл спирта, выйдет 21617105 мл"},
        AnswerCase{"make opening", [] { return MakingAnswer({"700", "40", "96"}, ","); }, kFigure, "Взять 292 мл спирта и 429 мл воды"},
        AnswerCase{"make all spirit", [] { return MakingAnswer({"700", "96", "96"}, ","); }, kFigure, "Взять 700 мл спирта и 0 мл воды"},
        AnswerCase{"make all water", [] { return MakingAnswer({"700", "0", "96"}, ","); }, kFigure, "Взять 0 мл спирта и 700 мл воды"},
        AnswerCase{"make 15 000 litres point", [] { return MakingAnswer({"15000000", "38.5", "96.6"}, "."); }, kFigure, "Взять 5978261 мл спирта и 9460917 мл воды"},
        AnswerCase{"make a tiny volume", [] { return MakingAnswer({"0,001", "40", "96"}, ","); }, kFigure, "Взять 0 мл спирта и 0 мл воды"}));

INSTANTIATE_TEST_SUITE_P(
    Reasons, Answers,
    ::testing::Values(
        AnswerCase{"blend strength below 0", [] { return BlendAnswer({"1000", "-1", "1000", "40"}, ","); }, kReason, "В поле «крепость первого спирта» нужно число от 0 до 100°"},
        AnswerCase{"blend strength above 100", [] { return BlendAnswer({"1000", "96", "1000", "100,5"}, ","); }, kReason, "В поле «крепость второго спирта» нужно число от 0 до 100°"},
        AnswerCase{"blend strength past a double", [] { return BlendAnswer({"1000", "1e999", "1000", "40"}, ","); }, kReason, "В поле «крепость первого спирта» нужно число от 0 до 100°"},
        AnswerCase{"blend volume 0", [] { return BlendAnswer({"0", "96", "1000", "40"}, ","); }, kReason, "В поле «объём первого спирта» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"},
        AnswerCase{"blend volume negative", [] { return BlendAnswer({"1000", "96", "-1000", "40"}, ","); }, kReason, "В поле «объём второго спирта» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"},
        AnswerCase{"blend volume of 1e300", [] { return BlendAnswer({"1e300", "96", "1e300", "40"}, ","); }, kReason, "В поле «объём первого спирта» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"},
        AnswerCase{"blend volume past a double", [] { return BlendAnswer({"1e999", "96", "1000", "40"}, ","); }, kReason, "В поле «объём первого спирта» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"},
        AnswerCase{"up target a hair from the spirit's", [] { return StrengtheningAnswer({"100000000", "35", "96", "95,9999999999"}, ","); }, kReason, kTooLarge},
        AnswerCase{"up target above both", [] { return StrengtheningAnswer({"1000", "35", "96", "97"}, ","); }, kReason, "Нужная крепость должна лежать между двумя крепостями"},
        AnswerCase{"up target equal to the spirit", [] { return StrengtheningAnswer({"1000", "35", "96", "96"}, ","); }, kReason, "Нужная крепость должна лежать между двумя крепостями"},
        AnswerCase{"up volume 0", [] { return StrengtheningAnswer({"0", "35", "96", "40"}, ","); }, kReason, "В поле «объём смеси» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"},
        AnswerCase{"up spirit above 100", [] { return StrengtheningAnswer({"1000", "35", "196", "40"}, ","); }, kReason, "В поле «крепость добавляемого спирта» нужно число от 0 до 100°"},
        AnswerCase{"make water below zero", [] { return MakingAnswer({"700", "45", "40"}, ","); }, kReason, "Спирт слабее нужной крепости: воды меньше нуля"},
        AnswerCase{"make volume negative", [] { return MakingAnswer({"-700", "40", "96"}, ","); }, kReason, "В поле «объём напитка» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"},
        AnswerCase{"make target below 0", [] { return MakingAnswer({"700", "-0,5", "96"}, ","); }, kReason, "В поле «крепость напитка» нужно число от 0 до 100°"},
        AnswerCase{"blend letters", [] { return BlendAnswer({"1000", "9x", "1000", "40"}, ","); }, kReason, "В поле «крепость первого спирта» не число; пишите так: 5,5"},
        AnswerCase{"blend point under comma", [] { return BlendAnswer({"1000", "96", "1000", "40.5"}, ","); }, kReason, "В поле «крепость второго спирта» не число; пишите так: 5,5"},
        AnswerCase{"up comma under point", [] { return StrengtheningAnswer({"1000", "35,5", "96", "40"}, "."); }, kReason, "В поле «крепость смеси» не число; пишите так: 5.5"},
        AnswerCase{"up nan", [] { return StrengtheningAnswer({"nan", "35", "96", "40"}, ","); }, kReason, "В поле «объём смеси» не число; пишите так: 5,5"},
        AnswerCase{"make inf", [] { return MakingAnswer({"inf", "40", "96"}, ","); }, kReason, "В поле «объём напитка» не число; пишите так: 5,5"},
        AnswerCase{"make group separator", [] { return MakingAnswer({"1 000", "40", "96"}, ","); }, kReason, "В поле «объём напитка» не число; пишите так: 5,5"}));

INSTANTIATE_TEST_SUITE_P(
    Hidden, Answers,
    ::testing::Values(
        AnswerCase{"blend empty volume", [] { return BlendAnswer({"", "96", "1000", "40"}, ","); }, kHidden, ""},
        AnswerCase{"blend sign alone", [] { return BlendAnswer({"1000", "-", "1000", "40"}, ","); }, kHidden, ""},
        AnswerCase{"blend hides before a reason", [] { return BlendAnswer({"-5", "96", "", "40"}, ","); }, kHidden, ""},
        AnswerCase{"up blanks only", [] { return StrengtheningAnswer({"1000", "35", "96", "   "}, ","); }, kHidden, ""},
        AnswerCase{"make empty spirit", [] { return MakingAnswer({"700", "40", ""}, ","); }, kHidden, ""}));
// clang-format on

}  // namespace
