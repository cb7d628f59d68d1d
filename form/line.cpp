#include "form/line.h"

#include <QPainter>

#include <algorithm>
#include <utility>

#include "form/text.h"
#include "form/twips.h"

namespace form {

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

}  // namespace form
