#include <QtTest>

#include "calculators/temperature_correction.h"
#include "window_fixture.h"

namespace {

QString Result(const QString& number) {
    return QStringLiteral("Крепость напитка - %1°").arg(number);
}
const QString kWarning = QString::fromUtf8(calculators::kImpossibleStrengthWarning);

}  // namespace

class TemperatureCorrectionPageTest : public QObject {
    Q_OBJECT

  private slots:
    void buttonComputesTheInitialTexts() {
        WindowFixture f;
        f.openPage(3);
        QCOMPARE(f.caption("lblCorrection"), QString());
        f.clickPicture("cmdGoooo");
        QCOMPARE(f.caption("lblCorrection"), Result("97"));
    }

    void bands_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("expected");
        QTest::newRow("40-at-20") << ","
                                  << "40"
                                  << "20" << Result("40");
        QTest::newRow("40-at-10") << ","
                                  << "40"
                                  << "10" << Result("41");
        QTest::newRow("40-at-30") << ","
                                  << "40"
                                  << "30" << Result("38");
        QTest::newRow("60-band-a") << ","
                                   << "60"
                                   << "20" << Result("60");
        QTest::newRow("61-band-b") << ","
                                   << "61"
                                   << "20" << Result("61");
        QTest::newRow("85-band-b") << ","
                                   << "85"
                                   << "20" << Result("85");
        QTest::newRow("86-band-c") << ","
                                   << "86"
                                   << "20" << Result("86");
        QTest::newRow("one-digit-at-minus-10") << ","
                                               << "9"
                                               << "-10" << Result("10");
        QTest::newRow("40-at-300") << ","
                                   << "40"
                                   << "300" << Result("-4");
        QTest::newRow("99-at-25-shows-97") << ","
                                           << "99"
                                           << "25" << Result("97");
        QTest::newRow("98-at-20-warns") << ","
                                        << "98"
                                        << "20" << kWarning;
        QTest::newRow("96-at-10-warns") << ","
                                        << "96"
                                        << "10" << kWarning;
        QTest::newRow("comma-temperature") << ","
                                           << "40"
                                           << "12,5" << Result("41");
        QTest::newRow("point-temperature") << "."
                                           << "40"
                                           << "12.5" << Result("41");
        QTest::newRow("point-under-comma") << ","
                                           << "40"
                                           << "12.5" << QString();
        QTest::newRow("emptied-strength") << ","
                                          << ""
                                          << "20" << QString();
        QTest::newRow("emptied-temperature") << ","
                                             << "40"
                                             << "" << QString();
        QTest::newRow("temperature-beyond-double") << ","
                                                   << "40"
                                                   << "1e999" << QString();
    }

    void bands() {
        QFETCH(QString, separator);
        QFETCH(QString, strength);
        QFETCH(QString, temperature);
        QFETCH(QString, expected);
        WindowFixture f(separator);
        f.openPage(3);
        f.typeOver("txtTemp", temperature);
        f.typeOver("txtGrad", strength);
        QCOMPARE(f.caption("lblCorrection"), expected);
        QVERIFY(f.find("lblCorrection")->isVisible());
    }

    void eachDigitRecomputes() {
        WindowFixture f;
        f.openPage(3);
        f.typeOver("txtGrad", "");
        QCOMPARE(f.caption("lblCorrection"), QString());
        QTest::keyClick(f.find("txtGrad"), Qt::Key_4);
        QCOMPARE(f.caption("lblCorrection"), Result("4"));
        QTest::keyClick(f.find("txtGrad"), Qt::Key_0);
        QCOMPARE(f.caption("lblCorrection"), Result("40"));
    }

    void boxesStandOnTheirBlanksAndLeaveTheDegreeSignsVisible() {
        WindowFixture f;
        f.openPage(3);
        const QLabel* sentence = f.find<QLabel>("Label1_0");
        const QFontMetricsF metrics(sentence->font());
        const QString text = sentence->text();
        const double left = sentence->geometry().left();
        // The "°" after the first run and the "°С" after the second stay clear of the boxes.
        const double firstDegree = left + metrics.horizontalAdvance(text.left(text.indexOf("°")));
        const double secondDegree =
            left + metrics.horizontalAdvance(text.left(text.lastIndexOf("°")));
        const double dash = left + metrics.horizontalAdvance(text.left(text.indexOf("-") + 1));
        QVERIFY(f.find("txtGrad")->geometry().right() < firstDegree);
        QVERIFY(f.find("txtGrad")->geometry().left() > dash);
        QVERIFY(f.find("txtTemp")->geometry().right() < secondDegree);
    }
};

QTEST_MAIN(TemperatureCorrectionPageTest)
#include "temperature_correction_page_test.moc"
