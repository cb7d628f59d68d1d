#include "form/line_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

#include "form/style.h"

namespace form {

namespace {

const QColor kPlotWhite(255, 255, 255);
const QColor kGridGrey(216, 216, 216);
const QColor kAxisBlack(0, 0, 0);
const QColor kMarkGreen(0, 96, 0);
constexpr FontStyle kTickFont{"Arial", 8, false};
constexpr FontStyle kTitleFont{"Arial", 9, true};

// Room around the plot, in pixels: the ticks' labels left and right, the axes'
// titles over the top, the x ticks and the x title under the bottom.
constexpr double kSideRoom = 44;
constexpr double kTopRoom = 20;
constexpr double kBottomRoom = 34;
constexpr int kMostTicks = 6;
constexpr int kTickLength = 4;

// An axis's round range and step over `low` to `high`: steps of 1, 2 or 5
// times a power of ten, at most kMostTicks of them.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 1;
};

Axis RoundAxis(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low)) {
        const double middle = std::isfinite(low) ? low : 0;
        low = middle - 1;
        high = middle + 1;
    }
    const double rough = (high - low) / kMostTicks;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (power * factor >= rough) {
            step = power * factor;
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// A tick's label: as many decimals as the step has, with the separator.
QString TickText(double value, double step, const QString& separator) {
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    QString text = QString::number(value, 'f', decimals);
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text.replace(QLatin1Char('.'), separator);
}

std::pair<double, double> Extent(const std::vector<QPointF>& points, bool ys) {
    double low = INFINITY;
    double high = -INFINITY;
    for (const QPointF& p : points) {
        const double v = ys ? p.y() : p.x();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return {low, high};
}

}  // namespace

LineChart::LineChart(QWidget* parent, const QString& name, const Twips& place) : QWidget(parent) {
    setObjectName(name);
    setGeometry(ToPixels(place));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LineChart::setAxisTitle(const QString& x) {
    xTitle_ = x;
    update();
}

void LineChart::setDecimalSeparator(const QString& separator) {
    separator_ = separator;
    update();
}

void LineChart::setLines(ChartSeries left, ChartSeries right, double markX, const QString& mark) {
    left_ = std::move(left);
    right_ = std::move(right);
    markX_ = markX;
    mark_ = mark;
    update();
}

void LineChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(kSideRoom, kTopRoom, width() - 2 * kSideRoom,
                      height() - kTopRoom - kBottomRoom);
    if (!(plot.width() > 0 && plot.height() > 0)) {
        return;
    }
    painter.fillRect(plot, kPlotWhite);

    const auto [xLow, xHigh] = Extent(left_.points, false);
    const Axis xAxis = RoundAxis(std::min(0.0, xLow), xHigh);
    const auto [leftLow, leftHigh] = Extent(left_.points, true);
    const Axis leftAxis = RoundAxis(leftLow, leftHigh);
    const auto [rightLow, rightHigh] = Extent(right_.points, true);
    const Axis rightAxis = RoundAxis(rightLow, rightHigh);
    const auto px = [&](double x) {
        return plot.left() + (x - xAxis.low) / (xAxis.high - xAxis.low) * plot.width();
    };
    const auto py = [&](const Axis& axis, double y) {
        return plot.bottom() - (y - axis.low) / (axis.high - axis.low) * plot.height();
    };

    const QFont tickFont = MakeFont(kTickFont);
    const QFont titleFont = MakeFont(kTitleFont);
    const QFontMetricsF ticks(tickFont);
    painter.setFont(tickFont);
    // The grid and the ticks of the x axis, then those of the lines' axes.
    // Ticks are counted, not stepped by adding, so that no rounding adds one.
    const auto count = [](const Axis& axis) {
        return static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
    };
    for (int i = 0; i <= count(xAxis); ++i) {
        const double x = xAxis.low + i * xAxis.step;
        const double at = px(x);
        painter.setPen(QPen(kGridGrey, 1));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(QPen(kAxisBlack, 1));
        painter.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + kTickLength));
        const QString text = TickText(x, xAxis.step, separator_);
        painter.drawText(QPointF(at - ticks.horizontalAdvance(text) / 2,
                                 plot.bottom() + kTickLength + ticks.ascent()),
                         text);
    }
    const auto drawYTicks = [&](const Axis& axis, const QColor& colour, bool onLeft) {
        for (int i = 0; i <= count(axis); ++i) {
            const double y = axis.low + i * axis.step;
            const double at = py(axis, y);
            if (onLeft) {
                painter.setPen(QPen(kGridGrey, 1));
                painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
            }
            painter.setPen(QPen(colour, 1));
            const double edge = onLeft ? plot.left() : plot.right();
            const double out = onLeft ? -kTickLength : kTickLength;
            painter.drawLine(QPointF(edge, at), QPointF(edge + out, at));
            const QString text = TickText(y, axis.step, separator_);
            const double w = ticks.horizontalAdvance(text);
            painter.drawText(QPointF(onLeft ? edge - kTickLength - 2 - w : edge + kTickLength + 2,
                                     at + ticks.capHeight() / 2),
                             text);
        }
    };
    if (!left_.points.empty()) {
        drawYTicks(leftAxis, left_.colour, true);
    }
    if (!right_.points.empty()) {
        drawYTicks(rightAxis, right_.colour, false);
    }
    painter.setPen(QPen(kAxisBlack, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // The lines.
    const auto drawLine = [&](const ChartSeries& series, const Axis& axis) {
        if (series.points.empty()) {
            return;
        }
        QPainterPath path(
            QPointF(px(series.points.front().x()), py(axis, series.points.front().y())));
        for (const QPointF& p : series.points) {
            path.lineTo(px(p.x()), py(axis, p.y()));
        }
        painter.setPen(QPen(series.colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    };
    drawLine(right_, rightAxis);
    drawLine(left_, leftAxis);

    // The mark, over the lines, with its caption inside the plot.
    if (!left_.points.empty() && !mark_.isEmpty()) {
        const double at = px(markX_);
        painter.setPen(QPen(kMarkGreen, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setFont(titleFont);
        const QFontMetricsF titles(titleFont);
        const double w = titles.horizontalAdvance(mark_);
        const double left = at - w - 4 >= plot.left() + 2 ? at - w - 4 : at + 4;
        painter.drawText(QPointF(left, plot.top() + titles.ascent() + 2), mark_);
    }

    // The titles: each line's over its axis, the x axis's under its ticks.
    painter.setFont(titleFont);
    const QFontMetricsF titles(titleFont);
    painter.setPen(left_.colour);
    painter.drawText(QPointF(plot.left() - kSideRoom + 2, titles.ascent()), left_.title);
    painter.setPen(right_.colour);
    painter.drawText(QPointF(plot.right() + kSideRoom - 2 - titles.horizontalAdvance(right_.title),
                             titles.ascent()),
                     right_.title);
    painter.setPen(kAxisBlack);
    painter.drawText(QPointF(plot.center().x() - titles.horizontalAdvance(xTitle_) / 2,
                             height() - titles.descent() - 1),
                     xTitle_);
}

}  // namespace form
