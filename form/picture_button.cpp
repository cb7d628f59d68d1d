#include "form/picture_button.h"

#include <utility>

namespace form {

PictureButton::PictureButton(QWidget* parent, const QString& name, const Twips& place,
                             QString source)
    : Picture(parent, name, place, std::move(source)) {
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
    connect(this, &Picture::clicked, this, &PictureButton::activated);
}

void PictureButton::pressOnReturnIn(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        connect(box, &QLineEdit::returnPressed, this, &PictureButton::press);
    }
}

}  // namespace form
