#pragma once

#include <string>
#include <string_view>

#include "alcoholometry/alcoholometry.h"
#include "calculators/answer.h"

namespace calculators {

// How the routines word their answers: the figures with their units, and the
// reasons why a figure is missing. Every figure is written with the user's
// decimal separator, passed at each call.

// What a figure is counted in; each unit stands after its number as it reads
// in a sentence: "4,57 л", "500 мл", "40°", "13,3 %", "100 г", "2765 Вт",
// "7 мин", "1 ч"; a relative density has none: "1,0796".
enum class Unit { Millilitres, Litres, Degrees, Percent, Grams, Watts, Minutes, Hours, None };

// `value` rounded to `decimals` places (0 for a whole number) and written with
// all of them, then its unit.
[[nodiscard]] std::string Quantity(double value, int decimals, Unit unit,
                                   std::string_view separator);

// As Quantity, but a value of more than 15 whole digits in the general number
// format ("1,97587677305192E+300 мл"), so that a huge volume stays a short,
// readable figure.
[[nodiscard]] std::string ShortQuantity(double value, int decimals, Unit unit,
                                        std::string_view separator);

// A strength by volume, a Brix or a share to one decimal: "13,3 %".
[[nodiscard]] std::string Percent(double percent, std::string_view separator);

// Whole millilitres, the commonest figure: "292 мл".
[[nodiscard]] std::string Millilitres(double ml, std::string_view separator);

// A volume as a distiller reads it: below a litre in whole millilitres
// ("500 мл"), from a litre on in litres to two decimals ("4,57 л"), a huge one
// in the general number format.
[[nodiscard]] std::string Volume(double litres, std::string_view separator);

// `value` rounded half away from zero, as a user rounds, to a whole number of
// `unit` ("2765 Вт"); a huge one in the general number format.
[[nodiscard]] std::string Whole(double value, Unit unit, std::string_view separator);

// A time in whole minutes, rounded half away from zero: "55 мин", from an hour
// on "1 ч 7 мин". Past 15 digits of minutes only the whole hours are written.
[[nodiscard]] std::string Duration(double minutes, std::string_view separator);

// A box's own number said back, in the general number format: "40°", "40,5°".
[[nodiscard]] std::string GeneralQuantity(double value, Unit unit, std::string_view separator);

// Where a reason stands; each place words it its own way.
enum class ReasonPlace {
    Answer,       // a page's answer, which tells the user what to change
    ExactFigure,  // in place of the more exact figure: a note under an answer, a tooltip
    BottleNote,   // the short note beside a bottle line
};

// Why there is no figure, as it reads in `place`. A refusal that no routine
// meets in that place reads as the place's general reason.
[[nodiscard]] std::string_view RefusalText(alcoholometry::Refusal why, ReasonPlace place);

// Why a page's own formula gives no figure, where the alcoholometry has no
// refusal of its own for it. These stand in answers only.
enum class PageRefusal {
    StrengthOutsideZeroTo100,  // a strength not above 0, or above 100
    ShareOutsideZeroTo100,     // an efficiency or a share not above 0, or above 100
    ShareNegative,             // a share of the alcohol below 0
    HeadsAndTailsTooLarge,     // heads and tails together take 100 % or more
    DrinkStrongerThanHearts,   // the drink is to be stronger than the hearts it is made of
    SugarOrWaterNotPositive,   // sugar or water not above 0
    BrixBeforeOutOfRange,      // Brix before fermentation not above 0, or above 40
    BrixAfterOutOfRange,       // Brix after below 0, or not below the one before
    WortFactorOutOfRange,      // the wort correction factor outside 0,8 to 1,2
    GravityBeforeOutOfRange,   // gravity before outside 1,000 to 1,200
    GravityAfterOutOfRange,    // gravity after below 0,980, or not below the one before
    OutsideTheFit,             // the fitted formula gives no positive, finite strength
    StartBelowFreezing,        // heating from below 0 °C
    EndOutOfRange,             // heating to no more than the start, or above 100 °C
    PowerNotPositive,          // a heater's power not above 0
    MinutesNotPositive,        // a heating time not above 0
    PressureOutOfRange,        // a pressure outside 600 to 800 mm Hg
    NumberTooLarge,            // a number or a result beyond the range of a double
};

// The reason as it reads in an answer, its decimals written with `separator`.
[[nodiscard]] std::string RefusalText(PageRefusal why, std::string_view separator);

// Why a pot reading cannot be: «При 600 мм рт. ст. водно-спиртовая смесь
// кипит от 72,3 до 93,5 °C», the temperatures to a tenth of a degree.
[[nodiscard]] std::string NotBoilingText(double mmHg, double fromCelsius, double toCelsius,
                                         std::string_view separator);

// An answer that shows the reason instead of a figure.
[[nodiscard]] Answer<> ReasonAnswer(alcoholometry::Refusal why);
[[nodiscard]] Answer<> ReasonAnswer(PageRefusal why, std::string_view separator);

}  // namespace calculators
