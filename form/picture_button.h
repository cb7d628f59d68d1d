#pragma once

#include "form/controls.h"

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

  signals:
    void activated();

  private:
    bool pressed_ = false;
};

}  // namespace form
