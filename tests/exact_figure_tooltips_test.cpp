#include <QAccessible>
#include <QtTest>

#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// What a mouse user sees on hovering a label, and what a screen reader reads.
QString Tooltip(const WindowFixture& f, const char* label) {
    return f.find(label)->toolTip();
}

QString Description(const WindowFixture& f, const char* label) {
    return QAccessible::queryAccessibleInterface(f.find(label))->text(QAccessible::Description);
}

const QString kOutOfTables =
    QStringLiteral("Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)");

}  // namespace

class ExactFigureTooltipsTest : public QObject {
    Q_OBJECT

  private slots:
    void dilutionAnswerCarriesTheExactWater() {
        WindowFixture f;
        f.openPage("dilution");
        QCOMPARE(Tooltip(f, "lblProcess"), QString());  // hidden at start
        f.typeOver("txtDegrR", "40");
        const QString exact = QStringLiteral(
            "Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 1471 мл воды — доливайте "
            "до метки 2400 мл");
        QCOMPARE(Tooltip(f, "lblProcess"), exact);
        QCOMPARE(Description(f, "lblProcess"), exact);
        QCOMPARE(f.caption("lblProcessNote"), exact);  // what the note in sight says
        // Target 0 keeps the sentence for 40, and its figure with it.
        f.typeOver("txtDegrR", "0");
        QCOMPARE(Tooltip(f, "lblProcess"), exact);
        f.typeOver("txtDegrR", "-5");
        QCOMPARE(Tooltip(f, "lblProcess"), kOutOfTables);
        f.typeOver("txtMlS", "");
        QVERIFY(f.find("lblProcess")->isHidden());
        QCOMPARE(Tooltip(f, "lblProcess"), QString());
        QCOMPARE(Description(f, "lblProcess"), QString());
    }

    void eachBottleLineCarriesItsExactWater() {
        WindowFixture f;
        f.openPage("bottling");
        f.typeOver("txtAfter", "40");
        // The whole figure: the short note beside the line leaves the formula to
        // its column's heading.
        QCOMPARE(Tooltip(f, "lbl1000"),
                 QStringLiteral("Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): 417 мл спирта "
                                "+ 613 мл воды; доливайте воду до 1000 мл"));
        QCOMPARE(Description(f, "lbl2500"), Tooltip(f, "lbl2500"));
        f.typeOver("txtAfter", "97");  // not a dilution: every line empties
        for (const char* line : {"lbl100", "lbl1000", "lbl2500"}) {
            QCOMPARE(f.caption(line), QString());
            QCOMPARE(Tooltip(f, line), QString());
        }
    }

    // A screen reader that keeps descriptions reads the figure of the inputs now
    // in the boxes, not the one it first met: each answer with an exact figure,
    // its inputs changed once the figure stands.
    void descriptionFollowsTheInputs_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("figure");  // the description after the second input
        // clang-format off
        QTest::newRow("dilution") << QByteArray("dilution") << u"txtDegrR"_s << u"40"_s << u"45"_s << u"lblProcess"_s << QStringLiteral("Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 1199 мл воды — доливайте до метки 2133 мл");
        QTest::newRow("bottling-litre") << QByteArray("bottling") << u"txtAfter"_s << u"40"_s << u"45"_s << u"lbl1000"_s << QStringLiteral("Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): 469 мл спирта + 562 мл воды; доливайте воду до 1000 мл");
        QTest::newRow("bottling-smallest") << QByteArray("bottling") << u"txtAfter"_s << u"40"_s << u"45"_s << u"lbl100"_s << QStringLiteral("Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): 47 мл спирта + 56 мл воды; доливайте воду до 100 мл");
        QTest::newRow("correction") << QByteArray("temperature-correction") << u"txtTemp"_s << u"10"_s << u"30"_s << u"lblCorrection"_s << QStringLiteral("Точнее, при 20 °C (OIML R 22): 94,9 %");
        // clang-format on
    }

    void descriptionFollowsTheInputs() {
        QFETCH(QByteArray, page);
        QFETCH(QString, box);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, answer);
        QFETCH(QString, figure);
        WindowFixture f;
        f.openPage(page.constData());
        const QByteArray label = answer.toUtf8();
        f.typeOver(box.toUtf8().constData(), first);
        const QString before = Description(f, label.constData());
        QVERIFY(!before.isEmpty());
        f.typeOver(box.toUtf8().constData(), second);
        QCOMPARE(Description(f, label.constData()), figure);
        QVERIFY(figure != before);
        QCOMPARE(Tooltip(f, label.constData()), figure);
    }

    void correction_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("strength");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("tooltip");
        // clang-format off
        QTest::newRow("40-at-10") << u","_s << u"40"_s << u"10"_s << QStringLiteral("Точнее, при 20 °C (OIML R 22): 44,0 %");
        QTest::newRow("40-at-30-point") << u"."_s << u"40"_s << u"30"_s << QStringLiteral("Точнее, при 20 °C (OIML R 22): 36.0 %");
        QTest::newRow("warning-keeps-the-figure") << u","_s << u"96"_s << u"10"_s << QStringLiteral("Точнее, при 20 °C (OIML R 22): 98,0 %");
        QTest::newRow("beyond-the-tables") << u","_s << u"40"_s << u"300"_s << QStringLiteral("Точнее не рассчитать: таблицы OIML R 22 не доходят до этой температуры (от −20 до +40 °C)");
        QTest::newRow("negative-strength") << u","_s << u"-5"_s << u"20"_s << kOutOfTables;
        QTest::newRow("emptied-temperature") << u","_s << u"40"_s << u""_s << QString();
        QTest::newRow("point-under-comma") << u","_s << u"40"_s << u"1.5"_s << QString();
        // clang-format on
    }

    void correction() {
        QFETCH(QString, separator);
        QFETCH(QString, strength);
        QFETCH(QString, temperature);
        QFETCH(QString, tooltip);
        WindowFixture f(separator);
        f.openPage("temperature-correction");
        f.typeOver("txtGrad", strength);
        f.typeOver("txtTemp", temperature);
        QCOMPARE(Tooltip(f, "lblCorrection"), tooltip);
        QCOMPARE(Description(f, "lblCorrection"), tooltip);
        // The note in sight says the same, or is gone with the figure.
        QCOMPARE(f.caption("lblCorrectionNote"), tooltip);
    }
};

QTEST_MAIN(ExactFigureTooltipsTest)
#include "exact_figure_tooltips_test.moc"
