#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace form {

// Pictures, picture buttons, decoration and the announcer: controls with a
// role, a name and at most a press action; nothing for a class of another kind.
QAccessibleInterface* SimpleInterface(const QString& className, QWidget* widget);

}  // namespace form
