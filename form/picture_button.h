#pragma once

#include <QLineEdit>

#include "form/picture.h"
#include "form/twips.h"

#include <initializer_list>

namespace form {

// A picture used as a push button: pressed with any mouse button it moves 15
// twips down and right, the release moves it back, and a left-button release
// over it then reports activated(). A release undoes only a press it applied, so
// a fast double-click or a stray release never leaves it shifted.
class PictureButton : public Picture {
    Q_OBJECT
  public:
    static constexpr float kPressOffsetTwips = 15;

    PictureButton(QWidget* parent, const QString& name, const Twips& place, QString source);

    // What a left click does, without the pointer: the screen reader's press
    // action, and Return in a box of the same page.
    void press() { emit activated(); }
    // Return in any of `boxes` presses this button, as a dialog's default button.
    void pressOnReturnIn(std::initializer_list<QLineEdit*> boxes);

  signals:
    void activated();

  private:
    bool pressed_ = false;
};

}  // namespace form
