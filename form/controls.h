#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QStaticText>
#include <QWidget>

#include <vector>

#include "form/twips.h"

namespace form {

struct FontStyle {
    const char* family;
    double points;
    bool bold;
};

QFont MakeFont(const FontStyle& style);

// A text box whose change event fires on every edit and on every write from
// code, also when the written text equals the one already there.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(QWidget* parent, const QString& name, const Twips& place, const FontStyle& font,
            QColor textColor, QColor background, int maxLength = 0);

    // A write from code: keeps the first MaxLength characters, raises changed().
    void write(const QString& text);
    [[nodiscard]] const Twips& place() const { return place_; }
    void moveLeftTo(double leftTwips);

  signals:
    void changed();

  private:
    Twips place_;
};

// A caption drawn as plain text, so runs of blanks survive; it wraps inside its
// width when the caption is wider than the label. The laid-out text is kept
// between paints: a slider passing over a long caption repaints it often.
class Label : public QLabel {
    Q_OBJECT
  public:
    Label(QWidget* parent, const QString& name, const Twips& place, const QString& caption,
          const FontStyle& font, QColor textColor, Qt::Alignment alignment = Qt::AlignLeft);

    // A note on the caption: its tooltip, and the description a screen reader
    // reads after the caption. The empty text removes it.
    void setNote(const QString& note);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QStaticText laidOut_;
    QString laidOutText_;
    QFont laidOutFont_;
    int laidOutWidth_ = -1;
    Qt::Alignment laidOutAlignment_;
    bool laidOutWrap_ = false;
    int paintsOfLayout_ = 0;  // paints since the text was last laid out
    QPixmap rendered_;        // the laid-out text, once painted unchanged
    QColor renderedColor_;
};

// The file a picture is read from on a screen of `devicePixelRatio`: above 1,
// the large version "name@2x.ext" beside `source` where there is one, so the
// picture is scaled down rather than stretched up and stays sharp.
[[nodiscard]] QString PictureFile(const QString& source, qreal devicePixelRatio);

// A picture, stretched into its box, with single-precision Left and Top in twips.
// Its image is read from `source` (or its large version, see PictureFile) when it
// is first painted, so pictures of pages not yet shown cost nothing at start-up.
// Mouse-up goes to the picture that got the mouse-down; clicked() follows a
// left-button release over it. A double-click also counts as a further press.
class Picture : public QWidget {
    Q_OBJECT
  public:
    Picture(QWidget* parent, const QString& name, const Twips& place, QString source);

    [[nodiscard]] float left() const { return left_; }
    [[nodiscard]] float top() const { return top_; }
    [[nodiscard]] float twipsWidth() const { return width_; }
    void setLeft(float twips);
    void setTop(float twips);
    // An image decoded elsewhere from `file` (the start picture, decoded on
    // another core while the window is built); it takes the place of reading
    // `file` when that is the one the screen asks for.
    void setImage(QImage image, const QString& file);
    [[nodiscard]] const QString& source() const { return source_; }
    // The file the shown image was read from; empty until first painted.
    [[nodiscard]] const QString& imageFile() const { return imageFile_; }

  signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void place();

    QString source_;
    QImage image_;  // decoded from imageFile_, until it is scaled
    QString imageFile_;
    QPixmap scaled_;  // the image at the widget's size in device pixels, made once
    float left_;
    float top_;
    float width_;
    float height_;
};

// A horizontal scroll bar: changed() after its value has changed (not while the
// thumb is dragged), scrolled() while the thumb is dragged.
class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    ScrollBar(QWidget* parent, const QString& name, const Twips& place);

  signals:
    void changed();
    void scrolled();
};

// A straight line between two points in twips; the pointer passes through it.
class Line : public QWidget {
    Q_OBJECT
  public:
    Line(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2,
         QColor color);

    [[nodiscard]] float x1() const { return x1_; }
    [[nodiscard]] float y1() const { return y1_; }
    [[nodiscard]] float x2() const { return x2_; }
    [[nodiscard]] float y2() const { return y2_; }
    [[nodiscard]] QColor color() const { return color_; }
    void setX1(float twips);
    void setX2(float twips);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();

    float x1_, y1_, x2_, y2_;
    QColor color_;
};

// A control array of lines: element 0 is made with the page; create(i) adds
// element i as a hidden copy of element 0.
class LineArray {
  public:
    LineArray(QString name, Line* first);

    Line* create(int index);
    [[nodiscard]] Line* at(int index) const;

  private:
    QString name_;
    std::vector<Line*> lines_;
};

// A command button that is never shown and has no handlers.
QWidget* AddHiddenButton(QWidget* parent, const QString& name, const Twips& place,
                         const QString& caption);

// Index of the first character after the n-th run (0-based) of two or more
// blanks in a caption, and the run's length; -1 when there is no such run.
struct BlankRun {
    int start = -1;
    int length = 0;
};
BlankRun FindBlankRun(const QString& caption, int runIndex);

// Centres a box on the n-th run of blanks of a label's caption, measured with the
// label's font as drawn; keeps its top, width and height.
void CentreOnBlankRun(TextBox* box, const Label* label, int runIndex);

// Makes sure a box laid over a sample number of its label's caption (the n-th
// occurrence, 0-based) hides all of it: moves the box the least distance that
// covers the number's ink, measured with the label's font as drawn.
void CoverSample(TextBox* box, const Label* label, const QString& sample, int occurrence = 0);

// The element name of a control array: Label1_2, linBSG_3.
QString ElementName(const QString& array, int index);

}  // namespace form
