#include "form/tab_control.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace form {

void FocusFromKeyboard(QWidget* widget) {
    // Styles frame the focus only once it has moved by the keyboard; a move
    // made in code on a key's behalf must show it too.
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::TabFocusReason);
}

TabHeader::TabHeader(QWidget* parent, const QString& caption, int row, int column, int columns)
    : QAbstractButton(parent), row_(row), column_(column), columns_(columns) {
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);  // the tab control makes the shown page's header a stop
    setMouseTracking(true);
}

void TabHeader::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            emit stepRequested(-1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            emit stepRequested(+1);
            break;
        case Qt::Key_Home:
            emit edgeRequested(false);
            break;
        case Qt::Key_End:
            emit edgeRequested(true);
            break;
        default:
            QAbstractButton::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TabHeader::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTab option;
    option.initFrom(this);
    option.text = text();
    option.shape = QTabBar::RoundedNorth;
    option.row = row_;
    if (isChecked()) {
        option.state |= QStyle::State_Selected;
    }
    if (columns_ == 1) {
        option.position = QStyleOptionTab::OnlyOneTab;
    } else if (column_ == 0) {
        option.position = QStyleOptionTab::Beginning;
    } else if (column_ == columns_ - 1) {
        option.position = QStyleOptionTab::End;
    } else {
        option.position = QStyleOptionTab::Middle;
    }
    painter.drawControl(QStyle::CE_TabBarTab, option);
    // The tab's own look shows no keyboard focus; frame its caption, as a tab
    // bar does.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
        focus.rect = focus.rect.isValid() ? focus.rect.adjusted(-2, 1, 2, -1)
                                          : rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

TabControl::TabControl(QWidget* parent, const QString& name, const Twips& place,
                       const QStringList& captions, int headersPerRow, int laidOutRows,
                       const QFont& headerFont)
    : QWidget(parent) {
    setObjectName(name);
    const int count = static_cast<int>(captions.size());
    rows_ = HeaderRows(count, headersPerRow);
    laidOutRows_ = laidOutRows;
    Twips grown = place;
    grown.height += addedRowsTwips();
    setGeometry(ToPixels(grown));
    setMouseTracking(true);
    // Each page keeps the coordinates it was laid out in, moved down by the
    // added rows.
    QRect pagePlace = rect();
    pagePlace.setTop(PixelEdge(addedRowsTwips()));

    for (int i = 0; i < count; ++i) {
        auto* page = new TabPage(this);
        page->setObjectName(name + QStringLiteral("_page") + QString::number(i));
        page->setGeometry(pagePlace);
        page->setMouseTracking(true);
        page->hide();
        pages_.push_back(page);
    }
    // Headers lie above the pages, each row in its own band at the top.
    for (int i = 0; i < count; ++i) {
        const int row = i / headersPerRow;
        const int column = i % headersPerRow;
        const int columns = std::min(headersPerRow, count - row * headersPerRow);
        auto* header = new TabHeader(this, captions[i], row, column, columns);
        header->setObjectName(name + QStringLiteral("_tab") + QString::number(i));
        header->setFont(headerFont);
        const double width = place.width / headersPerRow;
        header->setGeometry(
            ToPixels({column * width, row * kHeaderHeightTwips, width, kHeaderHeightTwips}));
        group_.addButton(header, i);
        headers_.push_back(header);
        connect(header, &TabHeader::stepRequested, this, [this](int step) {
            setCurrentIndex(std::clamp(current_ + step, 0, this->count() - 1));
        });
        connect(header, &TabHeader::edgeRequested, this,
                [this](bool last) { setCurrentIndex(last ? this->count() - 1 : 0); });
    }
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idClicked, this, &TabControl::setCurrentIndex);
    setCurrentIndex(0);
}

int TabControl::HeaderRows(int pages, int headersPerRow) {
    return std::max(1, (pages + headersPerRow - 1) / headersPerRow);
}

TabPage* TabControl::page(int index) const {
    return index >= 0 && index < count() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

TabHeader* TabControl::header(int index) const {
    return index >= 0 && index < count() ? headers_[static_cast<std::size_t>(index)] : nullptr;
}

int TabControl::indexOf(const QWidget* headerOrPage) const {
    for (int i = 0; i < count(); ++i) {
        if (header(i) == headerOrPage || page(i) == headerOrPage) {
            return i;
        }
    }
    return -1;
}

void TabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    TabHeader* const next = headers_[static_cast<std::size_t>(index)];
    next->setChecked(true);
    if (index == current_) {
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    const bool focusHere = focus != nullptr && isAncestorOf(focus);
    TabHeader* const previous = header(current_);
    if (previous != nullptr) {
        previous->setFocusPolicy(Qt::NoFocus);
    }
    next->setFocusPolicy(Qt::TabFocus);
    if (focusHere) {
        FocusFromKeyboard(next);
    }
    TabPage* const hidden = page(current_);
    if (hidden != nullptr) {
        hidden->hide();
    }
    current_ = index;
    TabPage* const shown = pages_[static_cast<std::size_t>(index)];
    shown->show();
    for (TabHeader* h : headers_) {
        h->raise();
    }
    // Only the shown page is in the accessibility tree, under its tab: the
    // hidden one leaves it and the shown one enters it, so a screen reader
    // reads the new page afresh (Qt tells of a child leaving only as destroyed).
    if (hidden != nullptr) {
        QAccessibleEvent left(hidden, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&left);
    }
    QAccessibleEvent entered(shown, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&entered);
    // A screen reader hears which tab is now the selected one.
    QAccessible::State selected;
    selected.selected = true;
    for (TabHeader* changed : {previous, next}) {
        if (changed != nullptr) {
            QAccessibleStateChangeEvent event(changed, selected);
            QAccessible::updateAccessibility(&event);
        }
    }
    emit currentChanged(index);
}

void TabControl::paintEvent(QPaintEvent* event) {
    // Most repaints are small areas inside the panel (a label rewritten, the
    // slider moved): fill only what the background has not already filled, and
    // draw the frame only where the repaint reaches it.
    const int top = PixelEdge(pageTopTwips());
    const QRect panel(0, top, width(), height() - top);
    const QRect exposed = event->rect();
    const bool reachesFrame = !panel.adjusted(1, 1, -1, -1).contains(exposed);
    const bool filled = autoFillBackground();
    if (filled && !reachesFrame) {
        return;
    }
    QPainter painter(this);
    if (!filled) {
        painter.fillRect(panel, palette().window());
    }
    qDrawShadePanel(&painter, panel, palette(), false, 1);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        setCurrentIndex((current_ + (back ? count() - 1 : 1)) % count());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TabControl::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit pointerMoved(event->buttons(), event->modifiers(), ToTwips(at.x()),
                      ToTwips(at.y()) - static_cast<float>(addedRowsTwips()));
}

}  // namespace form
