#include "form/label.h"

#include <QPainter>

namespace form {

Label::Label(QWidget* parent, const QString& name, const Twips& place, const QString& caption,
             const FontStyle& font, QColor textColor, Qt::Alignment alignment)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    setFont(MakeFont(font));
    if (textColor.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, textColor);
        setPalette(p);
    }
    setText(caption);
    setGeometry(ToPixels(place));
    // Moves over a label go on to the page and the tab control.
    setMouseTracking(true);
}

void Label::setNote(const QString& note) {
    // Both writes notify (the tooltip and the screen reader) even when nothing
    // changes, and the pages write the note at every keystroke.
    if (note == toolTip() && note == accessibleDescription()) {
        return;
    }
    setToolTip(note);
    setAccessibleDescription(note);
}

void Label::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    if (laidOutText_ != text() || laidOutFont_ != font() || laidOutWidth_ != area.width() ||
        laidOutAlignment_ != alignment() || laidOutWrap_ != wordWrap()) {
        laidOutText_ = text();
        laidOutFont_ = font();
        laidOutWidth_ = area.width();
        laidOutAlignment_ = alignment();
        laidOutWrap_ = wordWrap();
        laidOut_ = QStaticText(laidOutText_);
        laidOut_.setTextFormat(Qt::PlainText);
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        laidOut_.setTextOption(option);
        laidOut_.setTextWidth(area.width());
        laidOut_.prepare(QTransform(), font());
        rendered_ = QPixmap();
        paintsOfLayout_ = 0;
    }
    const QColor color = palette().color(QPalette::WindowText);
    QPainter painter(this);
    // A caption painted again unchanged (the scale under the moving slider) is
    // blitted from its rendering, only where it is exposed: drawing the glyphs
    // of a long line for a few pixels costs more than the rest of the frame.
    // A caption that changes at every paint is never rendered twice.
    if (++paintsOfLayout_ < 2) {
        painter.setFont(font());
        painter.setPen(color);
        painter.drawStaticText(area.topLeft(), laidOut_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio ||
        rendered_.size() != (QSizeF(size()) * ratio).toSize() || renderedColor_ != color) {
        rendered_ = QPixmap((QSizeF(size()) * ratio).toSize());
        rendered_.setDevicePixelRatio(ratio);
        rendered_.fill(Qt::transparent);
        QPainter onPixmap(&rendered_);
        onPixmap.setFont(font());
        onPixmap.setPen(color);
        onPixmap.drawStaticText(area.topLeft(), laidOut_);
        renderedColor_ = color;
    }
    painter.drawPixmap(0, 0, rendered_);
}

}  // namespace form
