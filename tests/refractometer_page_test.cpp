#include <QtTest>

#include "calculators/refractometer.h"
#include "form/line.h"
#include "form/picture.h"
#include "form/text.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The pointer at a point of the refractometer's page, in its own pixels.
void MoveTo(WindowFixture& f, QPoint pagePixels) {
    const QWidget* page = f.window->tabs()->page(PageIndex("refractometer"));
    QTest::mouseMove(f.window.get(), page->mapTo(f.window.get(), pagePixels));
}

void ExpectReading(const WindowFixture& f, int pagePixelX) {
    const auto expected =
        calculators::ReadScale(static_cast<float>(pagePixelX * 15), f.separator.toStdString())
            .value();
    QCOMPARE(f.caption("txtBrix"), QString::fromStdString(expected.brix));
    QCOMPARE(f.caption("txtSahar"), QString::fromStdString(expected.sugar));
    QCOMPARE(f.caption("txtSpirt"), QString::fromStdString(expected.alcohol));
    QCOMPARE(f.find<form::Picture>("imgBegun")->left(), pagePixelX * 15.0f - 60);
}

}  // namespace

class RefractometerPageTest : public QObject {
    Q_OBJECT

  private slots:
    void scaleHasElevenTicksOfEachColour() {
        WindowFixture f;
        f.openPage("refractometer");
        for (int i = 0; i < 11; ++i) {
            auto* grey = f.find<form::Line>(form::ElementName("linBSG", i).toLatin1().constData());
            auto* white = f.find<form::Line>(form::ElementName("linBSW", i).toLatin1().constData());
            QCOMPARE(grey->x1(), 1348.0f + 1000 * i);
            QCOMPARE(grey->x2(), 1348.0f + 1000 * i);
            QCOMPARE(white->x1(), 1358.0f + 1000 * i);
            QCOMPARE(grey->y1(), 4100.0f);
            QCOMPARE(grey->y2(), 4300.0f);
            QCOMPARE(grey->color(), QColor(128, 128, 128));
            QCOMPARE(white->color(), QColor(255, 255, 255));
            QVERIFY(grey->isVisible());
            QVERIFY(white->isVisible());
        }
    }

    void startsWithTheSliderAtItsPlaceAndEmptyTiles() {
        WindowFixture f;
        f.openPage("refractometer");
        auto* slider = f.find<form::Picture>("imgBegun");
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->left(), 4824.0f);
        QCOMPARE(slider->twipsWidth(), 120.0f);
        QCOMPARE(f.caption("txtBrix"), QString());
        QVERIFY(f.find("txtBrixOld")->isHidden());
    }

    void pointerMovesReadTheScale_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("brix-20-comma") << u","_s << QPoint(357, 300);
        QTest::newRow("brix-20-point") << u"."_s << QPoint(357, 300);
        QTest::newRow("over-the-scale-numbers") << u","_s << QPoint(200, 254);
        QTest::newRow("first-pixel-right-of-origin") << u","_s << QPoint(90, 300);
        QTest::newRow("right-edge") << u","_s << QPoint(838, 440);
    }

    void pointerMovesReadTheScale() {
        QFETCH(QString, separator);
        QFETCH(QPoint, at);
        WindowFixture f(separator);
        f.openPage("refractometer");
        MoveTo(f, at);
        ExpectReading(f, at.x());
        // One pixel on, the pointer is over the slider itself.
        MoveTo(f, at + QPoint(1, 0));
        ExpectReading(f, at.x() + 1);
    }

    void brix20ShowsItsSugarAndAlcohol() {
        WindowFixture f;
        f.openPage("refractometer");
        // 5348 twips is not a whole pixel; the nearest pixels bracket Brix 20.
        MoveTo(f, QPoint(356, 300));
        QCOMPARE(f.caption("txtBrix"), QStringLiteral("19,96"));
        MoveTo(f, QPoint(357, 300));
        QCOMPARE(f.caption("txtBrix"), QStringLiteral("20,035"));
        QCOMPARE(f.caption("txtSahar"), QStringLiteral("192,8"));
        QCOMPARE(f.caption("txtSpirt"), QStringLiteral("68,9"));
    }

    void movesOutsideTheRegionOnlySetTheSlidersVisibility_data() {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("left-of-origin") << QPoint(89, 300);  // 1335 twips
        QTest::newRow("above-region") << QPoint(400, 253);   // 3795 twips
        QTest::newRow("over-a-tile-label") << QPoint(150, 120);
        QTest::newRow("over-the-headers") << QPoint(300, 10);
    }

    void movesOutsideTheRegionOnlySetTheSlidersVisibility() {
        QFETCH(QPoint, at);
        WindowFixture f;
        f.openPage("refractometer");
        MoveTo(f, QPoint(357, 300));
        const QString brix = f.caption("txtBrix");
        auto* slider = f.find<form::Picture>("imgBegun");
        const float left = slider->left();
        MoveTo(f, at);
        QCOMPARE(f.caption("txtBrix"), brix);
        QCOMPARE(slider->left(), left);
        QVERIFY(slider->isVisible());
    }

    void anotherPageUpdatesTheNumbersButKeepsTheSliderHidden() {
        WindowFixture f;
        f.openPage("dilution");
        MoveTo(f, QPoint(357, 300));
        QCOMPARE(f.caption("txtBrix"), QStringLiteral("20,035"));
        QVERIFY(f.find("imgBegun")->isHidden());
        f.window->tabs()->setCurrentIndex(4);
        QVERIFY(f.find("imgBegun")->isHidden());  // until the next move over the control
        QCOMPARE(f.caption("txtBrix"), QStringLiteral("20,035"));
        MoveTo(f, QPoint(300, 10));
        QVERIFY(f.find("imgBegun")->isVisible());
        QCOMPARE(f.caption("txtBrix"), QStringLiteral("20,035"));
    }
};

QTEST_MAIN(RefractometerPageTest)
#include "refractometer_page_test.moc"
