#include <QScrollBar>
#include <QtTest>

#include "form/text_box.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

class PowerRegulatorPageTest : public QObject {
    Q_OBJECT

    static QScrollBar* Bar(const WindowFixture& f) { return f.find<QScrollBar>("scrPowerNeed"); }

  private slots:
    void startState() {
        WindowFixture f;
        f.openPage("power-regulator");
        QCOMPARE(f.text("txtPower"), QStringLiteral("2950"));
        QCOMPARE(Bar(f)->minimum(), 0);
        QCOMPARE(Bar(f)->maximum(), 2950);
        QCOMPARE(Bar(f)->value(), 0);
        QCOMPARE(f.text("txtPowerNeed"), QString());
        QCOMPARE(f.text("txtVolt"), QString());
    }

    // After a new rated power, letting go of the thumb where it stands writes the
    // same wanted power again; that write recomputes the reading for the new power.
    void releasingTheThumbRecomputesTheReading() {
        WindowFixture f;
        f.openPage("power-regulator");
        Bar(f)->setValue(1475);
        QCOMPARE(f.text("txtVolt"), u"155,5"_s);
        f.pasteOver("txtPower", u"3000"_s);
        QCOMPARE(f.text("txtVolt"), u"155,5"_s);  // the rated power alone computes nothing
        Bar(f)->setSliderDown(true);
        Bar(f)->setSliderDown(false);
        QCOMPARE(f.text("txtPowerNeed"), u"1475"_s);
        QCOMPARE(f.text("txtVolt"), u"154,2"_s);
    }

    void aWriteOfTheSameTextRaisesTheChange() {
        WindowFixture f;
        auto* box = f.find<form::TextBox>("txtPowerNeed");
        box->write(u"1475"_s);
        QSignalSpy changes(box, &form::TextBox::changed);
        box->write(u"1475"_s);
        QCOMPARE(changes.count(), 1);
        box->write(u"14750"_s);  // kept to its five characters: a change
        QCOMPARE(changes.count(), 2);
        box->write(u"14750"_s);
        QCOMPARE(changes.count(), 3);
    }

    void scrollBarEnds() {
        WindowFixture f;
        f.openPage("power-regulator");
        Bar(f)->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("2950"));
        QCOMPARE(f.text("txtVolt"), QStringLiteral("220"));
        Bar(f)->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("0"));
        QCOMPARE(f.text("txtVolt"), QStringLiteral("0"));
        Bar(f)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("1"));
    }

    // Left lowers the wanted power and Right raises it, one watt a press.
    void arrowKeysStepTheWantedPower() {
        WindowFixture f;
        f.openPage("power-regulator");
        QScrollBar* bar = Bar(f);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("2950"));
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("2948"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("2949"));
    }

    void draggingTheThumbWritesThePowerLive() {
        WindowFixture f;
        f.openPage("power-regulator");
        QScrollBar* bar = Bar(f);
        bar->setSliderDown(true);
        bar->setSliderPosition(1475);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("1475"));
        QCOMPARE(f.text("txtVolt"), QStringLiteral("155,5"));
        bar->setSliderDown(false);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("1475"));
    }

    void typedWantedPower_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("reading");
        QTest::newRow("half-cut-not-rounded-comma") << u","_s << u"1475"_s << u"155,5"_s;
        QTest::newRow("half-cut-not-rounded-point") << u"."_s << u"1475"_s << u"155.5"_s;
        QTest::newRow("above-rated") << u","_s << u"3000"_s << u"221,8"_s;
    }

    void typedWantedPower() {
        QFETCH(QString, separator);
        QFETCH(QString, wanted);
        QFETCH(QString, reading);
        WindowFixture f(separator);
        f.openPage("power-regulator");
        f.typeOver("txtPowerNeed", wanted);
        QCOMPARE(f.text("txtVolt"), reading);
        QCOMPARE(Bar(f)->value(), 0);
    }

    void failuresKeepTheLastReading_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("emptied-wanted") << u"txtPowerNeed"_s << u""_s;
        QTest::newRow("negative-wanted") << u"txtPowerNeed"_s << u"-100"_s;
        QTest::newRow("letters-wanted") << u"txtPowerNeed"_s << u"1x"_s;
        QTest::newRow("zero-rated") << u"txtPower"_s << u"0"_s;
        QTest::newRow("emptied-rated") << u"txtPower"_s << u""_s;
    }

    void failuresKeepTheLastReading() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        WindowFixture f;
        f.openPage("power-regulator");
        f.typeOver("txtPowerNeed", "1475");
        f.pasteOver(box.toLatin1().constData(), text);
        if (box == "txtPower") {
            // The reading follows the next wanted power; it still cannot be computed.
            f.typeOver("txtPowerNeed", "1000");
        }
        QCOMPARE(f.text("txtVolt"), QStringLiteral("155,5"));
    }

    void ratedPowerSetsOnlyTheRange_data() {
        QTest::addColumn<QString>("rated");
        QTest::addColumn<int>("max");
        QTest::newRow("1000") << u"1000"_s << 1000;
        QTest::newRow("rounded-half-to-even") << u"999,5"_s << 1000;
        QTest::newRow("zero") << u"0"_s << 2950;
        QTest::newRow("negative") << u"-500"_s << 2950;
        QTest::newRow("beyond-double") << u"1e999"_s << 2950;
        QTest::newRow("beyond-16-bits") << u"40000"_s << 2950;
        QTest::newRow("letters") << u"12abc"_s << 2950;
        QTest::newRow("point-under-comma") << u"1.5"_s << 2950;
    }

    void ratedPowerSetsOnlyTheRange() {
        QFETCH(QString, rated);
        QFETCH(int, max);
        WindowFixture f;
        f.openPage("power-regulator");
        f.typeOver("txtPowerNeed", "500");
        const QString reading = f.text("txtVolt");
        f.pasteOver("txtPower", rated);
        QCOMPARE(Bar(f)->maximum(), max);
        QCOMPARE(f.text("txtVolt"), reading);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("500"));
    }

    void aLoweredRangePullsThePositionAndTheReadingIn() {
        WindowFixture f;
        f.openPage("power-regulator");
        Bar(f)->setValue(2000);
        QCOMPARE(f.text("txtVolt"), QStringLiteral("181,1"));
        f.pasteOver("txtPower", "1000");
        QCOMPARE(Bar(f)->value(), 1000);
        QCOMPARE(f.text("txtPowerNeed"), QStringLiteral("1000"));
        QCOMPARE(f.text("txtVolt"), QStringLiteral("220"));
    }

    void readingBoxKeepsFiveCharacters() {
        WindowFixture f;
        f.openPage("power-regulator");
        f.typeOver("txtVolt", "1234567");
        QCOMPARE(f.text("txtVolt"), QStringLiteral("12345"));
    }
};

QTEST_MAIN(PowerRegulatorPageTest)
#include "power_regulator_page_test.moc"
