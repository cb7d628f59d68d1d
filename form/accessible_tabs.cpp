#include "form/accessible_tabs.h"

#include <QAccessibleWidget>

#include "form/tab_control.h"

namespace form {

namespace {

TabControl* ControlOf(const QWidget* headerOrPage) {
    return qobject_cast<TabControl*>(headerOrPage->parentWidget());
}

// The tab control: a page tab list whose children are its tabs.
class TabControlInterface : public QAccessibleWidget {
  public:
    explicit TabControlInterface(TabControl* control)
        : QAccessibleWidget(control, QAccessible::PageTabList) {}

    [[nodiscard]] TabControl* control() const { return static_cast<TabControl*>(widget()); }
    int childCount() const override { return control()->count(); }
    QAccessibleInterface* child(int index) const override {
        return QAccessible::queryAccessibleInterface(control()->header(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() != nullptr
                   ? control()->indexOf(qobject_cast<const QWidget*>(child->object()))
                   : -1;
    }
};

// A tab: selectable, selected while its page is shown, pressed to show it. Its
// page is its one child while the page is shown; a hidden page is in no tree.
// Orca keeps the states it first reads of an object, and Qt reports a page
// shown later only as "showing": a page Orca met while hidden would stay "not
// visible" to its flat review.
class TabHeaderInterface : public QAccessibleWidget {
  public:
    explicit TabHeaderInterface(TabHeader* header)
        : QAccessibleWidget(header, QAccessible::PageTab) {}

    [[nodiscard]] TabHeader* header() const { return static_cast<TabHeader*>(widget()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return header()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = header()->isChecked();
        // Only the shown page's header is a keyboard stop.
        s.focusable = (header()->focusPolicy() & Qt::TabFocus) != 0;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            header()->click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    [[nodiscard]] TabPage* shownPage() const {
        const TabControl* control = ControlOf(header());
        if (control == nullptr) {
            return nullptr;
        }
        const int index = control->indexOf(header());
        return index == control->currentIndex() ? control->page(index) : nullptr;
    }
    int childCount() const override { return shownPage() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        TabPage* const page = shownPage();
        return index == 0 && page != nullptr ? QAccessible::queryAccessibleInterface(page)
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleInterface* page = this->child(0);
        return page != nullptr && child != nullptr && child->object() == page->object() ? 0 : -1;
    }
};

// A page: a panel named by its tab's caption, found under its tab.
class TabPageInterface : public QAccessibleWidget {
  public:
    explicit TabPageInterface(TabPage* page) : QAccessibleWidget(page, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override {
        const TabControl* control = ControlOf(widget());
        if (t == QAccessible::Name && control != nullptr) {
            return control->header(control->indexOf(widget()))->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        const TabControl* control = ControlOf(widget());
        if (control == nullptr) {
            return QAccessibleWidget::parent();
        }
        return QAccessible::queryAccessibleInterface(control->header(control->indexOf(widget())));
    }
};

}  // namespace

QAccessibleInterface* TabsInterface(const QString& className, QWidget* widget) {
    if (className == QLatin1String("form::TabControl")) {
        return new TabControlInterface(static_cast<TabControl*>(widget));
    }
    if (className == QLatin1String("form::TabHeader")) {
        return new TabHeaderInterface(static_cast<TabHeader*>(widget));
    }
    if (className == QLatin1String("form::TabPage")) {
        return new TabPageInterface(static_cast<TabPage*>(widget));
    }
    return nullptr;
}

}  // namespace form
