#pragma once

#include <string>
#include <utility>

namespace calculators {

// What one run of a page's routine does to its answer.
enum class AnswerChange {
    Show,  // write `text` and show it (an empty text leaves the answer blank)
    Hide,  // hide the answer
    Keep,  // leave the answer as it stands
};

// The result of every page's routine: what becomes of the answer, its text
// (a sentence, or a whole table), and whether the routine beeps.
template <class Text = std::string>
struct Answer {
    AnswerChange change = AnswerChange::Keep;
    Text text{};
    bool beep = false;

    [[nodiscard]] static Answer Shown(Text shown) { return {AnswerChange::Show, std::move(shown)}; }
    [[nodiscard]] static Answer Hidden(bool beep = false) { return {AnswerChange::Hide, {}, beep}; }
    [[nodiscard]] static Answer Kept() { return {}; }
};

// The answers of a block when a box or a formula refuses: the reason (or a
// hidden answer while a box is being typed) stands in the block's first
// answer, the struct's first member, and every other answer hides.
template <class Answers>
[[nodiscard]] Answers ReasonInFirst(Answer<> reason) {
    return Answers{std::move(reason)};
}

}  // namespace calculators
