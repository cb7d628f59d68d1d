#include "calculators/wording.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

using namespace calculators;
using alcoholometry::Refusal;

namespace {

struct QuantityCase {
    const char* name;
    std::string (*write)(double, int, Unit, std::string_view);
    double value;
    int decimals;
    Unit unit;
    const char* separator;
    const char* text;
};

class Quantities : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(Quantities, AreWrittenWithTheirUnit) {
    const QuantityCase& c = GetParam();
    EXPECT_EQ(c.write(c.value, c.decimals, c.unit, c.separator), c.text) << c.name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Figures, Quantities,
    ::testing::Values(
        QuantityCase{"litres to two decimals", Quantity, 4.567, 2, Unit::Litres, ",", "4,57 л"},
        QuantityCase{"whole millilitres", Quantity, 499.6, 0, Unit::Millilitres, ",", "500 мл"},
        QuantityCase{"percent to one decimal with a point", Quantity, 13.33, 1, Unit::Percent, ".", "13.3 %"},
        QuantityCase{"whole degrees", Quantity, 40, 0, Unit::Degrees, ",", "40°"},
        QuantityCase{"no sign on a rounded zero", Quantity, -0.04, 1, Unit::Percent, ",", "0,0 %"},
        QuantityCase{"all digits of a huge volume", Quantity, 1e16, 0, Unit::Millilitres, ",", "10000000000000000 мл"},
        QuantityCase{"a strength by volume", Quantity, 13.33, 1, Unit::PercentByVolume, ",", "13,3 % об."},
        QuantityCase{"kilograms", Quantity, 6, 0, Unit::Kilograms, ",", "6 кг"},
        QuantityCase{"degrees Celsius", Quantity, 20, 0, Unit::Celsius, ",", "20 °C"},
        QuantityCase{"grams", Quantity, 100, 0, Unit::Grams, ",", "100 г"},
        QuantityCase{"watts", Quantity, 2765, 0, Unit::Watts, ",", "2765 Вт"},
        QuantityCase{"minutes", Quantity, 55, 0, Unit::Minutes, ",", "55 мин"},
        QuantityCase{"hours", Quantity, 1, 0, Unit::Hours, ",", "1 ч"},
        QuantityCase{"a gravity has no unit", Quantity, 1.07957, 4, Unit::None, ",", "1,0796"},
        QuantityCase{"a gravity with a point", Quantity, 1.01137, 4, Unit::None, ".", "1.0114"}));
// clang-format on

struct FigureCase {
    const char* name;
    std::string (*write)();
    const char* text;
};

class Figures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figures, ReadAsADistillerReadsThem) {
    EXPECT_EQ(GetParam().write(), GetParam().text) << GetParam().name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Volumes, Figures,
    ::testing::Values(
        FigureCase{"half a litre in millilitres", [] { return Volume(0.5, ","); }, "500 мл"},
        FigureCase{"a drop rounds to 0 ml", [] { return Volume(1e-9, ","); }, "0 мл"},
        FigureCase{"just under a litre stays in millilitres", [] { return Volume(0.9994, ","); }, "999 мл"},
        FigureCase{"what rounds to 1000 ml is a litre", [] { return Volume(0.9996, ","); }, "1,00 л"},
        FigureCase{"litres to two decimals", [] { return Volume(4.5714, ","); }, "4,57 л"},
        FigureCase{"litres with a point", [] { return Volume(23.1, "."); }, "23.10 л"},
        FigureCase{"the largest volume that is written", [] { return Volume(999999999999999, ","); }, "999999999999999,00 л"}));

INSTANTIATE_TEST_SUITE_P(
    WholeNumbers, Figures,
    ::testing::Values(
        FigureCase{"watts", [] { return Whole(2765.3, Unit::Watts, ","); }, "2765 Вт"},
        FigureCase{"a half rounds up", [] { return Whole(2.5, Unit::Grams, ","); }, "3 г"},
        FigureCase{"and a half below it too", [] { return Whole(0.5, Unit::Grams, ","); }, "1 г"},
        FigureCase{"many watts in digits", [] { return Whole(69128472222.2, Unit::Watts, ","); }, "69128472222 Вт"}));

