#pragma once

#include <string>
#include <string_view>

#include "alcoholometry/alcoholometry.h"

namespace calculators {

// How the routines word their answers: the figures with their units, and the
// reasons why a figure is missing. Every figure is written with the user's
// decimal separator, passed at each call.

// What a figure is counted in; each unit stands after its number as it reads
// in a sentence: "4,57 л", "500 мл", "40°", "13,3 %".
enum class Unit { Millilitres, Litres, Degrees, Percent };

// `value` rounded to `decimals` places (0 for a whole number) and written with
// all of them, then its unit.
[[nodiscard]] std::string Quantity(double value, int decimals, Unit unit,
                                   std::string_view separator);

// As Quantity, but a value of more than 15 whole digits in the general number
// format ("1,97587677305192E+300 мл"), so that a huge volume stays a short,
// readable figure.
[[nodiscard]] std::string ShortQuantity(double value, int decimals, Unit unit,
                                        std::string_view separator);

// Whole millilitres, the commonest figure: "292 мл".
[[nodiscard]] std::string Millilitres(double ml, std::string_view separator);

// Where a reason stands; each place words it its own way.
enum class ReasonPlace {
    Answer,       // a page's answer, which tells the user what to change
    ExactFigure,  // in place of the more exact figure: a note under an answer, a tooltip
    BottleNote,   // the short note beside a bottle line
};

// Why there is no figure, as it reads in `place`. A refusal that no routine
// meets in that place reads as the place's general reason.
[[nodiscard]] std::string_view RefusalText(alcoholometry::Refusal why, ReasonPlace place);

}  // namespace calculators
