#include "calculators/dilution.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

Answer<> DilutionAnswer(const DilutionTexts& texts, std::string_view separator,
                        DilutionFields& fields) {
    Answer<> outcome;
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
            const Checked drink = Checked(ml) * spiritStrength * 0.01 / (Checked(target) * 0.01);
            fields.drinkMl = RoundToInt16(drink.value());
            const double mlAgain = NumFromText(texts.spiritMl, separator);
            fields.waterMl = RoundToInt16((Checked(fields.drinkMl) - mlAgain).value());
            outcome.text = "Выход - " + TextFromInt(fields.drinkMl) + " мл " +
                           texts.targetStrength + "° напитка (добавить " +
                           TextFromInt(fields.waterMl) + " мл воды)";
            outcome.change = AnswerChange::Show;
        },
        [&](ErrorNumber number) {
            if (number == ErrorNumber::TypeMismatch) {
                outcome.change = AnswerChange::Hide;
            } else if (number != ErrorNumber::None) {
                outcome.change = AnswerChange::Keep;
                outcome.text.clear();
            }
        });
    return outcome;
}

}  // namespace calculators
