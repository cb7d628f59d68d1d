#include "form/keyboard_slider.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace form {

KeyboardSlider::KeyboardSlider(QWidget* parent, const QString& name, const Twips& place)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(ToPixels(place));
    setFocusPolicy(Qt::StrongFocus);
    // The pointer reaches the scale under it as before.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeyboardSlider::setScale(double first, double last, double step, double page) {
    first_ = first;
    last_ = std::max(first, last);
    step_ = step > 0 ? step : 1;
    page_ = page > 0 ? page : step_;
    position_ = std::clamp(position_, first_, last_);
}

void KeyboardSlider::setReading(std::function<double(double)> readingAt) {
    readingAt_ = std::move(readingAt);
}

double KeyboardSlider::readingAt(double position) const {
    return readingAt_ ? readingAt_(position) : position;
}

void KeyboardSlider::setPosition(double position) {
    if (!std::isfinite(position)) {
        return;
    }
    position = std::clamp(position, first_, last_);
    if (position == position_) {
        return;
    }
    position_ = position;
    QAccessibleValueChangeEvent event(this, readingAt(position_));
    QAccessible::updateAccessibility(&event);
}

std::optional<double> KeyboardSlider::positionFor(int key) const {
    // Steps count from the first position, so keys land on the same grid
    // wherever the pointer left the slider.
    const double steps = std::round((position_ - first_) / step_);
    const double onGrid = first_ + steps * step_;
    const double pageSteps = std::max(1.0, std::round(page_ / step_));
    double wanted = position_;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Down:
            wanted = onGrid < position_ ? onGrid : onGrid - step_;
            break;
        case Qt::Key_Right:
        case Qt::Key_Up:
            wanted = onGrid > position_ ? onGrid : onGrid + step_;
            break;
        case Qt::Key_PageDown:
            wanted = onGrid - pageSteps * step_;
            break;
        case Qt::Key_PageUp:
            wanted = onGrid + pageSteps * step_;
            break;
        case Qt::Key_Home:
            return first_;
        case Qt::Key_End:
            return last_;
        default:
            return std::nullopt;
    }
    return std::clamp(wanted, first_, last_);
}

void KeyboardSlider::keyPressEvent(QKeyEvent* event) {
    const std::optional<double> wanted = positionFor(event->key());
    if (!wanted || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit moved(*wanted);
}

void KeyboardSlider::paintEvent(QPaintEvent*) {
    if (!hasFocus()) {
        return;
    }
    // A frame only: the scale under it stays as it is drawn.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace form
