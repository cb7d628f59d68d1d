#include <QtTest>

#include "calculators/bottling.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

QString Line(std::size_t row, int spirit, int water) {
    return QString::fromUtf8(calculators::kBottles[row].nameText) +
           QStringLiteral("%1 мл спирта + %2 мл воды").arg(spirit).arg(water);
}

QStringList Lines(const WindowFixture& f) {
    QStringList lines;
    for (const auto& row : calculators::kBottles) {
        lines << f.caption(row.labelName);
    }
    return lines;
}

bool AllEmpty(const WindowFixture& f) {
    const QStringList lines = Lines(f);
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); });
}

}  // namespace

class BottlingPageTest : public QObject {
    Q_OBJECT

  private slots:
    void emptyAtStartAndFullTableFor96To40() {
        WindowFixture f;
        f.openPage("bottling");
        QVERIFY(AllEmpty(f));
        QCOMPARE(f.beeps, 0);
        f.clickPicture("cmdGoo");
        const int expected[13][2] = {{42, 58},   {105, 145},  {138, 192},  {209, 291}, {250, 350},
                                     {271, 379}, {292, 408},  {313, 437},  {334, 466}, {417, 583},
                                     {521, 729}, {730, 1020}, {1042, 1458}};
        const QStringList lines = Lines(f);
        for (std::size_t row = 0; row < 13; ++row) {
            QCOMPARE(lines[int(row)], Line(row, expected[row][0], expected[row][1]));
        }
        QCOMPARE(f.beeps, 1);
        f.clickPicture("cmdGoo");
        QCOMPARE(Lines(f), lines);
        QCOMPARE(f.beeps, 2);
    }

    void typedStrengths_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("first");  // the 100 ml line, or empty for an empty table
        QTest::addColumn<QString>("last");   // the 2500 ml line
        // clang-format off
        QTest::newRow("40-to-20") << u"40"_s << u"20"_s << Line(0, 50, 50) << Line(12, 1250, 1250);
        QTest::newRow("emptied-bottling-box") << u"96"_s << u""_s << Line(0, 0, 100) << Line(12, 0, 2500);
        QTest::newRow("negative-bottling") << u"96"_s << u"-5"_s << Line(0, -5, 105) << Line(12, -130, 2630);
        QTest::newRow("equal") << u"40"_s << u"40"_s << QString() << QString();
        QTest::newRow("reversed") << u"40"_s << u"96"_s << QString() << QString();
        QTest::newRow("emptied-spirit-box") << u""_s << u"40"_s << QString() << QString();
        QTest::newRow("zero-spirit-negative-bottling") << u"0"_s << u"-5"_s << QString() << QString();
        // clang-format on
    }

    void typedStrengths() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, first);
        QFETCH(QString, last);
        WindowFixture f;
        f.openPage("bottling");
        f.typeOver("txtBefore", before);
        f.typeOver("txtAfter", after);
        f.beeps = 0;
        f.clickPicture("cmdGoo");  // the same run once more, counted alone
        QCOMPARE(f.caption("lbl100"), first);
        QCOMPARE(f.caption("lbl2500"), last);
        const QStringList lines = Lines(f);
        const bool filled = !first.isEmpty();
        for (const QString& line : lines) {
            QCOMPARE(line.isEmpty(), !filled);
        }
        QCOMPARE(f.beeps, filled ? 1 : 0);
    }

    void eachKeystrokeOfAValidPairBeeps() {
        WindowFixture f;
        f.openPage("bottling");
        f.typeOver("txtAfter", "35");  // 3, then 35
        QCOMPARE(f.beeps, 2);
        QCOMPARE(f.caption("lbl100"), Line(0, 37, 63));
    }

    void boxesKeepTwoCharacters() {
        WindowFixture f;
        f.openPage("bottling");
        f.typeOver("txtBefore", "960");
        QCOMPARE(f.text("txtBefore"), QStringLiteral("96"));
    }
};

QTEST_MAIN(BottlingPageTest)
#include "bottling_page_test.moc"
