#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace form {

// Labels and text boxes as text, a sentence read with its boxes' values;
// nothing for a class of another kind.
QAccessibleInterface* TextInterface(const QString& className, QWidget* widget);

}  // namespace form
