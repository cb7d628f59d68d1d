#include "calculators/wording.h"

#include <gtest/gtest.h>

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
        QuantityCase{"short: 15 digits stay digits", ShortQuantity, 999999999999999, 0, Unit::Millilitres, ",", "999999999999999 мл"},
        QuantityCase{"short: 16 digits in the exponent form", ShortQuantity, 1e15, 0, Unit::Millilitres, ",", "1E+15 мл"},
        QuantityCase{"short: the exponent form with the separator", ShortQuantity, 1.5e300, 0, Unit::Millilitres, ",", "1,5E+300 мл"},
        QuantityCase{"short: a huge negative value too", ShortQuantity, -2e15, 0, Unit::Litres, ",", "-2E+15 л"},
        QuantityCase{"short: decimals below the bound", ShortQuantity, 4.567, 2, Unit::Litres, ",", "4,57 л"}));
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

}  // namespace
