#include <QtTest>

#include "calculators/temperature_correction.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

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
        f.openPage("temperature-correction");
        QCOMPARE(f.caption("lblCorrection"), QString());
        f.clickPicture("cmdGoooo");
        QCOMPARE(f.caption("lblCorrection"), Result("97"));
    }

    void bands_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("expected");
        QTest::newRow("40-at-20") << u","_s << u"40"_s << u"20"_s << Result("40");
        QTest::newRow("40-at-10") << u","_s << u"40"_s << u"10"_s << Result("41");
        QTest::newRow("40-at-30") << u","_s << u"40"_s << u"30"_s << Result("38");
        QTest::newRow("60-band-a") << u","_s << u"60"_s << u"20"_s << Result("60");
        QTest::newRow("61-band-b") << u","_s << u"61"_s << u"20"_s << Result("61");
        QTest::newRow("85-band-b") << u","_s << u"85"_s << u"20"_s << Result("85");
        QTest::newRow("86-band-c") << u","_s << u"86"_s << u"20"_s << Result("86");
        QTest::newRow("one-digit-at-minus-10") << u","_s << u"9"_s << u"-10"_s << Result("10");
        QTest::newRow("40-at-300") << u","_s << u"40"_s << u"300"_s << Result("-4");
        QTest::newRow("99-at-25-shows-97") << u","_s << u"99"_s << u"25"_s << Result("97");
        QTest::newRow("98-at-20-warns") << u","_s << u"98"_s << u"20"_s << kWarning;
        QTest::newRow("96-at-10-warns") << u","_s << u"96"_s << u"10"_s << kWarning;
        QTest::newRow("comma-temperature") << u","_s << u"40"_s << u"12,5"_s << Result("41");
        QTest::newRow("point-temperature") << u"."_s << u"40"_s << u"12.5"_s << Result("41");
        QTest::newRow("point-under-comma") << u","_s << u"40"_s << u"12.5"_s << QString();
        QTest::newRow("emptied-strength") << u","_s << u""_s << u"20"_s << QString();
        QTest::newRow("emptied-temperature") << u","_s << u"40"_s << u""_s << QString();
        QTest::newRow("temperature-beyond-double") << u","_s << u"40"_s << u"1e999"_s << QString();
    }

    void bands() {
        QFETCH(QString, separator);
        QFETCH(QString, strength);
        QFETCH(QString, temperature);
        QFETCH(QString, expected);
        WindowFixture f(separator);
        f.openPage("temperature-correction");
        f.typeOver("txtTemp", temperature);
        f.typeOver("txtGrad", strength);
        QCOMPARE(f.caption("lblCorrection"), expected);
        QVERIFY(f.find("lblCorrection")->isVisible());
    }

    void eachDigitRecomputes() {
        WindowFixture f;
        f.openPage("temperature-correction");
        f.typeOver("txtGrad", "");
        QCOMPARE(f.caption("lblCorrection"), QString());
        QTest::keyClick(f.find("txtGrad"), Qt::Key_4);
        QCOMPARE(f.caption("lblCorrection"), Result("4"));
        QTest::keyClick(f.find("txtGrad"), Qt::Key_0);
        QCOMPARE(f.caption("lblCorrection"), Result("40"));
    }

    void boxesStandOnTheirBlanksAndLeaveTheDegreeSignsVisible() {
        WindowFixture f;
        f.openPage("temperature-correction");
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
