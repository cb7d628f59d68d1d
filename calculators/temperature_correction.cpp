#include "calculators/temperature_correction.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

const CorrectionBand& BandFor(double strength) {
    if (strength < 61) {
        return kBandBelow61;
    }
    if (strength <= 85) {
        return kBand61To85;
    }
    return kBandAbove85;
}

std::string Correction(std::string_view strengthText, std::string_view temperatureText,
                       std::string_view separator) {
    std::string caption;
    WithErrorTrap(
        [&] {
            const CorrectionBand& band = BandFor(NumFromText(strengthText, separator));
            const double temperature = NumFromText(temperatureText, separator);
            const double factor = Add(Mul(temperature, band.slope), band.base);
            const double corrected = Mul(factor, NumFromText(strengthText, separator));
            const double truncated = FixToInt(corrected);
            caption = "Крепость напитка - " + TextFromNum(truncated, separator) + "°";
            if (truncated > kHighestStrength) {
                caption = kImpossibleStrengthWarning;
            }
        },
        [&](ErrorNumber number) {
            if (number != ErrorNumber::None) {
                caption.clear();
            }
        });
    return caption;
}

}  // namespace calculators
