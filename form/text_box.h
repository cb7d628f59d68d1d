#pragma once

#include <QColor>
#include <QLineEdit>

#include <functional>
#include <utility>

#include "form/style.h"
#include "form/twips.h"

namespace form {

// The characters of a sentence's caption that a box stands on, as the
// sentence geometry placed it (see sentence_geometry.h); no sentence by default.
struct SentenceSpan {
    const QWidget* sentence = nullptr;
    int start = 0;
    int length = 0;
};

// A text box whose change event fires on every edit and on every write from
// code, also when the written text equals the one already there.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(QWidget* parent, const QString& name, const Twips& place, const FontStyle& font,
            QColor textColor, QColor background, int maxLength = 0);

    // A write from code: keeps the first MaxLength characters, raises changed().
    void write(const QString& text);
    [[nodiscard]] const Twips& place() const { return place_; }
    void moveLeftTo(double leftTwips);

    // The decimal key of the numeric keypad types `separator()` (read at each
    // press), whatever the keyboard layout puts on it; without one it types
    // what the layout says.
    void setKeypadDecimal(std::function<QString()> separator) {
        keypadDecimal_ = std::move(separator);
    }

    // Where the box stands in its sentence, for a screen reader reading the sentence.
    void setSentenceSpan(const SentenceSpan& span) { span_ = span; }
    [[nodiscard]] const SentenceSpan& sentenceSpan() const { return span_; }

  signals:
    void changed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Twips place_;
    SentenceSpan span_;
    std::function<QString()> keypadDecimal_;
};

}  // namespace form
