#pragma once

#include <QAbstractSlider>

#include <functional>

#include "form/twips.h"

namespace form {

// A keyboard stop over a scale that other controls draw: a slider whose
// positions are the scale's (in whatever whole unit its owner uses), moved by
// Qt's slider keys (arrows one step, Page Up/Page Down one page, Home/End the
// ends); the pointer passes through it. A screen reader meets it as a slider
// whose value is the reading at its position, told at every change.
class KeyboardSlider : public QAbstractSlider {
    Q_OBJECT
  public:
    KeyboardSlider(QWidget* parent, const QString& name, const Twips& place);

    // The reading a position gives: the slider's value for a screen reader.
    void setReading(std::function<double(double)> readingAt);
    [[nodiscard]] double readingAt(double position) const;
    [[nodiscard]] double position() const { return value(); }
    // Follows the pointer that moved the scale; raises no moved().
    void setPosition(double position);

  signals:
    // A key or a screen reader asked for this position.
    void moved(double position);

  protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Steps count from the minimum, so keys land on the same grid wherever the
    // pointer left the slider.
    void keepToGrid(int action);

    std::function<double(double)> readingAt_;
    bool following_ = false;
};

}  // namespace form
