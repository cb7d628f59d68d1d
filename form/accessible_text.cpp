#include "form/accessible_text.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <vector>

#include "form/announcer.h"
#include "form/label.h"
#include "form/text_box.h"

namespace form {

namespace {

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

// A sentence with boxes laid into it reads with the values in the boxes, not
// with the sample numbers (or the blanks) under them: each shown box stands for
// the characters the sentence geometry placed it on.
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
    std::vector<const TextBox*> boxes;
    if (label->parentWidget() != nullptr) {
        for (const TextBox* box :
             label->parentWidget()->findChildren<TextBox*>(Qt::FindDirectChildrenOnly)) {
            if (!box->isHidden() && box->sentenceSpan().sentence == label) {
                boxes.push_back(box);
            }
        }
    }
    const QString caption = label->text();
    const QFontMetricsF metrics(label->font());
    const TextBox* inBox = nullptr;
    for (int i = 0; i < caption.size(); ++i) {
        const auto covering = std::find_if(boxes.begin(), boxes.end(), [i](const TextBox* box) {
            const SentenceSpan& span = box->sentenceSpan();
            return i >= span.start && i < span.start + span.length;
        });
        if (covering == boxes.end()) {
            inBox = nullptr;
            const double left = metrics.horizontalAdvance(caption.left(i));
            const double right = metrics.horizontalAdvance(caption.left(i + 1));
            read.append(caption.at(i),
                        QRect(static_cast<int>(left), 0,
                              std::max(1, static_cast<int>(right - left)), label->height()));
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

}  // namespace

QAccessibleInterface* TextInterface(const QString& className, QWidget* widget) {
    if (className == QLatin1String("form::TextBox")) {
        return new TextBoxInterface(static_cast<TextBox*>(widget));
    }
    if (className == QLatin1String("form::Label")) {
        return new LabelInterface(static_cast<Label*>(widget));
    }
    return nullptr;
}

}  // namespace form
