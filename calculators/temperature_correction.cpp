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

Answer<> CorrectionAnswer(std::string_view strengthText, std::string_view temperatureText,
                          std::string_view separator) {
    return Answer<>::Shown(EmptyOnError<std::string>([&]() -> std::string {
        const CorrectionBand& band = BandFor(NumFromText(strengthText, separator));
        const double temperature = NumFromText(temperatureText, separator);
        const Checked factor = temperature * Checked(band.slope) + band.base;
        // The reading is read again for the product.
        const Checked corrected = factor * NumFromText(strengthText, separator);
        const double truncated = FixToInt(corrected.value());
        std::string sentence = "Крепость напитка - " + TextFromNum(truncated, separator) + "°";
        if (truncated > kHighestStrength) {
            sentence = kImpossibleStrengthWarning;
        }
        return sentence;
    }));
}

}  // namespace calculators
