#include "calculators/sweetening.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

Answer<> SweeteningAnswer(const SweeteningTexts& texts, std::string_view separator) {
    Answer<> outcome;
    WithErrorTrap(
        [&] {
            // All four are read before the test, as a user reading the boxes would.
            const bool juiceMlZero = ValFromText(texts.juiceMl) == 0;
            const bool juicePercentZero = ValFromText(texts.juicePercent) == 0;
            const bool mustMlZero = ValFromText(texts.mustMl) == 0;
            const bool mustPercentZero = ValFromText(texts.mustPercent) == 0;
            if (juiceMlZero || juicePercentZero || mustMlZero || mustPercentZero) {
                outcome = Answer<>::Hidden(true);
                return;
            }
            const double juicePercent = NumFromText(texts.juicePercent, separator);
            const Checked juiceSugar =
                Checked(NumFromText(texts.juiceMl, separator)) * juicePercent * 0.01;
            const double mustPercent = NumFromText(texts.mustPercent, separator);
            const Checked mustSugar =
                Checked(NumFromText(texts.mustMl, separator)) * mustPercent * 0.01;
            const double sugar = (mustSugar - juiceSugar).value();
            if (sugar < 0) {
                return;
            }
            const double mustMl = NumFromText(texts.mustMl, separator);
            const double syrup = (Checked(mustMl) - NumFromText(texts.juiceMl, separator)).value();
            if (syrup < 0) {
                return;
            }
            outcome =
                Answer<>::Shown("Добавить " + TextFromNum(syrup, separator) + " мл сиропа с " +
                                TextFromNum(sugar, separator) + " гр. сахара.");
        },
        [&](ErrorNumber number) {
            // An input that passed the zero test but is still no usable number,
            // or an amount beyond the range of a double: nothing has changed on
            // the page yet, and the user learns it as from the zero test.
            if (number != ErrorNumber::None) {
                outcome = Answer<>::Hidden(true);
            }
        });
    return outcome;
}

}  // namespace calculators
