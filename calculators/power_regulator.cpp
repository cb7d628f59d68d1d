#include "calculators/power_regulator.h"

#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "numeric/error_trap.h"

namespace calculators {

using namespace numeric;

Answer<> RegulatorReading(std::string_view ratedPowerText, std::string_view wantedPowerText,
                          std::string_view separator) {
    const auto reading =
        EmptyOnError<std::optional<std::string>>([&]() -> std::optional<std::string> {
            const Checked resistance =
                Pow(Checked(kMainsVolts), 2) / NumFromText(ratedPowerText, separator);
            const Checked product = resistance * NumFromText(wantedPowerText, separator);
            return TextFromNum(Pow(product, 0.5).value(), separator);
        });
    return reading ? Answer<>::Shown(*reading) : Answer<>::Kept();
}

std::optional<std::int16_t> ScrollMaxFor(std::string_view ratedPowerText,
                                         std::string_view separator) {
    // Nothing, and the maximum stays as it was, on any error.
    return EmptyOnError<std::optional<std::int16_t>>([&]() -> std::optional<std::int16_t> {
        if (ValFromText(ratedPowerText) == 0) {
            return std::nullopt;
        }
        const std::int16_t rounded = RoundToInt16(ratedPowerText, separator);
        // A scroll bar from 0 to a negative power would offer negative wanted powers.
        if (rounded > 0) {
            return rounded;
        }
        return std::nullopt;
    });
}

}  // namespace calculators
