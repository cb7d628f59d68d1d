#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace calculators {

// A box's number as every page with answers that follow the typing reads it,
// strictly with the user's decimal separator; nothing when it holds none. A
// number beyond the range of a double reads as an infinity of its sign, which
// the formula then refuses with its reason, never with a figure.
[[nodiscard]] std::optional<double> ReadBox(std::string_view text, std::string_view separator);

// A strength, a share or an efficiency a formula may divide by: above 0 and
// at most 100.
[[nodiscard]] constexpr bool IsPercentAboveZero(double value) {
    return value > 0 && value <= 100;
}

// The numbers of several boxes, in the order given, read as above; nothing
// when any of them holds none.
template <class... Texts>
[[nodiscard]] std::optional<std::array<double, sizeof...(Texts)>> ReadBoxes(
    std::string_view separator, const Texts&... texts) {
    const std::array<std::optional<double>, sizeof...(Texts)> read{ReadBox(texts, separator)...};
    std::array<double, sizeof...(Texts)> numbers{};
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (!read[i]) {
            return std::nullopt;
        }
        numbers[i] = *read[i];
    }
    return numbers;
}

}  // namespace calculators
