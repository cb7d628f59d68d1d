#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

namespace form {

// The tab control, its tabs and its pages; nothing for a class of another kind.
QAccessibleInterface* TabsInterface(const QString& className, QWidget* widget);

}  // namespace form
