#include "form/controls.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "form/platform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace form {

QFont MakeFont(const FontStyle& style) {
    QFont font(QString::fromLatin1(style.family));
    font.setPointSizeF(style.points);
    font.setBold(style.bold);
    platform::FitToPixels(font);
    return font;
}

QString ElementName(const QString& array, int index) {
    return array + QLatin1Char('_') + QString::number(index);
}

// --- TextBox ---------------------------------------------------------------

TextBox::TextBox(QWidget* parent, const QString& name, const Twips& place, const FontStyle& font,
                 QColor textColor, QColor background, int maxLength)
    : QLineEdit(parent), place_(place) {
    setObjectName(name);
    setGeometry(ToPixels(place));
    setFont(MakeFont(font));
    setAlignment(Qt::AlignCenter);
    QPalette p = palette();
    p.setColor(QPalette::Text, textColor);
    p.setColor(QPalette::Base, background);
    setPalette(p);
    if (maxLength > 0) {
        setMaxLength(maxLength);
    }
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::write(const QString& text) {
    const QString kept = text.left(maxLength());
    if (kept == this->text()) {
        emit changed();  // QLineEdit stays silent for an unchanged text
    } else {
        setText(kept);
    }
}

void TextBox::moveLeftTo(double leftTwips) {
    place_.left = leftTwips;
    setGeometry(ToPixels(place_));
}

// --- Label -----------------------------------------------------------------

Label::Label(QWidget* parent, const QString& name, const Twips& place, const QString& caption,
             const FontStyle& font, QColor textColor, Qt::Alignment alignment)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    setFont(MakeFont(font));
    if (textColor.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, textColor);
        setPalette(p);
    }
    setText(caption);
    setGeometry(ToPixels(place));
    // Moves over a label go on to the page and the tab control.
    setMouseTracking(true);
}

void Label::setNote(const QString& note) {
    // Both writes notify (the tooltip and the screen reader) even when nothing
    // changes, and the pages write the note at every keystroke.
    if (note == toolTip() && note == accessibleDescription()) {
        return;
    }
    setToolTip(note);
    setAccessibleDescription(note);
}

void Label::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    if (laidOutText_ != text() || laidOutFont_ != font() || laidOutWidth_ != area.width() ||
        laidOutAlignment_ != alignment() || laidOutWrap_ != wordWrap()) {
        laidOutText_ = text();
        laidOutFont_ = font();
        laidOutWidth_ = area.width();
        laidOutAlignment_ = alignment();
        laidOutWrap_ = wordWrap();
        laidOut_ = QStaticText(laidOutText_);
        laidOut_.setTextFormat(Qt::PlainText);
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        laidOut_.setTextOption(option);
        laidOut_.setTextWidth(area.width());
        laidOut_.prepare(QTransform(), font());
        rendered_ = QPixmap();
        paintsOfLayout_ = 0;
    }
    const QColor color = palette().color(QPalette::WindowText);
    QPainter painter(this);
    // A caption painted again unchanged (the scale under the moving slider) is
    // blitted from its rendering, only where it is exposed: drawing the glyphs
    // of a long line for a few pixels costs more than the rest of the frame.
    // A caption that changes at every paint is never rendered twice.
    if (++paintsOfLayout_ < 2) {
        painter.setFont(font());
        painter.setPen(color);
        painter.drawStaticText(area.topLeft(), laidOut_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != ratio ||
        rendered_.size() != (QSizeF(size()) * ratio).toSize() || renderedColor_ != color) {
        rendered_ = QPixmap((QSizeF(size()) * ratio).toSize());
        rendered_.setDevicePixelRatio(ratio);
        rendered_.fill(Qt::transparent);
        QPainter onPixmap(&rendered_);
        onPixmap.setFont(font());
        onPixmap.setPen(color);
        onPixmap.drawStaticText(area.topLeft(), laidOut_);
        renderedColor_ = color;
    }
    painter.drawPixmap(0, 0, rendered_);
}

// --- Picture ---------------------------------------------------------------

Picture::Picture(QWidget* parent, const QString& name, const Twips& place, QString source)
    : QWidget(parent),
      source_(std::move(source)),
      left_(static_cast<float>(place.left)),
      top_(static_cast<float>(place.top)),
      width_(static_cast<float>(place.width)),
      height_(static_cast<float>(place.height)) {
    setObjectName(name);
    setMouseTracking(true);
    this->place();
}

void Picture::setLeft(float twips) {
    left_ = twips;
    place();
}

void Picture::setTop(float twips) {
    top_ = twips;
    place();
}

void Picture::place() {
    setGeometry(ToPixels({left_, top_, width_, height_}));
}

QString PictureFile(const QString& source, qreal devicePixelRatio) {
    if (devicePixelRatio <= 1) {
        return source;
    }
    const qsizetype dot = source.lastIndexOf(u'.');
    const qsizetype slash = source.lastIndexOf(u'/');
    if (dot <= slash) {
        return source;
    }
    QString large = source;
    large.insert(dot, QStringLiteral("@2x"));
    return QFile::exists(large) ? large : source;
}

