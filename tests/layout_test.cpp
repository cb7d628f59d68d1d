#include <QtTest>

#include "window_fixture.h"

namespace {

// Where the ink of a piece of a caption lies, in the page's pixels.
struct Span {
    double left;
    double right;
};

Span InkOf(const QLabel* label, int from, int length) {
    const QFontMetricsF metrics(label->font());
    const double origin =
        label->geometry().left() + metrics.horizontalAdvance(label->text().left(from));
    const QRectF ink = metrics.tightBoundingRect(label->text().mid(from, length));
    return {origin + ink.left(), origin + ink.right()};
}

// The gap between the ink of the word before [from, from + length) and the ink
// of the word after it.
Span Gap(const QLabel* label, int from, int length) {
    const QString text = label->text();
    int before = from;
    while (before > 0 && text[before - 1] == ' ') {
        --before;
    }
    int wordStart = before;
    while (wordStart > 0 && text[wordStart - 1] != ' ') {
        --wordStart;
    }
    int after = from + length;
    while (after < text.size() && text[after] == ' ') {
        ++after;
    }
    int wordEnd = after;
    while (wordEnd < text.size() && text[wordEnd] != ' ') {
        ++wordEnd;
    }
    return {InkOf(label, wordStart, before - wordStart).right,
            InkOf(label, after, wordEnd - after).left};
}

// A box given in twips may touch the antialiased edge of a neighbouring glyph by
// less than a pixel.
constexpr double kEdgeTolerance = 1.0;

}  // namespace

// Each box hides the sample number of its sentence, or sits in the run of
// blanks it lies on, and leaves every other character of the sentence visible.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void boxesSitInTheirSentences_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("sample");  // the number it hides, or empty for a run of blanks
        QTest::addColumn<int>("occurrence");  // which sample or which run of blanks
        QTest::newRow("txtMlS") << 0 << "txtMlS"
                                << "lblSource"
                                << "3000" << 0;
        QTest::newRow("txtDegrS") << 0 << "txtDegrS"
                                  << "lblSource"
                                  << "99" << 0;
        QTest::newRow("txtDegrR") << 0 << "txtDegrR"
                                  << "lblResult"
                                  << "99" << 0;
        QTest::newRow("txtBefore") << 1 << "txtBefore"
                                   << "lblConditions"
                                   << "99" << 0;
        QTest::newRow("txtAfter") << 1 << "txtAfter"
                                  << "lblConditions"
                                  << "99" << 1;
        QTest::newRow("txtVolMash") << 2 << "txtVolMash"
                                    << "Label3"
                                    << "3000" << 0;
        QTest::newRow("txtDegrSuc") << 2 << "txtDegrSuc"
                                    << "Label3"
                                    << "40" << 0;
        QTest::newRow("txtGrad") << 3 << "txtGrad"
                                 << "Label1_0"
                                 << "" << 0;
        QTest::newRow("txtTemp") << 3 << "txtTemp"
                                 << "Label1_0"
                                 << "" << 1;
        QTest::newRow("txtJuiceVol") << 5 << "txtJuiceVol"
                                     << "Label1_2"
                                     << "" << 0;
        QTest::newRow("txtJuicePerc") << 5 << "txtJuicePerc"
                                      << "Label1_2"
                                      << "" << 2;
        QTest::newRow("txtMashVol") << 5 << "txtMashVol"
                                    << "Label1_5"
                                    << "" << 0;
        QTest::newRow("txtMashPerc") << 5 << "txtMashPerc"
                                     << "Label1_5"
                                     << "" << 2;
        QTest::newRow("txtPower") << 6 << "txtPower"
                                  << "Label1_1"
                                  << "" << 0;
        QTest::newRow("txtPowerNeed") << 6 << "txtPowerNeed"
                                      << "Label1_3"
                                      << "" << 0;
    }

    void boxesSitInTheirSentences() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, sample);
        QFETCH(int, occurrence);
        WindowFixture f;
        f.openPage(page);
        const auto* sentence = f.find<QLabel>(label.toLatin1().constData());
        const QRect place = f.find(box.toLatin1().constData())->geometry();
        int from = -1;
        int length = 0;
        if (sample.isEmpty()) {
            const form::BlankRun run = form::FindBlankRun(sentence->text(), occurrence);
            from = run.start;
            length = run.length;
        } else {
            for (int i = 0; i <= occurrence; ++i) {
                from = sentence->text().indexOf(sample, from + 1);
            }
            length = int(sample.size());
            // The sample number is covered.
            const Span number = InkOf(sentence, from, length);
            QVERIFY2(place.left() <= number.left && place.right() + 1 >= number.right,
                     qPrintable(QStringLiteral("%1 spans %2..%3 px, its sample %4..%5")
                                    .arg(box)
                                    .arg(place.left())
                                    .arg(place.right() + 1)
                                    .arg(number.left)
                                    .arg(number.right)));
        }
        QVERIFY(from >= 0);
        // Every other character stays visible.
        const Span free = Gap(sentence, from, length);
        QVERIFY2(place.left() >= free.left - kEdgeTolerance &&
                     place.right() + 1 <= free.right + kEdgeTolerance,
                 qPrintable(QStringLiteral("%1 spans %2..%3 px, its gap %4..%5")
                                .arg(box)
                                .arg(place.left())
                                .arg(place.right() + 1)
                                .arg(free.left)
                                .arg(free.right)));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
