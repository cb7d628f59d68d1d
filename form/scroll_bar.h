#pragma once

#include <QScrollBar>

#include "form/twips.h"

namespace form {

// A horizontal scroll bar: changed() after its value has changed (not while the
// thumb is dragged), scrolled() while the thumb is dragged.
class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    ScrollBar(QWidget* parent, const QString& name, const Twips& place);

  signals:
    void changed();
    void scrolled();
};

}  // namespace form
