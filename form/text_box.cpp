#include "form/text_box.h"

#include <QKeyEvent>

namespace form {

TextBox::TextBox(QWidget* parent, const QString& name, const Twips& place, const FontStyle& font,
                 QColor textColor, QColor background, int maxLength)
    : QLineEdit(parent), place_(place) {
    setObjectName(name);
    setGeometry(ToPixels(place));
    setFont(MakeFont(font));
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    p.setColor(QPalette::Text, textColor);
    p.setColor(QPalette::Base, background);
    setPalette(p);
    if (maxLength > 0) {
        setMaxLength(maxLength);
    }
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::write(const QString& text) {
    const QString kept = text.left(maxLength());
    if (kept == this->text()) {
        emit changed();  // QLineEdit stays silent for an unchanged text
    } else {
        setText(kept);
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    const bool decimalKey = (event->modifiers() & Qt::KeypadModifier) &&
                            (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (decimalKey && keypadDecimal_ && !isReadOnly()) {
        // As typed: replaces a selection, keeps MaxLength and the undo history.
        insert(keypadDecimal_());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::moveLeftTo(double leftTwips) {
    place_.left = leftTwips;
    setGeometry(ToPixels(place_));
}

}  // namespace form
