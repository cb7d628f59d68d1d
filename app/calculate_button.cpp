#include "app/calculate_button.h"

#include <utility>

CalculateButton::CalculateButton(QWidget* parent, const QString& name, const form::Twips& place,
                                 QString source)
    : form::Picture(parent, name, place, std::move(source)) {
    setCursor(Qt::PointingHandCursor);
    connect(this, &Picture::mouseDown, this, [this] {
        if (pressed_) {
            return;
        }
        pressed_ = true;
        setTop(top() + kPressOffsetTwips);
        setLeft(left() + kPressOffsetTwips);
    });
    connect(this, &Picture::mouseUp, this, [this] {
        if (!pressed_) {
            return;
        }
        pressed_ = false;
        setTop(top() - kPressOffsetTwips);
        setLeft(left() - kPressOffsetTwips);
    });
    connect(this, &Picture::clicked, this, &CalculateButton::activated);
}
