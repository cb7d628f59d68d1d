#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "alcoholometry/alcoholometry.h"
#include "calculators/answer.h"

namespace calculators {

// How the routines word their answers: the figures with their units, and the
// reasons why a figure is missing. Every figure is written with the user's
// decimal separator, passed at each call.

// What a figure is counted in; each unit stands after its number as it reads
// in a sentence: "4,57 л", "500 мл", "40°", "13,3 %", "13,3 % об.", "100 г",
// "6 кг", "2765 Вт", "7 мин", "1 ч", "20 °C", "3,1 л/ч"; a relative density has none:
// "1,0796".
enum class Unit {
    Millilitres,
    Litres,
    Degrees,
    Percent,
    PercentByVolume,
    Grams,
    Kilograms,
    Watts,
    Minutes,
    Hours,
    Celsius,
    MmHg,
    LitresPerHour,
    None,
};

// `value` rounded to `decimals` places (0 for a whole number) and written with
// all of them, then its unit.
[[nodiscard]] std::string Quantity(double value, int decimals, Unit unit,
                                   std::string_view separator);

// The pages' one rule for a figure too large to write: one that is not finite
// or has more than 15 whole digits is never written (neither in the exponent
// form nor with digits a double does not hold); the answer shows
// Refusal::ResultOutOfRange's reason instead. True when every figure can be
// written.
[[nodiscard]] bool Writable(std::initializer_list<double> figures);

// A Brix or a share to one decimal: "13,3 %".
[[nodiscard]] std::string Percent(double percent, std::string_view separator);

// A strength by volume to one decimal, told from a Brix: "13,3 % об.".
[[nodiscard]] std::string StrengthByVolume(double percent, std::string_view separator);

// `value` as the shown figure of Percent or StrengthByVolume is: rounded to
// one decimal, so that a warning about it agrees with what the user reads.
[[nodiscard]] double ShownToOneDecimal(double value);

// Whole millilitres, the commonest figure: "292 мл".
[[nodiscard]] std::string Millilitres(double ml, std::string_view separator);

// A volume as a distiller reads it: below a litre in whole millilitres
// ("500 мл"), from a litre on in litres to two decimals ("4,57 л").
[[nodiscard]] std::string Volume(double litres, std::string_view separator);

// `value` rounded half away from zero, as a user rounds, to a whole number of
// `unit` ("2765 Вт").
[[nodiscard]] std::string Whole(double value, Unit unit, std::string_view separator);

// A time in whole minutes, rounded half away from zero: "55 мин", from an hour
// on "1 ч 7 мин". The minutes are Writable.
[[nodiscard]] std::string Duration(double minutes, std::string_view separator);

// A box's own number said back, in the general number format: "40°", "40,5°"
// (a box's range keeps it from the exponent form).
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
    HeadsAndTailsTooLarge,    // heads and tails together take 100 % or more
    DrinkStrongerThanHearts,  // the drink is to be stronger than the hearts it is made of
    SugarDoesNotDissolve,     // more sugar than the water dissolves
    BrixAfterNotBelow,        // Brix after not below the one before
    GravityAfterTooLow,       // the fit's gravity after fermentation below a wash's
    GravityAfterNotBelow,     // gravity after not below the one before
    OutsideTheFit,            // the fitted formula gives no positive, finite strength
    EndNotAboveStart,         // heating to no more than the start
    StopNotBelowStart,        // a pot still's stop strength not below its first drops'
    AtAzeotrope,              // a pot of the azeotrope's strength or stronger
};

// The reason as it reads in an answer, its decimals written with `separator`.
[[nodiscard]] std::string RefusalText(PageRefusal why, std::string_view separator);

// Why a pot reading cannot be: «При 600 мм рт. ст. водно-спиртовая смесь
// кипит от 72,3 до 93,5 °C», the temperatures to a tenth of a degree.
[[nodiscard]] std::string NotBoilingText(double mmHg, double fromCelsius, double toCelsius,
                                         std::string_view separator);

// Why a box gives no figure, naming the box as a sentence says it: its text
// is no number («В поле «крепость тела» не число; пишите так: 5,5»), or its
// number lies past its range («В поле «объём сырца» нужно число больше 0 и не
// больше 100 000 л»).
[[nodiscard]] std::string NotANumberText(std::string_view boxName, std::string_view separator);
[[nodiscard]] std::string OutOfRangeText(std::string_view boxName, double lowest, double highest,
                                         Unit unit, bool aboveLowest, std::string_view separator);

// An answer that shows the reason instead of a figure.
[[nodiscard]] Answer<> ReasonAnswer(alcoholometry::Refusal why);
[[nodiscard]] Answer<> ReasonAnswer(PageRefusal why, std::string_view separator);

}  // namespace calculators
