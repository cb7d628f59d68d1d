#include "calculators/mash_yield.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

std::string ACFruit(std::string_view volumeText, std::string_view sugarText,
                    std::string_view separator) {
    std::string caption;  // emptied first; written only as the last step
    WithErrorTrap(
        [&] {
            double sugar = NumFromText(sugarText, separator);
            double volume = NumFromText(volumeText, separator);
            const double maximal = Mul(Mul(Mul(volume, sugar), kPercent), kMaximalYieldMl);
            sugar = NumFromText(sugarText, separator);
            volume = NumFromText(volumeText, separator);
            const double satisfactory =
                Mul(Mul(Mul(volume, sugar), kPercent), kSatisfactoryYieldMl);
            caption = "Выход ''абсолютного спирта'' - " +
                      TextFromNum(FixToInt(maximal), separator) + " мл (максимально), и " +
                      TextFromNum(FixToInt(satisfactory), separator) + " мл (удовлетворительно).";
        },
        [&](ErrorNumber number) {
            if (number != ErrorNumber::None) {
                caption.clear();
            }
        });
    return caption;
}

}  // namespace calculators
