#include <QtTest>

#include "window_fixture.h"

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
        f.openPage(2);
        QCOMPARE(f.caption("lblACFruit"), QString());
        f.clickPicture("cmdGooo");
        QCOMPARE(f.caption("lblACFruit"), Sentence("747", "660"));
    }

    void typedInputs_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("sugar");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1-at-7") << ","
                                << "1"
                                << "7" << Sentence("43", "38");
        QTest::newRow("10-at-10") << ","
                                  << "10"
                                  << "10" << Sentence("623", "550");
        QTest::newRow("zero-volume") << ","
                                     << "0"
                                     << "12" << Sentence("0", "0");
        QTest::newRow("zero-sugar") << ","
                                    << "10"
                                    << "0" << Sentence("0", "0");
        QTest::newRow("negative-volume") << ","
                                         << "-100"
                                         << "12" << Sentence("-7476", "-6600");
        QTest::newRow("comma-fraction") << ","
                                        << "10"
                                        << "12,5" << Sentence("778", "687");
        QTest::newRow("point-fraction") << "."
                                        << "10"
                                        << "12.5" << Sentence("778", "687");
        QTest::newRow("huge-sugar-exponent") << ","
                                             << "9999"
                                             << "1e20" << Sentence("6,229377E+24", "5,49945E+24");
        QTest::newRow("emptied-volume") << ","
                                        << ""
                                        << "12" << QString();
        QTest::newRow("emptied-sugar") << ","
                                       << "10"
                                       << "" << QString();
        QTest::newRow("point-under-comma") << ","
                                           << "10"
                                           << "12.5" << QString();
        QTest::newRow("overflow") << ","
                                  << "9999"
                                  << "1e306" << QString();
    }

    void typedInputs() {
        QFETCH(QString, separator);
        QFETCH(QString, volume);
        QFETCH(QString, sugar);
        QFETCH(QString, expected);
        WindowFixture f(separator);
        f.openPage(2);
        f.typeOver("txtVolMash", volume);
        f.typeOver("txtDegrSuc", sugar);
        QCOMPARE(f.caption("lblACFruit"), expected);
        QVERIFY(f.find("lblACFruit")->isVisible());
    }

    void eachDigitRecomputes() {
        WindowFixture f;
        f.openPage(2);
        f.typeOver("txtDegrSuc", "");
        QCOMPARE(f.caption("lblACFruit"), QString());
        QTest::keyClick(f.find("txtDegrSuc"), Qt::Key_1);
        QCOMPARE(f.caption("lblACFruit"), Sentence("62", "55"));
        QTest::keyClick(f.find("txtDegrSuc"), Qt::Key_5);
        QCOMPARE(f.caption("lblACFruit"), Sentence("934", "825"));
    }

    void volumeBoxKeepsFourCharacters() {
        WindowFixture f;
        f.openPage(2);
        f.typeOver("txtVolMash", "-1234");
        QCOMPARE(f.text("txtVolMash"), QStringLiteral("-123"));
    }
};

QTEST_MAIN(MashYieldPageTest)
#include "mash_yield_page_test.moc"
