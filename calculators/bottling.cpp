#include "calculators/bottling.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

Answer<BottleLines> BottlingTable(std::string_view beforeText, std::string_view afterText,
                                  std::string_view separator) {
    // Every line off, unless a full table is written below.
    Answer<BottleLines> outcome = Answer<BottleLines>::Shown({});
    WithErrorTrap(
        [&] {
            const double before = ValFromText(beforeText);
            const double after = ValFromText(afterText);
            if (!(after < before)) {
                return;
            }
            for (std::size_t row = 0; row < kBottleCount; ++row) {
                const Checked volume = kBottles[row].volumeMl;
                // Water is cut toward zero; the cut fraction goes to the spirit.
                const double water =
                    FixToInt((volume * (Checked(before) - after) / before).value());
                const double spirit = (volume - water).value();
                outcome.text[row] = std::string(kBottles[row].nameText) +
                                    TextFromNum(spirit, separator) + " мл спирта + " +
                                    TextFromNum(water, separator) + " мл воды";
            }
            outcome.beep = true;
        },
        [&](ErrorNumber number) {
            // The lenient reads raise no type mismatch; only a division by
            // zero empties the lines.
            if (number == ErrorNumber::DivisionByZero) {
                outcome.text = {};
            }
        });
    return outcome;
}

}  // namespace calculators
