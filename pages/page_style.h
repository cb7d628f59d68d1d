#pragma once

#include <QColor>
#include <QLabel>

#include "form/label.h"
#include "form/style.h"
#include "form/twips.h"

// What the calculator pages share in their look.
namespace page_style {

// The sentences with boxes in them, and the boxes themselves.
inline constexpr form::FontStyle kSentenceFont{"Arial", 12, true};
// The answer under the sentences.
inline constexpr form::FontStyle kAnswerFont{"Arial", 16.2, true};
// The grey of the boxes on the sweetening and regulator pages.
inline const QColor kBoxGrey(224, 224, 224);

// The exact figure's note beside an answer: the pages' family, smaller and
// lighter than the answer. Also the tooltips' font.
inline constexpr form::FontStyle kNoteFont{"Arial", 9, false};
// Quiet, yet 5.5:1 against the pages' grey of 240 (4.5:1 is the least that
// reads as body text).
inline const QColor kNoteGrey(96, 96, 96);

// A note label at a fixed place, in one line of plain text. A bare QLabel, not
// a form::Label: its text changes with every keystroke, and drawing it
// directly costs less than laying it out again for a kept layout. The pointer
// passes through it to the answer under it, whose tooltip tells the same.
inline QLabel* MakeNote(QWidget* page, const QString& name, const form::Twips& place,
                        Qt::Alignment alignment) {
    auto* note = new QLabel(page);
    note->setObjectName(name);
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(alignment | Qt::AlignTop);
    note->setFont(form::MakeFont(kNoteFont));
    QPalette colours = note->palette();
    colours.setColor(QPalette::WindowText, kNoteGrey);
    note->setPalette(colours);
    note->setGeometry(form::ToPixels(place));
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->hide();
    return note;
}

// Shows the note with its text, or hides it where there is none; changes
// nothing when both stay as they are.
inline void ShowNote(QLabel* note, const QString& text) {
    note->setText(text);
    note->setVisible(!text.isEmpty());
}

}  // namespace page_style
