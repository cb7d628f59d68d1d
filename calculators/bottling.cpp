#include "calculators/bottling.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

BottlingOutcome Butyl(std::string_view beforeText, std::string_view afterText,
                      std::string_view separator) {
    BottlingOutcome outcome;  // starts with every line off
    WithErrorTrap(
        [&] {
            const double before = ValFromText(beforeText);
            const double after = ValFromText(afterText);
            if (!(after < before)) {
                return;
            }
            for (std::size_t row = 0; row < kBottleCount; ++row) {
                const double volume = kBottles[row].volumeMl;
                // Water is cut toward zero; the cut fraction goes to the spirit.
                const double water = FixToInt(Div(Mul(volume, Sub(before, after)), before));
                const double spirit = Sub(volume, water);
                outcome.lines[row] = std::string(kBottles[row].nameText) +
                                     TextFromNum(spirit, separator) + " мл спирта + " +
                                     TextFromNum(water, separator) + " мл воды";
            }
            outcome.beep = true;
        },
        [&](ErrorNumber number) {
            if (number == ErrorNumber::DivisionByZero || number == ErrorNumber::TypeMismatch) {
                outcome.lines = {};
            }
        });
    return outcome;
}

}  // namespace calculators
