#include "calculators/reading.h"

#include <limits>

#include "numeric/conversions.h"
#include "numeric/errors.h"

namespace calculators {

std::optional<double> ReadBox(std::string_view text, std::string_view separator) {
    try {
        return numeric::NumFromText(text, separator);
    } catch (const numeric::CalcError& error) {
        if (error.number() != numeric::ErrorNumber::Overflow) {
            return std::nullopt;
        }
    }
    const std::size_t first = text.find_first_not_of(" \t");
    const bool negative = first != std::string_view::npos && text[first] == '-';
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    return negative ? -kInfinity : kInfinity;
}

}  // namespace calculators
