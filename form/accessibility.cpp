#include "form/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>

#include "form/accessible_range.h"
#include "form/accessible_simple.h"
#include "form/accessible_tabs.h"
#include "form/accessible_text.h"

namespace form {

namespace {

// Orca keeps the states it first reads of an object, and Qt tells of a widget
// shown later only that it is "showing", never that it is visible: whatever
// Orca met while hidden (a page, an answer, a button) would stay invisible to
// its flat review. A widget shown anew gets a fresh interface, a new object on
// the bus that a screen reader reads afresh.
class FreshWhenShown : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType() &&
            QAccessible::isActive()) {
            if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched)) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(shown));
            }
        }
        return false;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // A window built on a plain widget is a frame named by its title.
    if (className == QLatin1String("QWidget") && widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    for (auto* kind : {TabsInterface, TextInterface, SimpleInterface, RangeInterface}) {
        if (QAccessibleInterface* found = kind(className, widget)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->installEventFilter(new FreshWhenShown(app));
        }
        return true;
    }();
    (void)installed;
}

}  // namespace form
