#include <QtTest>

#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

QString Answer(const QString& syrup, const QString& sugar) {
    return QStringLiteral("Добавить %1 мл сиропа с %2 гр. сахара.").arg(syrup, sugar);
}

void Fill(WindowFixture& f, const QStringList& texts) {
    f.typeOver("txtJuiceVol", texts[0]);
    f.typeOver("txtJuicePerc", texts[1]);
    f.typeOver("txtMashVol", texts[2]);
    f.typeOver("txtMashPerc", texts[3]);
}

}  // namespace

class SweeteningPageTest : public QObject {
    Q_OBJECT

  private slots:
    void startsEmptyAndHidden() {
        WindowFixture f;
        f.openPage("sweetening");
        for (const char* box : {"txtJuiceVol", "txtJuicePerc", "txtMashVol", "txtMashPerc"}) {
            QCOMPARE(f.text(box), QString());
        }
        QVERIFY(f.find("lblSaharJuice")->isHidden());
    }

    void answers_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("1000-10-to-2000-5") << u","_s << QStringList{"1000", "10", "2000", "5"} << Answer("1000", "0");
        QTest::newRow("1000-10-to-1500-20") << u","_s << QStringList{"1000", "10", "1500", "20"} << Answer("500", "200");
        QTest::newRow("fraction-comma") << u","_s << QStringList{"150", "5", "300", "10"} << Answer("150", "22,5");
        QTest::newRow("fraction-point") << u"."_s << QStringList{"150", "5", "300", "10"} << Answer("150", "22.5");
        QTest::newRow("same-volume-more-sugar") << u","_s << QStringList{"1000", "10", "1000", "20"} << Answer("0", "100");
        // clang-format on
    }

    void answers() {
        QFETCH(QString, separator);
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        WindowFixture f(separator);
        f.openPage("sweetening");
        Fill(f, texts);
        f.clickPicture("cmdGoSaharJuice");
        QVERIFY(f.find("lblSaharJuice")->isVisible());
        QCOMPARE(f.caption("lblSaharJuice"), expected);
        QCOMPARE(f.beeps, 0);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("beeps");
        QTest::newRow("all-empty") << QStringList{"", "", "", ""} << 1;
        QTest::newRow("one-zero") << QStringList{"1000", "0", "1500", "20"} << 1;
        QTest::newRow("no-leading-number") << QStringList{"abc", "10", "1500", "20"} << 1;
        QTest::newRow("less-sugar") << QStringList{"1000", "10", "1000", "5"} << 0;
        QTest::newRow("less-volume") << QStringList{"1000", "5", "500", "20"} << 0;
        QTest::newRow("letters-after-digits") << QStringList{"12abc", "10", "1500", "20"} << 1;
        QTest::newRow("point-under-comma") << QStringList{"1.5", "10", "1500", "20"} << 1;
        QTest::newRow("volume-beyond-double") << QStringList{"1e999", "10", "1500", "20"} << 1;
        QTest::newRow("sugar-overflows") << QStringList{"1000", "10", "1e308", "99"} << 1;
    }

    void refusals() {
        QFETCH(QStringList, texts);
        QFETCH(int, beeps);
        WindowFixture f;
        f.openPage("sweetening");
        Fill(f, texts);
        f.clickPicture("cmdGoSaharJuice");
        QVERIFY(f.find("lblSaharJuice")->isHidden());
        QCOMPARE(f.beeps, beeps);
        QVERIFY(!f.caption("lblSaharJuice").contains("inf"));
    }

    void anyEditHidesAShownAnswer_data() {
        QTest::addColumn<QString>("box");
        for (const char* box : {"txtJuiceVol", "txtJuicePerc", "txtMashVol", "txtMashPerc"}) {
            QTest::newRow(box) << box;
        }
    }

    void anyEditHidesAShownAnswer() {
        QFETCH(QString, box);
        WindowFixture f;
        f.openPage("sweetening");
        Fill(f, {"1000", "10", "1500", "20"});
        f.clickPicture("cmdGoSaharJuice");
        QVERIFY(f.find("lblSaharJuice")->isVisible());
        QTest::keyClick(f.find(box.toLatin1().constData()), Qt::Key_Backspace);
        QVERIFY(f.find("lblSaharJuice")->isHidden());
        QCOMPARE(f.beeps, 0);
    }

    void boxesKeepTheirLengths() {
        WindowFixture f;
        f.openPage("sweetening");
        Fill(f, {"12345678", "123", "12345678", "123"});
        QCOMPARE(f.text("txtJuiceVol"), QStringLiteral("123456"));
        QCOMPARE(f.text("txtJuicePerc"), QStringLiteral("12"));
        QCOMPARE(f.text("txtMashVol"), QStringLiteral("123456"));
        QCOMPARE(f.text("txtMashPerc"), QStringLiteral("12"));
    }
};

QTEST_MAIN(SweeteningPageTest)
#include "sweetening_page_test.moc"