INSTANTIATE_TEST_SUITE_P(
    Durations, Figures,
    ::testing::Values(
        FigureCase{"minutes", [] { return Duration(55.3, ","); }, "55 мин"},
        FigureCase{"under half a minute", [] { return Duration(0.4, ","); }, "0 мин"},
        FigureCase{"a half minute rounds up", [] { return Duration(4.5, ","); }, "5 мин"},
        FigureCase{"to a whole hour", [] { return Duration(59.5, ","); }, "1 ч 0 мин"},
        FigureCase{"hours and minutes", [] { return Duration(67, ","); }, "1 ч 7 мин"},
        FigureCase{"a day", [] { return Duration(1439.6, ","); }, "24 ч 0 мин"},
        FigureCase{"the last minutes that are written", [] { return Duration(999999999999999, ","); }, "16666666666666 ч 39 мин"}));

INSTANTIATE_TEST_SUITE_P(
    Strengths, Figures,
    ::testing::Values(
        FigureCase{"a strength by volume", [] { return StrengthByVolume(9.46, ","); }, "9,5 % об."},
        FigureCase{"a Brix", [] { return Percent(20, "."); }, "20.0 %"}));

INSTANTIATE_TEST_SUITE_P(
    BoxNumbers, Figures,
    ::testing::Values(
        FigureCase{"a whole strength", [] { return GeneralQuantity(40, Unit::Degrees, ","); }, "40°"},
        FigureCase{"a strength with decimals", [] { return GeneralQuantity(40.55, Unit::Degrees, ","); }, "40,55°"},
        FigureCase{"with a point", [] { return GeneralQuantity(40.5, Unit::Degrees, "."); }, "40.5°"}));
// clang-format on

// The pages' one overflow rule: past 15 whole digits, or not finite, a figure
// is not written.
TEST(Figures, AreWritableUpTo15WholeDigits) {
    EXPECT_TRUE(Writable({0, -1, 999999999999999.9, -999999999999999}));
    EXPECT_FALSE(Writable({1, 1e15}));
    EXPECT_FALSE(Writable({-1e15}));
    EXPECT_FALSE(Writable({std::numeric_limits<double>::infinity()}));
    EXPECT_FALSE(Writable({std::numeric_limits<double>::quiet_NaN()}));
}

// A warning is decided on the figure as shown: 24,96 shows as 25,0.
TEST(Figures, ShownToOneDecimalAsWritten) {
    EXPECT_EQ(ShownToOneDecimal(24.96), 25.0);
    EXPECT_EQ(ShownToOneDecimal(25.04), 25.0);
    EXPECT_GT(ShownToOneDecimal(25.06), 25.0);
}

struct BoxReasonCase {
    const char* name;
    std::string text;
    const char* expected;
};

class BoxReasons : public ::testing::TestWithParam<BoxReasonCase> {};

// A box's reason names it, and a number past its range gives the range in the
// user's separator, its long bounds in groups of three.
TEST_P(BoxReasons, NameTheBox) {
    EXPECT_EQ(GetParam().text, GetParam().expected) << GetParam().name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Reasons, BoxReasons,
    ::testing::Values(
        BoxReasonCase{"no number, comma", NotANumberText("крепость тела", ","), "В поле «крепость тела» не число; пишите так: 5,5"},
        BoxReasonCase{"no number, point", NotANumberText("объём сырца", "."), "В поле «объём сырца» не число; пишите так: 5.5"},
        BoxReasonCase{"above the lowest", OutOfRangeText("объём сырца", 0, 100000, Unit::Litres, true, ","), "В поле «объём сырца» нужно число больше 0 и не больше 100\u00a0000 л"},
        BoxReasonCase{"from the lowest", OutOfRangeText("КПД", 1, 100, Unit::Percent, false, ","), "В поле «КПД» нужно число от 1 до 100 %"},
        BoxReasonCase{"decimals in the separator", OutOfRangeText("поправка на сусло", 0.8, 1.2, Unit::None, false, "."), "В поле «поправка на сусло» нужно число от 0.8 до 1.2"},
        BoxReasonCase{"four digits stay together", OutOfRangeText("время нагрева", 1, 10000, Unit::Minutes, false, ","), "В поле «время нагрева» нужно число от 1 до 10\u00a0000 мин"},
        BoxReasonCase{"millions in three groups", OutOfRangeText("объём смеси", 0, 100000000, Unit::Millilitres, true, ","), "В поле «объём смеси» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"}));
