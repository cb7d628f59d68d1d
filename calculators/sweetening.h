#pragma once

#include <string>
#include <string_view>

namespace calculators {

// Juice sweetening: the syrup volume and the sugar in it that bring a juice to a
// must of a wanted volume and sugar content.

struct SweeteningTexts {
    std::string juiceMl;       // txtJuiceVol
    std::string juicePercent;  // txtJuicePerc
    std::string mustMl;        // txtMashVol
    std::string mustPercent;   // txtMashPerc
};

enum class SweeteningAction {
    HideAndBeep,  // an input is missing, zero or unusable
    Keep,         // less sugar or less volume than the juice has: nothing changes
    Show,
};

struct SweeteningOutcome {
    SweeteningAction action = SweeteningAction::Keep;
    std::string answer;  // set with Show
};

[[nodiscard]] SweeteningOutcome Sweeten(const SweeteningTexts& texts, std::string_view separator);

}  // namespace calculators
