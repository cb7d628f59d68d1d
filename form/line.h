#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

namespace form {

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

}  // namespace form
