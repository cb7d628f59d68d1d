#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "calculators/answer.h"
#include "calculators/wording.h"

namespace calculators {

// A box's number as every page with answers that follow the typing reads it,
// strictly with the user's decimal separator; nothing when it holds none. A
// number beyond the range of a double reads as an infinity of its sign, which
// the formula then refuses with its reason, never with a figure.
[[nodiscard]] std::optional<double> ReadBox(std::string_view text, std::string_view separator);

// The numbers of several boxes, in the order given, read as above; nothing
// when any of them holds none. For a block without named boxes (the boiling).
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

// What a box of a page is, declared once beside its formula: its name as a
// sentence says it («крепость тела», «объём сырца») and the range a real
// figure lies in. The lowest value is allowed unless `aboveLowest` (a volume
// above 0); the highest always is.
struct BoxRange {
    std::string_view name;
    double lowest = 0;
    double highest = 0;
    Unit unit = Unit::None;
    bool aboveLowest = false;

    [[nodiscard]] constexpr bool holds(double value) const {
        return (aboveLowest ? value > lowest : value >= lowest) && value <= highest;
    }
};

// A box's text and what it is.
struct Box {
    std::string_view text;
    const BoxRange& range;
};

// The numbers of a block's boxes, or what to show instead of its answers.
template <std::size_t N>
struct BoxNumbers {
    std::array<double, N> numbers{};
    // Unset when every box holds a number within its range. Otherwise a
    // hidden answer while a box is empty or holds a sign alone (a number
    // still being typed), or the reason that names the first box that is no
    // number, else the first one past its range.
    std::optional<Answer<>> instead;
};

// Reads `boxes` in order into `numbers` (as long as `boxes`) and says what
// stands instead of the answers, as BoxNumbers::instead.
[[nodiscard]] std::optional<Answer<>> ReadInto(std::span<const Box> boxes,
                                               std::span<double> numbers,
                                               std::string_view separator);

template <std::size_t N>
[[nodiscard]] BoxNumbers<N> ReadBoxes(const Box (&boxes)[N], std::string_view separator) {
    BoxNumbers<N> read;
    read.instead = ReadInto(boxes, read.numbers, separator);
    return read;
}

}  // namespace calculators
