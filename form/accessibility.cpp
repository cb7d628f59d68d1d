#include "form/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include "form/controls.h"
#include "form/picture_button.h"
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
// page is its one child.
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
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        const TabControl* control = ControlOf(header());
        return index == 0 && control != nullptr ? QAccessible::queryAccessibleInterface(
                                                      control->page(control->indexOf(header())))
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

// A picture used as a push button: pressing it does what a left click does.
class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<PictureButton*>(widget())->press();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A picture that is only looked at.
class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}
};

// A label: static text whose name and text are its caption while it is shown.
// A hidden answer keeps its last caption on screen's behalf; it is not read.
class LabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LabelInterface(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString caption() const {
        const auto* label = static_cast<const Label*>(widget());
        return label->isHidden() ? QString() : label->text();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return caption();
        }
        if (t == QAccessible::Description && caption().isEmpty()) {
            return {};
        }
        return QAccessibleWidget::text(t);
    }

    // The text interface, read-only, with no selection and no caret.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = caption();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(caption().size()); }
    QRect characterRect(int offset) const override {
        const QString all = caption();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        const QFontMetrics metrics(widget()->font());
        const QPoint origin = widget()->mapToGlobal(QPoint(0, 0));
        const int x = metrics.horizontalAdvance(all.left(offset));
        return {origin.x() + x, origin.y(), metrics.horizontalAdvance(all.at(offset)),
                metrics.height()};
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = offset;
        *end = offset;
        return {};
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
    // The engraved lines of a scale.
    if (className == QLatin1String("form::Line")) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    if (className == QLatin1String("form::TabControl")) {
        return new TabControlInterface(static_cast<TabControl*>(widget));
    }
    if (className == QLatin1String("form::TabHeader")) {
        return new TabHeaderInterface(static_cast<TabHeader*>(widget));
    }
    if (className == QLatin1String("form::TabPage")) {
        return new TabPageInterface(static_cast<TabPage*>(widget));
    }
    if (className == QLatin1String("form::PictureButton")) {
        return new PictureButtonInterface(static_cast<PictureButton*>(widget));
    }
    if (className == QLatin1String("form::Picture")) {
        return new PictureInterface(static_cast<Picture*>(widget));
    }
    if (className == QLatin1String("form::Label")) {
        return new LabelInterface(static_cast<Label*>(widget));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace form
