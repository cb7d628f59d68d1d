#include "calculators/power_regulator.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

std::optional<std::string> RegulatorReading(std::string_view ratedPowerText,
                                            std::string_view wantedPowerText,
                                            std::string_view separator) {
    std::optional<std::string> reading;
    WithErrorTrap(
        [&] {
            const double resistance =
                Div(Pow(kMainsVolts, 2), NumFromText(ratedPowerText, separator));
            const double product = Mul(resistance, NumFromText(wantedPowerText, separator));
            reading = TextFromNum(Pow(product, 0.5), separator);
        },
        [&](ErrorNumber number) {
            if (number != ErrorNumber::None) {
                reading.reset();  // the last reading stays
            }
        });
    return reading;
}

std::optional<std::int16_t> ScrollMaxFor(std::string_view ratedPowerText,
                                         std::string_view separator) {
    std::optional<std::int16_t> max;
    WithErrorTrap(
        [&] {
            if (ValFromText(ratedPowerText) == 0) {
                return;
            }
            const std::int16_t rounded = RoundToInt16(ratedPowerText, separator);
            // A scroll bar from 0 to a negative power would offer negative wanted powers.
            if (rounded > 0) {
                max = rounded;
            }
        },
        [&](ErrorNumber number) {
            if (number != ErrorNumber::None) {
                max.reset();  // Max stays as it was
            }
        });
    return max;
}

}  // namespace calculators
