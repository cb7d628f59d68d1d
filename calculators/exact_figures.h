#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculators/bottling.h"
#include "calculators/dilution.h"

namespace calculators {

// The exact figure by the international alcoholometric formula, written beside
// a page's own answer (the window shows it as the answer's tooltip). Volumes in
// whole millilitres, strengths to one decimal, the user's separator. A value
// outside the formula's range gives a sentence that says so and no figure; a
// text the page's own routine would refuse gives the empty text.

// For the dilution page's answer: the water to add and the drink at 20 °C.
[[nodiscard]] std::string DilutionExactFigure(const DilutionTexts& texts,
                                              std::string_view separator);

// For each bottle line: the spirit and the water that fill the bottle. The
// strengths are read as the bottling routine reads them.
[[nodiscard]] BottleLines BottlingExactFigures(std::string_view beforeText,
                                               std::string_view afterText,
                                               std::string_view separator);

// For the temperature page's answer: the true strength at 20 °C.
[[nodiscard]] std::string CorrectionExactFigure(std::string_view strengthText,
                                                std::string_view temperatureText,
                                                std::string_view separator);

// The same figures as the notes the window shows in sight beside the answers:
// the dilution's names the contraction of the mixture, the bottle lines' are
// short enough to stand beside their lines. Same ranges and refusals as above.
[[nodiscard]] std::string DilutionExactNote(const DilutionTexts& texts, std::string_view separator);
[[nodiscard]] std::array<std::string, kBottleCount> BottlingExactNotes(std::string_view beforeText,
                                                                       std::string_view afterText,
                                                                       std::string_view separator);
[[nodiscard]] std::string CorrectionExactNote(std::string_view strengthText,
                                              std::string_view temperatureText,
                                              std::string_view separator);

}  // namespace calculators