// clang-format on

constexpr Refusal kRefusals[] = {
    Refusal::None,          Refusal::StrengthOutOfRange, Refusal::TemperatureOutOfRange,
    Refusal::NotADilution,  Refusal::VolumeNotPositive,  Refusal::TargetNotBetween,
    Refusal::SpiritTooWeak, Refusal::ResultOutOfRange,
};
constexpr ReasonPlace kPlaces[] = {
    ReasonPlace::Answer,
    ReasonPlace::ExactFigure,
    ReasonPlace::BottleNote,
};

// Whatever a formula refuses for, no place is left with an empty reason.
TEST(Reasons, EveryPlaceHasOneForEveryRefusal) {
    for (const ReasonPlace place : kPlaces) {
        for (const Refusal why : kRefusals) {
            EXPECT_FALSE(RefusalText(why, place).empty())
                << "place " << static_cast<int>(place) << ", refusal " << static_cast<int>(why);
        }
    }
}

// A refusal a place has no words of its own for reads as the place's general
// reason, never as another refusal's particular one.
TEST(Reasons, FallBackOnThePlacesGeneralReason) {
    EXPECT_EQ(RefusalText(Refusal::TemperatureOutOfRange, ReasonPlace::Answer),
              "Такую смесь не рассчитать");
    EXPECT_EQ(RefusalText(Refusal::TemperatureOutOfRange, ReasonPlace::BottleNote),
              "точнее: нет в таблицах");
    EXPECT_EQ(RefusalText(Refusal::VolumeNotPositive, ReasonPlace::ExactFigure),
              RefusalText(Refusal::StrengthOutOfRange, ReasonPlace::ExactFigure));
    EXPECT_NE(RefusalText(Refusal::TemperatureOutOfRange, ReasonPlace::ExactFigure),
              RefusalText(Refusal::StrengthOutOfRange, ReasonPlace::ExactFigure));
}

constexpr PageRefusal kPageRefusals[] = {
    PageRefusal::HeadsAndTailsTooLarge, PageRefusal::DrinkStrongerThanHearts,
    PageRefusal::SugarDoesNotDissolve,  PageRefusal::BrixAfterNotBelow,
    PageRefusal::GravityAfterTooLow,    PageRefusal::GravityAfterNotBelow,
    PageRefusal::OutsideTheFit,         PageRefusal::EndNotAboveStart,
};

// Each page reason says its own thing: none is empty, none stands for two
// refusals, none reads as one of the alcoholometry's.
TEST(Reasons, EveryPageReasonIsItsOwn) {
    std::set<std::string> seen;
    for (const Refusal why : kRefusals) {
        seen.insert(std::string(RefusalText(why, ReasonPlace::Answer)));
    }
    for (const PageRefusal why : kPageRefusals) {
        const std::string text = RefusalText(why, ",");
        EXPECT_FALSE(text.empty()) << static_cast<int>(why);
        EXPECT_TRUE(seen.insert(text).second) << text;
    }
}

// A decimal in a reason is written with the user's separator; a comma between
// words stays a comma.
TEST(Reasons, WriteTheirDecimalsWithTheSeparator) {
    EXPECT_EQ(NotBoilingText(600, 72.32, 93.48, ","),
              "При 600 мм рт. ст. водно-спиртовая смесь кипит от 72,3 до 93,5 °C");
    EXPECT_EQ(NotBoilingText(745.5, 77.6, 99.5, "."),
              "При 745.5 мм рт. ст. водно-спиртовая смесь кипит от 77.6 до 99.5 °C");
    EXPECT_EQ(RefusalText(PageRefusal::GravityAfterTooLow, "\u066B"),
              "По этим показаниям плотность после брожения ниже 0\u066B980: такой браги не "
              "бывает, проверьте показания");
    const Answer<> answer = ReasonAnswer(PageRefusal::SugarDoesNotDissolve, ".");
    EXPECT_EQ(answer.change, AnswerChange::Show);
    EXPECT_EQ(answer.text,
              "Столько сахара в этой воде не растворится: не больше 2 кг сахара на 1 л воды");
}

}  // namespace
