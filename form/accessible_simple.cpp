#include "form/accessible_simple.h"

#include <QAccessibleWidget>

#include "form/announcer.h"
#include "form/picture.h"
#include "form/picture_button.h"

namespace form {

namespace {

// A picture used as a push button: pressing it does what a left click does.
class PictureButtonInterface : public QAccessibleWidget {
  public:
    explicit PictureButtonInterface(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<PictureButton*>(widget())->press();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A picture that is only looked at. One with no name is decoration (a tile's
// background, the scale's slider): a screen reader skips it.
class PictureInterface : public QAccessibleWidget {
  public:
    explicit PictureInterface(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty()) {
            s.invisible = true;
        }
        return s;
    }
};

// Decoration drawn for the eye only (the lines of a scale): never read.
class DecorationInterface : public QAccessibleWidget {
  public:
    explicit DecorationInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Separator) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};
// A chart: read as a picture, by its name and the short text of its
// description.
class ChartInterface : public QAccessibleWidget {
  public:
    explicit ChartInterface(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Graphic) {}
};

// What the window says of its own accord: read as a notification whose name is
// the text said.
class AnnouncerInterface : public QAccessibleWidget {
  public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

QAccessibleInterface* SimpleInterface(const QString& className, QWidget* widget) {
    // The engraved lines of a scale.
    if (className == QLatin1String("form::Line")) {
        return new DecorationInterface(widget);
    }
    if (className == QLatin1String("form::LineChart")) {
        return new ChartInterface(widget);
    }
    if (className == QLatin1String("form::Announcer")) {
        return new AnnouncerInterface(static_cast<Announcer*>(widget));
    }
    if (className == QLatin1String("form::PictureButton")) {
        return new PictureButtonInterface(static_cast<PictureButton*>(widget));
    }
    if (className == QLatin1String("form::Picture")) {
        return new PictureInterface(static_cast<Picture*>(widget));
    }
    return nullptr;
}

}  // namespace form
