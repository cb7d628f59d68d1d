#include "form/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <vector>

#include "form/announcer.h"
#include "form/controls.h"
#include "form/keyboard_slider.h"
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

// A picture that is only looked at. One with no name is decoration (a tile's
// background, the scale's slider): a screen reader skips it.
class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty()) {
            s.invisible = true;
        }
        return s;
    }
};

// Decoration drawn for the eye only (the lines of a scale): never read.
class DecorationInterface : public QAccessibleWidget {
  public:
    explicit DecorationInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Separator) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// Text as a screen reader gets it, with the place on screen of each character.
struct ReadText {
    QString text;
    std::vector<QRect> rects;  // in widget coordinates

    void append(QChar c, const QRect& rect) {
        // Runs of blanks only place words on screen; one is enough to hear.
        if (c.isSpace() && (text.isEmpty() || text.back().isSpace())) {
            return;
        }
        text.append(c.isSpace() ? QChar(QLatin1Char(' ')) : c);
        rects.push_back(rect);
    }
    // `words` spread evenly over `area`.
    void append(const QString& words, const QRect& area) {
        const int count = std::max(1, static_cast<int>(words.size()));
        for (int i = 0; i < words.size(); ++i) {
            append(words.at(i), QRect(area.left() + area.width() * i / count, area.top(),
                                      std::max(1, area.width() / count), area.height()));
        }
    }
    void trim() {
        while (!text.isEmpty() && text.back().isSpace()) {
            text.chop(1);
            rects.pop_back();
        }
    }
};

// A sentence with boxes laid over it reads with the values in the boxes, not
// with the sample numbers (or the blanks) under them.
ReadText ReadLabel(const Label* label) {
    ReadText read;
    if (label->isHidden()) {
        return read;
    }
    if (!label->accessibleName().isEmpty()) {
        read.append(label->accessibleName(), label->rect());
        read.trim();
        return read;
    }
    const QString caption = label->text();
    const QFontMetricsF metrics(label->font());
    const bool oneLeftLine = (label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft &&
                             metrics.horizontalAdvance(caption) <= label->width();
    std::vector<const TextBox*> over;
    if (oneLeftLine && label->parentWidget() != nullptr) {
        for (const TextBox* box :
             label->parentWidget()->findChildren<TextBox*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isHidden() && box->geometry().intersects(label->geometry())) {
                over.push_back(box);
            }
        }
    }
    const TextBox* inBox = nullptr;
    for (int i = 0; i < caption.size(); ++i) {
        const double left = metrics.horizontalAdvance(caption.left(i));
        const double right = metrics.horizontalAdvance(caption.left(i + 1));
        const QRect rect(static_cast<int>(left), 0, std::max(1, static_cast<int>(right - left)),
                         label->height());
        const double centre = label->x() + (left + right) / 2;
        const auto covering = std::find_if(over.begin(), over.end(), [&](const TextBox* box) {
            return centre >= box->x() && centre < box->x() + box->width();
        });
        if (covering == over.end()) {
            inBox = nullptr;
            read.append(caption.at(i), rect);
            continue;
        }
        if (*covering != inBox) {
            inBox = *covering;
            const QRect area = inBox->geometry().translated(-label->pos());
            read.append(QChar(QLatin1Char(' ')), area);
            read.append(inBox->text().simplified(), area);
            read.append(QChar(QLatin1Char(' ')), area);
        }
    }
    read.trim();
    return read;
}

// A label: static text whose name and text are its caption while it is shown.
// A hidden answer keeps its last caption on screen's behalf; it is not read.
class LabelInterface : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LabelInterface(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] const Label* label() const { return static_cast<const Label*>(widget()); }
    [[nodiscard]] QString caption() const { return ReadLabel(label()).text; }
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
        const ReadText read = ReadLabel(label());
        if (offset < 0 || offset >= static_cast<int>(read.rects.size())) {
            return {};
        }
        const QRect rect = read.rects[static_cast<std::size_t>(offset)];
        return rect.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run of the same attributes over the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A text box. Qt's own interface for a line edit reports zero-length runs of
