#include <QAccessible>
#include <QtTest>

#include "window_fixture.h"

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void boxesCarryTheirSentencesAsNames_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("txtMlS") << "txtMlS"
                                << "Имеется … мл спирта";
        QTest::newRow("txtDegrR") << "txtDegrR"
                                  << "Разводим до крепости … °";
        QTest::newRow("txtAfter") << "txtAfter"
                                  << "Разводим до … °";
        QTest::newRow("txtVolMash") << "txtVolMash"
                                    << "Имеется … л браги";
        QTest::newRow("txtTemp") << "txtTemp"
                                 << "Температура - … °С";
        QTest::newRow("txtMashPerc") << "txtMashPerc"
                                     << "Сусло с содержанием сахара … %";
        QTest::newRow("txtPowerNeed") << "txtPowerNeed"
                                      << "Требуемая мощность … ватт";
    }

    void boxesCarryTheirSentencesAsNames() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        WindowFixture f;
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(f.find(box.toLatin1().constData()));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    void headersAndAnswersAreReadable() {
        WindowFixture f;
        f.openPage(0);
        f.typeOver("txtDegrR", "45");
        QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(f.find("lblProcess"));
        QCOMPARE(answer->text(QAccessible::Name), f.caption("lblProcess"));
        QAccessibleInterface* header =
            QAccessible::queryAccessibleInterface(f.window->tabs()->header(3));
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Коррекция спиртуозности по Т°"));
    }

    void keyboardOrderFollowsEachPage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("dilution") << 0 << QStringList{"txtMlS", "txtDegrS", "txtDegrR"};
        QTest::newRow("bottling") << 1 << QStringList{"txtBefore", "txtAfter"};
        QTest::newRow("yield") << 2 << QStringList{"txtVolMash", "txtDegrSuc"};
        QTest::newRow("correction") << 3 << QStringList{"txtTemp", "txtGrad"};
        QTest::newRow("sweetening")
            << 5 << QStringList{"txtJuiceVol", "txtJuicePerc", "txtMashVol", "txtMashPerc"};
        QTest::newRow("regulator")
            << 6 << QStringList{"txtPower", "txtVolt", "txtPowerNeed", "scrPowerNeed"};
    }

    void keyboardOrderFollowsEachPage() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        WindowFixture f;
        f.openPage(page);
        f.window->activateWindow();
        QWidget* first = f.find(order.first().toLatin1().constData());
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    void controlTabMovesBetweenPages() {
        WindowFixture f;
        f.openPage(6);
        f.window->activateWindow();
        QWidget* box = f.find("txtPower");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.window->tabs()->currentIndex(), 0);
        QTest::keyClick(f.window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.window->tabs()->currentIndex(), 6);
        QTest::keyClick(f.window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.window->tabs()->currentIndex(), 5);
        QCOMPARE(f.text("txtPower"), QStringLiteral("2950"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
