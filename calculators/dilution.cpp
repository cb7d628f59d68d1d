#include "calculators/dilution.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

DilutionOutcome Calc(const DilutionTexts& texts, std::string_view separator,
                     DilutionFields& fields) {
    DilutionOutcome outcome;
    WithErrorTrap(
        [&] {
            const double spiritStrength = NumFromText(texts.spiritStrength, separator);
            const double target = NumFromText(texts.targetStrength, separator);
            if (!(target < spiritStrength)) {
                outcome.change = AnswerChange::Hide;
                return;
            }
            // Both hundredths stay as written: the rounding of 0.01 is part of the answer.
            const double ml = NumFromText(texts.spiritMl, separator);
            const double drink = Div(Mul(Mul(ml, spiritStrength), 0.01), Mul(target, 0.01));
            fields.drinkMl = RoundToInt16(drink);
            const double mlAgain = NumFromText(texts.spiritMl, separator);
            fields.waterMl = RoundToInt16(Sub(fields.drinkMl, mlAgain));
            outcome.sentence = "Выход - " + TextFromInt(fields.drinkMl) + " мл " +
                               texts.targetStrength + "° напитка (добавить " +
                               TextFromInt(fields.waterMl) + " мл воды)";
            outcome.change = AnswerChange::Show;
        },
        [&](ErrorNumber number) {
            if (number == ErrorNumber::TypeMismatch) {
                outcome.change = AnswerChange::Hide;
            } else if (number != ErrorNumber::None) {
                outcome.change = AnswerChange::Keep;
                outcome.sentence.clear();
            }
        });
    return outcome;
}

}  // namespace calculators
