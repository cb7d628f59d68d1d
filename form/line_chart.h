#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

#include "form/twips.h"

namespace form {

// One line of a chart: its points in its own units, its title as it stands
// over its axis, and its colour.
struct ChartSeries {
    QString title;
    QColor colour;
    std::vector<QPointF> points;
};

// A chart of one or two lines over one x axis, painted with QPainter so that
// it stays sharp at any scale: the first line on the left axis, the second on
// the right, each axis titled over its top in its line's colour, ticks at
// round steps, the x axis titled under its ticks, and one point of x marked by
// an upright dashed line with its caption. Its colours are fixed, as the rest
// of the window's light look is. A screen reader reads its accessible name and
// description, which its owner sets to a short text of what it shows.
class LineChart : public QWidget {
    Q_OBJECT
  public:
    LineChart(QWidget* parent, const QString& name, const Twips& place);

    void setAxisTitle(const QString& x);
    // The decimal separator of the ticks' labels.
    void setDecimalSeparator(const QString& separator);
    // The lines to draw, and the mark at `markX` with its caption; a chart
    // with no points draws its frame only.
    void setLines(ChartSeries left, ChartSeries right, double markX, const QString& mark);

    [[nodiscard]] const ChartSeries& leftLine() const { return left_; }
    [[nodiscard]] const ChartSeries& rightLine() const { return right_; }
    [[nodiscard]] double markX() const { return markX_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString xTitle_;
    QString separator_ = QStringLiteral(",");
    ChartSeries left_;
    ChartSeries right_;
    double markX_ = 0;
    QString mark_;
};

}  // namespace form
