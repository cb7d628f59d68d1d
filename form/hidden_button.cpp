#include "form/hidden_button.h"

#include <QPushButton>

#include "form/style.h"

namespace form {

QWidget* AddHiddenButton(QWidget* parent, const QString& name, const Twips& place,
                         const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(ToPixels(place));
    button->setFont(MakeFont({"Arial", 12, true}));
    button->hide();
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace form
