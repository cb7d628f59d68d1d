#include "calculators/power_regulator.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"

namespace calculators {

using namespace numeric;

std::optional<std::string> RegulatorReading(std::string_view ratedPowerText,
                                            std::string_view wantedPowerText,
                                            std::string_view separator) {
    try {
        const double resistance = Div(Pow(kMainsVolts, 2), NumFromText(ratedPowerText, separator));
        const double product = Mul(resistance, NumFromText(wantedPowerText, separator));
        return TextFromNum(Pow(product, 0.5), separator);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::optional<std::int16_t> ScrollMaxFor(std::string_view ratedPowerText,
                                         std::string_view separator) {
    try {
        if (ValFromText(ratedPowerText) == 0) {
            return std::nullopt;
        }
        const std::int16_t max = RoundToInt16(ratedPowerText, separator);
        // A scroll bar from 0 to a negative power would offer negative wanted powers.
        if (max <= 0) {
            return std::nullopt;
        }
        return max;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

}  // namespace calculators
