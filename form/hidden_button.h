#pragma once

#include <QString>
#include <QWidget>

#include "form/twips.h"

namespace form {

// A command button that is never shown and has no handlers.
QWidget* AddHiddenButton(QWidget* parent, const QString& name, const Twips& place,
                         const QString& caption);

}  // namespace form
