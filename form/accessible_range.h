#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace form {

// The scale's keyboard slider, whose value is the reading at its position;
// nothing for a class of another kind.
QAccessibleInterface* RangeInterface(const QString& className, QWidget* widget);

}  // namespace form
