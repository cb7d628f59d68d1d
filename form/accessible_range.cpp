#include "form/accessible_range.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <cmath>

#include "form/keyboard_slider.h"

namespace form {

namespace {

// A scale's keyboard stop: a slider whose value is the reading at its position,
// not Qt's whole-numbered position.
class KeyboardSliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit KeyboardSliderInterface(KeyboardSlider* slider)
        : QAccessibleWidget(slider, QAccessible::Slider) {}

    [[nodiscard]] KeyboardSlider* slider() const { return static_cast<KeyboardSlider*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return slider()->readingAt(slider()->value()); }
    void setCurrentValue(const QVariant& value) override {
        // The position whose reading is nearest, on the keys' grid.
        const double wanted = value.toDouble();
        const double first = slider()->minimum();
        const double step = std::max(1, slider()->singleStep());
        const double perStep = slider()->readingAt(first + step) - slider()->readingAt(first);
        if (!std::isfinite(wanted) || perStep == 0) {
            return;
        }
        const double steps = std::round((wanted - slider()->readingAt(first)) / perStep);
        // Clamped while a double, so the position always fits the slider's int.
        const double position =
            std::clamp(first + steps * step, first, double(slider()->maximum()));
        if (std::isfinite(position)) {
            slider()->setValue(static_cast<int>(std::lround(position)));
        }
    }
    QVariant maximumValue() const override { return slider()->readingAt(slider()->maximum()); }
    QVariant minimumValue() const override { return slider()->readingAt(slider()->minimum()); }
    QVariant minimumStepSize() const override {
        return slider()->readingAt(slider()->minimum() + slider()->singleStep()) -
               slider()->readingAt(slider()->minimum());
    }
};

}  // namespace

QAccessibleInterface* RangeInterface(const QString& className, QWidget* widget) {
    if (className == QLatin1String("form::KeyboardSlider")) {
        return new KeyboardSliderInterface(static_cast<KeyboardSlider*>(widget));
    }
    return nullptr;
}

}  // namespace form
