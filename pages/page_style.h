#pragma once

#include <QColor>

#include "form/controls.h"

// What the calculator pages share in their look.
namespace page_style {

// The sentences with boxes in them, and the boxes themselves.
inline constexpr form::FontStyle kSentenceFont{"Arial", 12, true};
// The answer under the sentences.
inline constexpr form::FontStyle kAnswerFont{"Arial", 16.2, true};
// The grey of the boxes on the sweetening and regulator pages.
inline const QColor kBoxGrey(224, 224, 224);

}  // namespace page_style
