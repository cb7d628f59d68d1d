#include "calculators/sweetening.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

SweeteningOutcome Sweeten(const SweeteningTexts& texts, std::string_view separator) {
    SweeteningOutcome outcome;
    WithErrorTrap(
        [&] {
            // All four are read before the test, as a user reading the boxes would.
            const bool juiceMlZero = ValFromText(texts.juiceMl) == 0;
            const bool juicePercentZero = ValFromText(texts.juicePercent) == 0;
            const bool mustMlZero = ValFromText(texts.mustMl) == 0;
            const bool mustPercentZero = ValFromText(texts.mustPercent) == 0;
            if (juiceMlZero || juicePercentZero || mustMlZero || mustPercentZero) {
                outcome.action = SweeteningAction::HideAndBeep;
                return;
            }
            const double juicePercent = NumFromText(texts.juicePercent, separator);
            const double juiceSugar =
                Mul(Mul(NumFromText(texts.juiceMl, separator), juicePercent), 0.01);
            const double mustPercent = NumFromText(texts.mustPercent, separator);
            const double mustSugar =
                Mul(Mul(NumFromText(texts.mustMl, separator), mustPercent), 0.01);
            const double sugar = Sub(mustSugar, juiceSugar);
            if (sugar < 0) {
                return;
            }
            const double mustMl = NumFromText(texts.mustMl, separator);
            const double syrup = Sub(mustMl, NumFromText(texts.juiceMl, separator));
            if (syrup < 0) {
                return;
            }
            outcome.answer = "Добавить " + TextFromNum(syrup, separator) + " мл сиропа с " +
                             TextFromNum(sugar, separator) + " гр. сахара.";
            outcome.action = SweeteningAction::Show;
        },
        [&](ErrorNumber number) {
            // An input that passed the zero test but is still no usable number,
            // or an amount beyond the range of a double: nothing has changed on
            // the page yet, and the user learns it as from the zero test.
            if (number != ErrorNumber::None) {
                outcome.action = SweeteningAction::HideAndBeep;
                outcome.answer.clear();
            }
        });
    return outcome;
}

}  // namespace calculators
