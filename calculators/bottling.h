#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calculators/answer.h"

namespace calculators {

// Bottling: spirit and water for thirteen bottle sizes at a wanted strength.

struct BottleRow {
    std::int16_t volumeMl;
    const char* labelName;  // object name of the row's label
    const char* nameText;   // how the row's line begins
};

inline constexpr std::size_t kBottleCount = 13;

inline constexpr std::array<BottleRow, kBottleCount> kBottles{{
    {100, "lbl100", "МЕРЗАВЧИК (100 мл): "},
    {250, "lbl250", "ЧЕКУШКА (250 мл): "},
    {330, "lbl330", "ЧЕБУРАШКА (330 мл): "},
    {500, "lbl500", "ПОЛЛИТРА (500 мл): "},
    {600, "lbl600", "ВИСКАРЬ МАЛЫЙ (600 мл): "},
    {650, "lbl650", "ВИСКАРЬ БОЛЬШОЙ (650 мл): "},
    {700, "lbl700", "ФУГАС (700 мл): "},
    {750, "lbl750", "БОМБА (750 мл): "},
    {800, "lbl800", "ОГНЕТУШИТЕЛЬ (800 мл): "},
    {1000, "lbl1000", "ЛИТР (1000 мл): "},
    {1250, "lbl1250", "СТОЛИЧНАЯ (1250 мл): "},
    {1750, "lbl1750", "СМИРНОВСКАЯ (1750 мл): "},
    {2500, "lbl2500", "ЧЕТВЕРТЬ (2500 мл): "},
}};

// One text per bottle line, the empty text where a line is off.
using BottleLines = std::array<std::string, kBottleCount>;

// One run of the page's routine: always shows its lines, and beeps after a full
// table. The texts are read leniently, so no input is rejected; a spirit
// strength of 0 with a negative bottling strength divides by zero and leaves
// every line empty.
[[nodiscard]] Answer<BottleLines> BottlingTable(std::string_view beforeText,
                                                std::string_view afterText,
                                                std::string_view separator);

}  // namespace calculators
