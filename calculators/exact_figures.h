#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculators/bottling.h"
#include "calculators/dilution.h"

namespace calculators {

// The more exact figure by the international alcoholometric formula, with the
// contraction of the mixture, written beside a page's own familiar answer (the
// window shows it as the answer's tooltip). It says that it is the more exact
// one and, where there is pouring to do, how to pour by it. Volumes in whole
// millilitres, strengths to one decimal, the user's separator. A value outside
// the formula's range gives a sentence that says so and no figure; a text the
// page's own routine would refuse gives the empty text.

// For the dilution page's answer: the water to add and the mark to fill up to.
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
// the dilution's and the temperature's say what their tooltips say; the bottle
// lines' are short enough to stand beside their lines, under one heading that
// names the formula. Same ranges and refusals as above.
[[nodiscard]] std::string DilutionExactNote(const DilutionTexts& texts, std::string_view separator);
[[nodiscard]] std::array<std::string, kBottleCount> BottlingExactNotes(std::string_view beforeText,
                                                                       std::string_view afterText,
                                                                       std::string_view separator);
[[nodiscard]] std::string CorrectionExactNote(std::string_view strengthText,
                                              std::string_view temperatureText,
                                              std::string_view separator);

// The heading over the bottle lines' notes, shown while any of them is.
inline constexpr std::string_view kBottlingNotesHeading = "по OIML R 22, с учётом сжатия";

}  // namespace calculators
