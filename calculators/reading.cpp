#include "calculators/reading.h"

#include <limits>

#include "numeric/conversions.h"
#include "numeric/errors.h"

namespace calculators {

namespace {

// A box the user has emptied, or in which a number is begun with its sign.
bool IsBegun(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return true;
    }
    const std::size_t last = text.find_last_not_of(" \t");
    return first == last && (text[first] == '-' || text[first] == '+');
}

}  // namespace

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

std::optional<Answer<>> ReadInto(std::span<const Box> boxes, std::span<double> numbers,
                                 std::string_view separator) {
    bool begun = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (IsBegun(boxes[i].text)) {
            begun = true;
            continue;
        }
        const std::optional<double> number = ReadBox(boxes[i].text, separator);
        if (!number) {
            return Answer<>::Shown(NotANumberText(boxes[i].range.name, separator));
        }
        numbers[i] = *number;
    }
    if (begun) {
        return Answer<>::Hidden();
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].range.holds(numbers[i])) {
            const BoxRange& range = boxes[i].range;
            return Answer<>::Shown(OutOfRangeText(range.name, range.lowest, range.highest,
                                                  range.unit, range.aboveLowest, separator));
        }
    }
    return std::nullopt;
}

}  // namespace calculators