void Picture::setImage(QImage image, const QString& file) {
    image_ = std::move(image);
    imageFile_ = file;
    scaled_ = QPixmap();
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    // Scaling smoothly on every paint would cost more than the rest of a frame:
    // scale once per size and blit afterwards.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (scaled_.size() != devicePixels) {
        const QString file = PictureFile(source_, ratio);
        if (image_.isNull() || imageFile_ != file) {
            image_ = QImage(file);
            imageFile_ = file;
        }
        if (image_.isNull()) {
            // An image that cannot be read leaves an empty picture of the
            // right size, so it is not read again at every paint.
            scaled_ = QPixmap(devicePixels);
            scaled_.fill(Qt::transparent);
        } else {
            scaled_ = QPixmap::fromImage(
                image_.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        scaled_.setDevicePixelRatio(ratio);
        image_ = QImage();  // read again only if the size ever changes
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaled_);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
}

void Picture::mouseDoubleClickEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
    emit doubleClicked();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // Read where the release lies before the handlers move the picture.
    const bool over = rect().contains(event->position().toPoint());
    emit mouseUp(event->button());
    if (over && event->button() == Qt::LeftButton) {
        emit clicked();
    }
}

// --- ScrollBar -------------------------------------------------------------

ScrollBar::ScrollBar(QWidget* parent, const QString& name, const Twips& place)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);  // a stop in the keyboard order, moved with the arrows
    // QScrollBar inverts its keys and wheel by default, as for scrolling a view:
    // here Left lowers the value and Right raises it.
    setInvertedControls(false);
    setGeometry(ToPixels(place));
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (!isSliderDown()) {
            emit changed();
        }
    });
    connect(this, &QScrollBar::sliderMoved, this, &ScrollBar::scrolled);
    connect(this, &QScrollBar::sliderReleased, this, &ScrollBar::changed);
}

// --- Line ------------------------------------------------------------------

Line::Line(QWidget* parent, const QString& name, float x1, float y1, float x2, float y2,
           QColor color)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), color_(color) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setX1(float twips) {
    x1_ = twips;
    place();
}

void Line::setX2(float twips) {
    x2_ = twips;
    place();
}

void Line::place() {
    // One pixel wide, covering both end points.
    const int left = PixelEdge(std::min(x1_, x2_));
    const int top = PixelEdge(std::min(y1_, y2_));
    const int right = PixelEdge(std::max(x1_, x2_));
    const int bottom = PixelEdge(std::max(y1_, y2_));
    setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

LineArray::LineArray(QString name, Line* first) : name_(std::move(name)) {
    lines_.push_back(first);
}

Line* LineArray::create(int index) {
    if (index < static_cast<int>(lines_.size())) {
        return lines_[static_cast<std::size_t>(index)];
    }
    const Line* first = lines_.front();
    auto* line = new Line(first->parentWidget(), ElementName(name_, index), first->x1(),
                          first->y1(), first->x2(), first->y2(), first->color());
    line->hide();
    lines_.resize(static_cast<std::size_t>(index) + 1, nullptr);
    lines_[static_cast<std::size_t>(index)] = line;
    return line;
}

Line* LineArray::at(int index) const {
    if (index < 0 || index >= static_cast<int>(lines_.size())) {
        return nullptr;
    }
    return lines_[static_cast<std::size_t>(index)];
}

// --- Helpers ---------------------------------------------------------------

QWidget* AddHiddenButton(QWidget* parent, const QString& name, const Twips& place,
                         const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(ToPixels(place));
    button->setFont(MakeFont({"Arial", 12, true}));
    button->hide();
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

BlankRun FindBlankRun(const QString& caption, int runIndex) {
    int found = -1;
    for (int i = 0; i < caption.size();) {
        if (caption[i] != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        int end = i;
        while (end < caption.size() && caption[end] == QLatin1Char(' ')) {
            ++end;
        }
        if (end - i >= 2 && ++found == runIndex) {
            return {i, end - i};
        }
        i = end;
    }
    return {};
}

namespace {

// Where the caption's character at `index` starts, in the parent's pixels,
// measured with the label's font as it is drawn.
double CaptionX(const Label* label, int index) {
    return label->geometry().left() +
           QFontMetricsF(label->font()).horizontalAdvance(label->text().left(index));
}

}  // namespace

void CentreOnBlankRun(TextBox* box, const Label* label, int runIndex) {
    const BlankRun run = FindBlankRun(label->text(), runIndex);
    if (run.start < 0) {
        return;
    }
    const double centrePx =
        (CaptionX(label, run.start) + CaptionX(label, run.start + run.length)) / 2.0;
    box->moveLeftTo(centrePx * kTwipsPerPixel - box->place().width / 2.0);
}

void CoverSample(TextBox* box, const Label* label, const QString& sample, int occurrence) {
    int from = -1;
    for (int i = 0; i <= occurrence; ++i) {
        from = label->text().indexOf(sample, from + 1);
        if (from < 0) {
            return;
        }
    }
    const double origin = CaptionX(label, from);
    const QRectF ink = QFontMetricsF(label->font()).tightBoundingRect(sample);
    const double inkLeft = std::floor(origin + ink.left());
    const double inkRight = std::ceil(origin + ink.right());
    const QRect place = box->geometry();
    double shiftPx = 0;
    if (place.left() > inkLeft) {
        shiftPx = inkLeft - place.left();
    } else if (place.left() + place.width() < inkRight) {
        shiftPx = inkRight - (place.left() + place.width());
    }
    if (shiftPx != 0) {
        box->moveLeftTo(box->place().left + shiftPx * kTwipsPerPixel);
    }
}

}  // namespace form
