#include <QtTest>

#include <algorithm>

#include "form/sentence_geometry.h"
#include "pages_under_test.h"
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

// The boxes of the pages that keep colours of their own, with the colours they
// are drawn in: blue for a figure the user has, dark green or red for the one
// wanted, on white or on the page's grey. The sentence pages' boxes take their
// colours from their role, which their description records.
struct BoxColours {
    const char* page;
    const char* box;
    QColor text;
    QColor base;
};

const QColor kGiven(0, 0, 192);
const QColor kDarkGreen(0, 64, 0);
const QColor kGreen(0, 128, 0);
const QColor kWhite(255, 255, 255);
const QColor kPageGrey(224, 224, 224);
const QColor kHiddenGrey(192, 192, 192);

const BoxColours kBoxColours[] = {
    {"dilution", "txtMlS", kGiven, kWhite},
    {"dilution", "txtDegrS", kGiven, kWhite},
    {"dilution", "txtDegrR", kDarkGreen, kWhite},
    {"bottling", "txtBefore", kGiven, kWhite},
    {"bottling", "txtAfter", kGreen, kWhite},
    {"mash-yield", "txtVolMash", kGiven, kWhite},
    {"mash-yield", "txtDegrSuc", kDarkGreen, kWhite},
    {"temperature-correction", "txtGrad", kGiven, kWhite},
    {"temperature-correction", "txtTemp", QColor(128, 0, 0), kWhite},
    {"refractometer", "txtBrixOld", kGiven, kHiddenGrey},
    {"refractometer", "txtSaharOld", kGreen, kHiddenGrey},
    {"refractometer", "txtSpirtOld", QColor(255, 0, 0), kHiddenGrey},
    {"sweetening", "txtJuiceVol", kGiven, kPageGrey},
    {"sweetening", "txtJuicePerc", kGreen, kPageGrey},
    {"sweetening", "txtMashVol", kGiven, kPageGrey},
    {"sweetening", "txtMashPerc", kGreen, kPageGrey},
    {"power-regulator", "txtPower", kGiven, kPageGrey},
    {"power-regulator", "txtPowerNeed", QColor(192, 0, 0), kPageGrey},
    {"power-regulator", "txtVolt", kGreen, kPageGrey},
};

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
        const std::vector<PageUnderTest>& pages = PagesUnderTest();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            for (const BoxUnderTest& box : pages[page].boxes) {
                if (box.sentence) {
                    QTest::newRow(box.name) << int(page) << QString::fromLatin1(box.name)
                                            << QString::fromLatin1(box.sentence)
                                            << QString::fromLatin1(box.sample) << box.occurrence;
                }
            }
        }
    }

    void boxesSitInTheirSentences() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, sample);
        QFETCH(int, occurrence);
        WindowFixture f;
        f.openPage(PagesUnderTest()[std::size_t(page)].key);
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

    // Each box on its page in its own colours, as the page shows it.
    void everyBoxInItsColours_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("base");
        for (const BoxColours& row : kBoxColours) {
            QTest::newRow(row.box) << QString::fromLatin1(row.page) << QString::fromLatin1(row.box)
                                   << row.text << row.base;
        }
        for (const PageUnderTest& page : PagesUnderTest()) {
            for (const BoxUnderTest& box : page.boxes) {
                if (box.role != BoxRole::Own) {
                    QTest::newRow(box.name)
                        << QString::fromLatin1(page.key) << QString::fromLatin1(box.name)
                        << (box.role == BoxRole::Wanted ? kDarkGreen : kGiven) << kWhite;
                }
            }
        }
    }

    void everyBoxInItsColours() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QColor, text);
        QFETCH(QColor, base);
        WindowFixture f;
        f.openPage(page.toLatin1().constData());
        const int index = PageIndex(page.toLatin1().constData());
        auto* edit = f.window->tabs()->page(index)->findChild<QLineEdit*>(box);
        QVERIFY2(edit, qPrintable(box + QStringLiteral(" is not on its page")));
        QCOMPARE(edit->palette().color(QPalette::Text), text);
        QCOMPARE(edit->palette().color(QPalette::Base), base);
        // What is painted: the box's background under its frame.
        const QImage drawn = edit->grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() - 3, drawn.height() / 2), base);
    }

    // No box is left out: a box of a page with colours of its own has them
    // written down in the table, a sentence page's box its role; never both.
    void everyBoxHasItsColoursInTheTable() {
        WindowFixture f;
        for (const QLineEdit* edit : f.window->findChildren<QLineEdit*>()) {
            const bool listed = std::any_of(std::begin(kBoxColours), std::end(kBoxColours),
                                            [&](const BoxColours& row) {
                                                return edit->objectName() == QLatin1String(row.box);
                                            });
            bool described = false;
            for (const PageUnderTest& page : PagesUnderTest()) {
                for (const BoxUnderTest& box : page.boxes) {
                    described = described || (edit->objectName() == QLatin1String(box.name) &&
                                              box.role != BoxRole::Own);
                }
            }
            QVERIFY2(listed != described, qPrintable(edit->objectName()));
        }
    }

    // The window's and the pages' fonts and colours as laid out. A control is
    // named by its object name, a tab header as "header N".
    void fontsAndColoursFollowTheLayout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");  // empty: no font of its own to check
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("role");
        QTest::addColumn<QColor>("colour");
        const auto text = int(QPalette::WindowText);
        const auto typed = int(QPalette::Text);
        const auto base = int(QPalette::Base);
        const auto back = int(QPalette::Window);
        const auto button = int(QPalette::ButtonText);
        const auto row = [](const char* tag, const char* control, const char* family, double points,
                            bool bold, int role, QColor colour) {
            QTest::newRow(tag) << QString::fromLatin1(control) << QString::fromLatin1(family)
                               << points << bold << role << colour;
        };
        row("window", "frmTornik", "", 0, false, back, QColor(224, 224, 224));
        row("tab control", "tabTornik", "", 0, false, back, QColor(240, 240, 240));
        row("first header", "header 0", "Arial CYR", 7.8, false, button, Qt::black);
        row("last header", "header 6", "Arial CYR", 7.8, false, button, Qt::black);
        row("lblSource", "lblSource", "Arial", 12, true, text, Qt::black);
        row("txtMlS", "txtMlS", "Arial", 12, true, typed, QColor(0, 0, 192));
        row("txtMlS base", "txtMlS", "", 0, false, base, Qt::white);
        row("txtDegrR", "txtDegrR", "Arial", 12, true, typed, QColor(0, 64, 0));
        row("lblProcess", "lblProcess", "Arial", 16.2, true, text, QColor(128, 0, 0));
        row("txtAfter", "txtAfter", "Arial", 12, true, typed, QColor(0, 128, 0));
        row("lbl100", "lbl100", "Arial", 10.2, true, text, QColor(64, 0, 0));
        row("lbl250", "lbl250", "Arial", 10.2, true, text, QColor(128, 64, 0));
        row("lbl330", "lbl330", "Arial", 10.2, true, text, QColor(64, 64, 64));
        row("lbl500", "lbl500", "Arial", 10.2, true, text, QColor(0, 64, 0));
        row("lbl600", "lbl600", "Arial", 10.2, true, text, QColor(0, 0, 64));
        row("lbl650", "lbl650", "Arial", 10.2, true, text, QColor(64, 0, 0));
        row("lbl700", "lbl700", "Arial", 10.2, true, text, QColor(0, 0, 0));
        row("lbl750", "lbl750", "Arial", 10.2, true, text, QColor(64, 0, 64));
        row("lbl800", "lbl800", "Arial", 10.2, true, text, QColor(64, 64, 0));
        row("lbl1000", "lbl1000", "Arial", 10.2, true, text, QColor(0, 64, 64));
        row("lbl1250", "lbl1250", "Arial", 10.2, true, text, QColor(128, 64, 64));
        row("lbl1750", "lbl1750", "Arial", 10.2, true, text, QColor(64, 64, 64));
        row("lbl2500", "lbl2500", "Arial", 10.2, true, text, QColor(192, 0, 0));
        row("lblACFruit", "lblACFruit", "Arial", 16.2, true, text, QColor(128, 0, 0));
        row("txtDegrSuc", "txtDegrSuc", "Arial", 12, true, typed, QColor(0, 64, 0));
        row("txtTemp", "txtTemp", "Arial", 12, true, typed, QColor(128, 0, 0));
        row("lblCorrection", "lblCorrection", "Arial", 16.2, true, text, QColor(128, 0, 0));
        row("LabelUP_1", "LabelUP_1", "Times New Roman", 16.2, true, text, Qt::black);
        row("txtBrix", "txtBrix", "Times New Roman", 48, true, text, QColor(0, 0, 192));
        row("txtSahar", "txtSahar", "Times New Roman", 48, true, text, QColor(0, 64, 0));
        row("txtSpirt", "txtSpirt", "Times New Roman", 48, true, text, QColor(192, 0, 0));
        row("lblBrix", "lblBrix", "Arial", 6.7, false, text, Qt::black);
        row("txtJuicePerc", "txtJuicePerc", "Arial", 12, true, typed, QColor(0, 128, 0));
        row("txtJuicePerc base", "txtJuicePerc", "", 0, false, base, QColor(224, 224, 224));
        row("lblSaharJuice", "lblSaharJuice", "Arial", 22.2, true, text, QColor(192, 0, 0));
        row("txtPowerNeed", "txtPowerNeed", "Arial", 12, true, typed, QColor(192, 0, 0));
        row("txtVolt", "txtVolt", "Arial", 72, true, typed, QColor(0, 128, 0));
    }

    void fontsAndColoursFollowTheLayout() {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        WindowFixture f;
        f.openPage("dilution");
        QWidget* widget = f.window.get();
        if (control.startsWith(u"header ")) {
            widget = f.window->tabs()->header(control.mid(7).toInt());
        } else if (control != widget->objectName()) {
            widget = f.find(control.toLatin1().constData());
        }
        if (!family.isEmpty()) {
            QCOMPARE(widget->font().family(), family);
            QCOMPARE(widget->font().pointSizeF(), points);
            QCOMPARE(widget->font().bold(), bold);
        }
        QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
