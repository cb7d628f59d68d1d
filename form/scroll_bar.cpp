#include "form/scroll_bar.h"

namespace form {

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const Twips& place)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);  // a stop in the keyboard order, moved with the arrows
    // QScrollBar inverts its keys and wheel by default, as for scrolling a view:
    // here Left lowers the value and Right raises it.
    setInvertedControls(false);
    setGeometry(ToPixels(place));
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!isSliderDown()) {
            emit changed();
        }
    });
    connect(this, &QScrollBar::sliderMoved, this, &ScrollBar::scrolled);
    connect(this, &QScrollBar::sliderReleased, this, &ScrollBar::changed);
}

}  // namespace form
