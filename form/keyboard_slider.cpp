#include "form/keyboard_slider.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace form {

KeyboardSlider::KeyboardSlider(QWidget* parent, const QString& name, const Twips& place)
    : QAbstractSlider(parent) {
    setObjectName(name);
    setOrientation(Qt::Horizontal);
    setGeometry(ToPixels(place));
    setFocusPolicy(Qt::StrongFocus);
    // The pointer reaches the scale under it as before.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QAbstractSlider::actionTriggered, this, &KeyboardSlider::keepToGrid);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int position) {
        if (!following_) {
            emit moved(position);
        }
    });
}

void KeyboardSlider::setReading(std::function<double(double)> readingAt) {
    readingAt_ = std::move(readingAt);
}

double KeyboardSlider::readingAt(double position) const {
    return readingAt_ ? readingAt_(position) : position;
}

void KeyboardSlider::setPosition(double position) {
    // Checked before the cast: a pointer far off the scale is only clamped.
    if (!std::isfinite(position)) {
        return;
    }
    const double clamped = std::clamp(position, double(minimum()), double(maximum()));
    following_ = true;
    setValue(static_cast<int>(std::lround(clamped)));
    following_ = false;
}

void KeyboardSlider::keepToGrid(int action) {
    // Called before the new position becomes the value: value() is where the
    // key was pressed, sliderPosition() where Qt's step alone would go.
    const int step = std::max(1, singleStep());
    const int from = value();
    const int steps = static_cast<int>(std::lround(double(from - minimum()) / step));
    const int onGrid = minimum() + steps * step;
    const int pageSteps = std::max(1, static_cast<int>(std::lround(double(pageStep()) / step)));
    int wanted = sliderPosition();
    switch (action) {
        case SliderSingleStepSub:
            wanted = onGrid < from ? onGrid : onGrid - step;
            break;
        case SliderSingleStepAdd:
            wanted = onGrid > from ? onGrid : onGrid + step;
            break;
        case SliderPageStepSub:
            wanted = onGrid - pageSteps * step;
            break;
        case SliderPageStepAdd:
            wanted = onGrid + pageSteps * step;
            break;
        default:
            return;
    }
    setSliderPosition(std::clamp(wanted, minimum(), maximum()));
}

void KeyboardSlider::sliderChange(SliderChange change) {
    QAbstractSlider::sliderChange(change);
    if (change == SliderValueChange) {
        // Qt tells the position; a screen reader wants the reading there.
        QAccessibleValueChangeEvent event(this, readingAt(value()));
        QAccessible::updateAccessibility(&event);
    }
}

void KeyboardSlider::keyPressEvent(QKeyEvent* event) {
    // Only the bare keys (or the keypad's) move the scale; with a modifier a
    // key is the window's.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        event->ignore();
        return;
    }
    QAbstractSlider::keyPressEvent(event);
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
