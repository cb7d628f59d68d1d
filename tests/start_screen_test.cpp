#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include "form/picture.h"
#include "form/tab_control.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

class StartScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void opensOnTheStartScreenWithNothingComputed() {
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Калькулятор ректификатора-дистиллятора"));
        // 847 x 484 with two header rows, 300 twips (20 pixels) taller for
        // each row more: four rows for fourteen pages.
        const QSize size(847, 484 + 20 * (f.window->tabs()->headerRows() - 2));
        QCOMPARE(f.window->tabs()->headerRows(), 4);
        QCOMPARE(f.window->size(), size);
        // What the window manager or compositor is told: a fixed size, no maximize.
        QCOMPARE(f.window->minimumSize(), size);
        QCOMPARE(f.window->maximumSize(), size);
        QCOMPARE(f.window->windowHandle()->minimumSize(), size);
        QCOMPARE(f.window->windowHandle()->maximumSize(), size);
        const Qt::WindowFlags flags = f.window->windowHandle()->flags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(f.find("Image1")->isVisible());
        QVERIFY(!f.find("tabTornik")->isVisible());
        QVERIFY(f.find("lblProcess")->isHidden());
        QCOMPARE(f.caption("lbl100"), QString());
        QCOMPARE(f.caption("lblACFruit"), QString());
        QCOMPARE(f.caption("lblCorrection"), QString());
        QCOMPARE(f.text("txtPower"), QStringLiteral("2950"));
        QCOMPARE(f.find<QScrollBar>("scrPowerNeed")->maximum(), 2950);
        QCOMPARE(f.text("txtVolt"), QString());
        QCOMPARE(f.beeps, 0);
    }

    void anyTriggerRevealsTheRefractometerPage_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("letter") << u"key-a"_s;
        QTest::newRow("escape") << u"key-esc"_s;
        QTest::newRow("function-key") << u"key-f5"_s;
        QTest::newRow("shift-enter") << u"key-shift-enter"_s;
        QTest::newRow("tab") << u"key-tab"_s;
        QTest::newRow("click") << u"click"_s;
        QTest::newRow("double-click") << u"double-click"_s;
    }

    void anyTriggerRevealsTheRefractometerPage() {
        QFETCH(QString, trigger);
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QWidget* picture = f.find("Image1");
        if (trigger == "key-a") {
            QTest::keyClick(f.window.get(), Qt::Key_A);
        } else if (trigger == "key-esc") {
            QTest::keyClick(f.window.get(), Qt::Key_Escape);
        } else if (trigger == "key-f5") {
            QTest::keyClick(f.window.get(), Qt::Key_F5);
        } else if (trigger == "key-shift-enter") {
            QTest::keyClick(f.window.get(), Qt::Key_Return, Qt::ShiftModifier);
        } else if (trigger == "key-tab") {
            QTest::keyClick(f.window.get(), Qt::Key_Tab);
        } else if (trigger == "click") {  // on the page area, below the header rows
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(400, 300));
        } else {
            QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(400, 300));
        }
        auto* tabs = f.find<form::TabControl>("tabTornik");
        QVERIFY(tabs->isVisible());
        QCOMPARE(tabs->property("currentIndex").toInt(), 4);
        QVERIFY(picture->isVisible());
        // Nothing was computed by leaving the start screen.
        QVERIFY(f.find("lblProcess")->isHidden());
        QCOMPARE(f.caption("txtBrix"), QString());
        QCOMPARE(f.beeps, 0);
    }

    void theStripAboveTheHeadersDoesNothingAfterTheReveal() {
        WindowFixture f;
        f.openPage("mash-yield");
        QTest::mouseClick(f.find("Image1"), Qt::LeftButton, {}, QPoint(400, 10));
        QVERIFY(f.find("tabTornik")->isVisible());
        QCOMPARE(f.window->tabs()->currentIndex(), 2);
    }

    void headersFourToARowWithTheirCaptions() {
        WindowFixture f;
        f.openPage("refractometer");
        const std::vector<PageUnderTest>& pages = PagesUnderTest();
        auto* tabs = f.window->tabs();
        QCOMPARE(tabs->count(), int(pages.size()));
        for (int i = 0; i < tabs->count(); ++i) {
            QAbstractButton* header = tabs->header(i);
            QCOMPARE(header->property("text").toString(), QString::fromUtf8(pages[i].caption));
            // Four headers a row, each in its column.
            QCOMPARE(header->geometry().top(), i / 4 * 20);
            QCOMPARE(header->geometry().left(), tabs->header(i % 4)->geometry().left());
            QCOMPARE(header->height(), 20);
        }
        QTest::mouseClick(tabs->header(0), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(tabs->page(0)->isVisible());
        QVERIFY(!tabs->page(4)->isVisible());
        QTest::mouseClick(tabs->header(6), Qt::LeftButton);
        QCOMPARE(tabs->currentIndex(), 6);
    }

    void pressEffectOfEveryCalculatePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<int>("button");
        // Every page's calculate picture, as its binding describes the page.
        for (const PageUnderTest& page : PagesUnderTest()) {
            if (page.calculate == nullptr) {
                continue;
            }
            for (auto [tag, button] : {std::pair{"left", Qt::LeftButton},
                                       {"right", Qt::RightButton},
                                       {"middle", Qt::MiddleButton}}) {
                QTest::addRow("%s-%s", page.calculate, tag)
                    << QString::fromLatin1(page.calculate) << QByteArray(page.key) << int(button);
            }
        }
    }

    void pressEffectOfEveryCalculatePicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, page);
        QFETCH(int, button);
        WindowFixture f;
        f.openPage(page.constData());
        auto* picture = f.find<form::Picture>(name.toLatin1().constData());
        const float left = picture->left();
        const float top = picture->top();
        const QPoint at = picture->geometry().topLeft();
        QTest::mousePress(picture, Qt::MouseButton(button), {}, QPoint(20, 10));
        QCOMPARE(picture->left(), left + 15);
        QCOMPARE(picture->top(), top + 15);
        QCOMPARE(picture->geometry().topLeft(), at + QPoint(1, 1));
        QTest::mouseRelease(picture, Qt::MouseButton(button), {}, QPoint(20, 10));
        QCOMPARE(picture->left(), left);
        QCOMPARE(picture->top(), top);
        QCOMPARE(picture->geometry().topLeft(), at);
    }

    void releaseOutsideRunsNothingAndDoubleClickLeavesThePictureInPlace() {
        WindowFixture f;
        f.openPage("dilution");
        auto* picture = f.find<form::Picture>("cmdGo");
        const QRect place = picture->geometry();
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-200, -200));
        QCOMPARE(picture->geometry(), place);
        QVERIFY(f.find("lblProcess")->isHidden());

        QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(picture->geometry(), place);
        QVERIFY(f.find("lblProcess")->isVisible());
    }

    void hiddenCommandButtonsStayHidden() {
        WindowFixture f;
        for (const char* name : {"cmdGoOld", "cmdGooOld", "cmdGoooOld", "cmdGooooOld"}) {
            f.openPage("dilution");
            QVERIFY2(f.find(name)->isHidden(), name);
        }
    }
};

QTEST_MAIN(StartScreenTest)
#include "start_screen_test.moc"