// text attributes, and Orca then reads the value without its last character;
// here the whole value is one run. Where-am-I also hears the answers of the
// box's page, as its description.
class TextBoxInterface : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxInterface(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    [[nodiscard]] TextBox* box() const { return static_cast<TextBox*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box()->isReadOnly();
        s.readOnly = box()->isReadOnly();
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return box()->text();
        }
        if (t == QAccessible::Description) {
            QStringList parts{QAccessibleWidget::text(t)};
            if (const Announcer* announcer = Announcer::find(box())) {
                parts << announcer->answersAround(box());
            }
            parts.removeAll(QString());
            return parts.join(QStringLiteral(". "));
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            box()->setText(text);
            return;
        }
        QAccessibleWidget::setText(t, text);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const QString all = box()->text();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString all = box()->text();
        if (offset < 0 || offset >= all.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect area = box()->contentsRect();
        const int width = metrics.horizontalAdvance(all);
        const int left = (box()->alignment() & Qt::AlignHCenter) != 0
                             ? area.left() + (area.width() - width) / 2
                             : area.left() + 2;
        const int x = left + metrics.horizontalAdvance(all.left(offset));
        const QPoint origin = box()->mapToGlobal(QPoint(0, 0));
        return {origin.x() + x, origin.y() + (box()->height() - metrics.height()) / 2,
                metrics.horizontalAdvance(all.at(offset)), metrics.height()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run of the same attributes over the whole value.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editing from a screen reader is an edit like typing: the change event fires.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (box()->isReadOnly()) {
            return;
        }
        QString all = box()->text();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = std::clamp(end, start, static_cast<int>(all.size()));
        box()->setText(all.replace(start, end - start, text));
    }
};

// What the window says of its own accord: read as a notification whose name is
// the text said.
class AnnouncerInterface : public QAccessibleWidget {
  public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// A scale's keyboard stop: a slider whose value is the reading at its position.
class KeyboardSliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit KeyboardSliderInterface(KeyboardSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    [[nodiscard]] KeyboardSlider* slider() const { return static_cast<KeyboardSlider*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return slider()->readingAt(slider()->position()); }
    void setCurrentValue(const QVariant& value) override {
        // The position whose reading is nearest, on the keys' grid.
        const double wanted = value.toDouble();
        const double first = slider()->first();
        const double step = slider()->step();
        const double perStep = slider()->readingAt(first + step) - slider()->readingAt(first);
        if (!std::isfinite(wanted) || perStep == 0) {
            return;
        }
        const double steps = std::round((wanted - slider()->readingAt(first)) / perStep);
        emit slider()->moved(std::clamp(first + steps * step, first, slider()->last()));
    }
    QVariant maximumValue() const override { return slider()->readingAt(slider()->last()); }
    QVariant minimumValue() const override { return slider()->readingAt(slider()->first()); }
    QVariant minimumStepSize() const override {
        return slider()->readingAt(slider()->first() + slider()->step()) -
               slider()->readingAt(slider()->first());
    }
};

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
    // The engraved lines of a scale.
    if (className == QLatin1String("form::Line")) {
        return new DecorationInterface(widget);
    }
    if (className == QLatin1String("form::TextBox")) {
        return new TextBoxInterface(static_cast<TextBox*>(widget));
    }
    if (className == QLatin1String("form::Announcer")) {
        return new AnnouncerInterface(static_cast<Announcer*>(widget));
    }
    if (className == QLatin1String("form::KeyboardSlider")) {
        return new KeyboardSliderInterface(static_cast<KeyboardSlider*>(widget));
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
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->installEventFilter(new FreshWhenShown(app));
        }
        return true;
    }();
    (void)installed;
}

}  // namespace form
