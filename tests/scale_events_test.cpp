#include <QAccessible>
#include <QtTest>

#include <vector>

#include "form/keyboard_slider.h"
#include "window_fixture.h"

// Run inside a desktop session with the accessibility bus switched on, as a
// screen reader has it: then Qt hands every accessibility event to the bridge,
// and this test to see them.
namespace {

std::vector<double> gReadings;
const QObject* gScale = nullptr;

void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged && event->object() == gScale) {
        gReadings.push_back(static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble());
    }
}

}  // namespace

class ScaleEventsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each key that moves the refractometer's scale tells the bus its new
    // value, as the Brix reading there: a screen reader says it at every key.
    void everyKeyTellsTheReading() {
        WindowFixture f;
        f.openPage("refractometer");
        QVERIFY2(QAccessible::isActive(), "no accessibility bridge: run inside session.sh");
        auto* scale = f.find<form::KeyboardSlider>("sldBrix");
        gScale = scale;
        QAccessible::installUpdateHandler(Record);
        scale->setFocus();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Left, Qt::Key_End,
                            Qt::Key_Home}) {
            gReadings.clear();
            QTest::keyClick(scale, key);
            QVERIFY2(!gReadings.empty(), qPrintable(QString::number(int(key), 16)));
            QCOMPARE(gReadings.back(), scale->readingAt(scale->value()));
            QVERIFY(gReadings.back() >= 0 && gReadings.back() <= 50);
        }
        QAccessible::installUpdateHandler(nullptr);
    }
};

QTEST_MAIN(ScaleEventsTest)
#include "scale_events_test.moc"
