#include "calculators/mash_yield.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

Answer<> MashYieldAnswer(std::string_view volumeText, std::string_view sugarText,
                         std::string_view separator) {
    // The answer is emptied first and written only as the last step.
    return Answer<>::Shown(EmptyOnError<std::string>([&] {
        double sugar = NumFromText(sugarText, separator);
        double volume = NumFromText(volumeText, separator);
        const Checked maximal = Checked(volume) * sugar * kPercent * kMaximalYieldMl;
        // Both boxes are read again for the second figure.
        sugar = NumFromText(sugarText, separator);
        volume = NumFromText(volumeText, separator);
        const Checked satisfactory = Checked(volume) * sugar * kPercent * kSatisfactoryYieldMl;
        return "Выход ''абсолютного спирта'' - " +
               TextFromNum(FixToInt(maximal.value()), separator) + " мл (максимально), и " +
               TextFromNum(FixToInt(satisfactory.value()), separator) + " мл (удовлетворительно).";
    }));
}

}  // namespace calculators
