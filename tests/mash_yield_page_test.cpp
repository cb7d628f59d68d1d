#include <QtTest>

#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

QString Sentence(const QString& maximal, const QString& satisfactory) {
    return QStringLiteral(
               "Выход ''абсолютного спирта'' - %1 мл (максимально), и %2 мл "
               "(удовлетворительно).")
        .arg(maximal, satisfactory);
}

}  // namespace

class MashYieldPageTest : public QObject {
    Q_OBJECT

  private slots:
    void buttonComputesTheInitialTexts() {
        WindowFixture f;
        f.openPage("mash-yield");
        QCOMPARE(f.caption("lblACFruit"), QString());
        f.clickPicture("cmdGooo");
        QCOMPARE(f.caption("lblACFruit"), Sentence("747", "660"));
    }

    void typedInputs_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("sugar");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("1-at-7") << u","_s << u"1"_s << u"7"_s << Sentence("43", "38");
        QTest::newRow("10-at-10") << u","_s << u"10"_s << u"10"_s << Sentence("623", "550");
        QTest::newRow("zero-volume") << u","_s << u"0"_s << u"12"_s << Sentence("0", "0");
        QTest::newRow("zero-sugar") << u","_s << u"10"_s << u"0"_s << Sentence("0", "0");
        QTest::newRow("negative-volume") << u","_s << u"-100"_s << u"12"_s << Sentence("-7476", "-6600");
        QTest::newRow("comma-fraction") << u","_s << u"10"_s << u"12,5"_s << Sentence("778", "687");
        QTest::newRow("point-fraction") << u"."_s << u"10"_s << u"12.5"_s << Sentence("778", "687");
        QTest::newRow("huge-sugar-exponent") << u","_s << u"9999"_s << u"1e20"_s << Sentence("6,229377E+24", "5,49945E+24");
        QTest::newRow("emptied-volume") << u","_s << u""_s << u"12"_s << QString();
        QTest::newRow("emptied-sugar") << u","_s << u"10"_s << u""_s << QString();
        QTest::newRow("point-under-comma") << u","_s << u"10"_s << u"12.5"_s << QString();
        QTest::newRow("overflow") << u","_s << u"9999"_s << u"1e306"_s << QString();
        // clang-format on
    }

    void typedInputs() {
        QFETCH(QString, separator);
        QFETCH(QString, volume);
        QFETCH(QString, sugar);
        QFETCH(QString, expected);
        WindowFixture f(separator);
        f.openPage("mash-yield");
        f.typeOver("txtVolMash", volume);
        f.typeOver("txtDegrSuc", sugar);
        QCOMPARE(f.caption("lblACFruit"), expected);
        QVERIFY(f.find("lblACFruit")->isVisible());
    }

    void eachDigitRecomputes() {
        WindowFixture f;
        f.openPage("mash-yield");
        f.typeOver("txtDegrSuc", "");
        QCOMPARE(f.caption("lblACFruit"), QString());
        QTest::keyClick(f.find("txtDegrSuc"), Qt::Key_1);
        QCOMPARE(f.caption("lblACFruit"), Sentence("62", "55"));
        QTest::keyClick(f.find("txtDegrSuc"), Qt::Key_5);
        QCOMPARE(f.caption("lblACFruit"), Sentence("934", "825"));
    }

    void volumeBoxKeepsFourCharacters() {
        WindowFixture f;
        f.openPage("mash-yield");
        f.typeOver("txtVolMash", "-1234");
        QCOMPARE(f.text("txtVolMash"), QStringLiteral("-123"));
    }
};

QTEST_MAIN(MashYieldPageTest)
#include "mash_yield_page_test.moc"
