#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "form/twips.h"

namespace form {

// A keyboard stop over a scale that other controls draw: it takes the focus in
// the Tab order, shows a focus frame, and turns Left/Right (one step), Page
// Up/Page Down (one page) and Home/End (the ends) into positions on the scale,
// which it reports with moved(); the pointer passes through it. A screen reader
// meets it as a slider whose value is the reading at its position.
class KeyboardSlider : public QWidget {
    Q_OBJECT
  public:
    KeyboardSlider(QWidget* parent, const QString& name, const Twips& place);

    // Positions, in whatever unit the scale's owner uses, from `first` to `last`.
    void setScale(double first, double last, double step, double page);
    // The reading a position gives: the slider's value for a screen reader.
    void setReading(std::function<double(double)> readingAt);

    [[nodiscard]] double position() const { return position_; }
    [[nodiscard]] double first() const { return first_; }
    [[nodiscard]] double last() const { return last_; }
    [[nodiscard]] double step() const { return step_; }
    [[nodiscard]] double readingAt(double position) const;
    // Follows whatever moved the scale (a key or the pointer); raises nothing.
    void setPosition(double position);
    // The position a key asks for from the present one; nothing when the key is
    // not one of the slider's.
    [[nodiscard]] std::optional<double> positionFor(int key) const;

  signals:
    // A key or a screen reader asked for this position.
    void moved(double position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    double first_ = 0;
    double last_ = 0;
    double step_ = 1;
    double page_ = 1;
    double position_ = 0;
    std::function<double(double)> readingAt_;
};

}  // namespace form
