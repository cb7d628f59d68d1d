#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

#include <vector>

#include "form/twips.h"

namespace form {

// One tab header, painted with the style's own tab look. Its caption is its
// `text` property. Only the shown page's header is a keyboard stop; on it the
// arrow keys, Home and End change the page.
class TabHeader : public QAbstractButton {
    Q_OBJECT
  public:
    TabHeader(QWidget* parent, const QString& caption, int row, int column, int columns);

  signals:
    // Left/Up (-1), Right/Down (+1), Home and End: the page the keys ask for.
    void stepRequested(int step);
    void edgeRequested(bool last);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int row_;
    int column_;
    int columns_;
};

// One page of a tab control; a screen reader meets it as a panel named by its
// header's caption.
class TabPage : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
};

// A tab control with its headers in rows of a fixed count; the rows follow the
// number of pages. Each page lies below the last header row: its controls are
// placed in the page's own coordinates, which were laid out under `laidOutRows`
// header rows, so they stay where they are when rows are added and the control
// grows by the added rows' height. pointerMoved() reports every pointer move
// over the control in twips in those page coordinates, also over a page's
// labels, lines and pictures.
class TabControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
  public:
    static constexpr double kHeaderHeightTwips = 300;

    // `place` is the control's place with `laidOutRows` header rows.
    TabControl(QWidget* parent, const QString& name, const Twips& place,
               const QStringList& captions, int headersPerRow, int laidOutRows,
               const QFont& headerFont);

    // The header rows `pages` headers take at `headersPerRow` to a row.
    [[nodiscard]] static int HeaderRows(int pages, int headersPerRow);

    [[nodiscard]] int currentIndex() const { return current_; }
    // Shows a page. When the keyboard focus was on the control, it moves to the
    // new page's header, so it never stays on a page that is hidden.
    void setCurrentIndex(int index);
    [[nodiscard]] int count() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] TabPage* page(int index) const;
    [[nodiscard]] TabHeader* header(int index) const;
    [[nodiscard]] int indexOf(const QWidget* headerOrPage) const;
    [[nodiscard]] int headerRows() const { return rows_; }
    // Where the panel below the last header row begins, in the control's twips.
    [[nodiscard]] double pageTopTwips() const { return rows_ * kHeaderHeightTwips; }
    // How far the pages lie below the place they were laid out for.
    [[nodiscard]] double addedRowsTwips() const {
        return (rows_ - laidOutRows_) * kHeaderHeightTwips;
    }

  signals:
    void currentChanged(int index);
    void pointerMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float xTwips,
                      float yTwips);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Ctrl+Tab and Ctrl+Shift+Tab move to the next and the previous page.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::vector<TabPage*> pages_;
    std::vector<TabHeader*> headers_;
    QButtonGroup group_;
    int rows_ = 1;
    int laidOutRows_ = 1;
    int current_ = -1;
};

// Gives `widget` the keyboard focus with its focus frame shown, as a Tab key
// would: for focus moved in code on a key's behalf.
void FocusFromKeyboard(QWidget* widget);

}  // namespace form
