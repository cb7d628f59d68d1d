#include <QtTest>

#include <QStyleOptionFrame>

#include <algorithm>
#include <map>
#include <vector>

#include "form/sentence_geometry.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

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
// How far a box's text may stand from its sentence's baseline, in pixels.
constexpr double kBaselineTolerance = 3.0;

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

// Typing into one box, then into the next, as a user does to reach a page's
// refusal or its longest answer.
struct Typed {
    const char* box;
    const char* text;  // with the decimal comma
};

// What a page shows in `label` after the keys of `steps`, typed over the
// page's own start values: every refusal of every page, and the answers that
// run longest. A longer reason or a new refusal is one more row.
struct ShownText {
    const char* tag;
    const char* page;
    std::vector<Typed> steps;
    const char* label;
};

const std::vector<ShownText>& ShownTexts() {
    static const std::vector<ShownText> rows{
        {"dilution-answer", "dilution", {{"txtMlS", "9999"}}, "lblProcess"},
        {"mash-yield-answer", "mash-yield", {{"txtVolMash", "9999"}}, "lblACFruit"},
        {"correction-answer", "temperature-correction", {{"txtGrad", "40"}}, "lblCorrection"},
        {"bottling-first-line", "bottling", {{"txtBefore", "96"}, {"txtAfter", "40"}}, "lbl100"},
        {"bottling-last-line", "bottling", {{"txtBefore", "96"}, {"txtAfter", "40"}}, "lbl2500"},
        {"sweetening-answer",
         "sweetening",
         {{"txtJuiceVol", "100000"},
          {"txtJuicePerc", "10"},
          {"txtMashVol", "150000"},
          {"txtMashPerc", "20"}},
         "lblSaharJuice"},
        {"mixing-strength", "mixing", {{"txtMixDegr1", "101"}}, "lblMix"},
        {"mixing-volume", "mixing", {{"txtMixVol1", "0"}}, "lblMix"},
        {"mixing-too-large",
         "mixing",
         {{"txtMixVol1", "1e300"}, {"txtMixVol2", "1e300"}},
         "lblMix"},
        {"mixing-answer", "mixing", {{"txtMixVol1", "99999999"}}, "lblMix"},
        {"strengthening-target-not-between", "mixing", {{"txtUpTarget", "30"}}, "lblUp"},
        {"strengthening-strength", "mixing", {{"txtUpSpirit", "101"}}, "lblUp"},
        {"strengthening-answer", "mixing", {{"txtUpVol", "99999999"}}, "lblUp"},
        {"making-spirit-too-weak", "mixing", {{"txtMakeSpirit", "30"}}, "lblMake"},
        {"making-volume", "mixing", {{"txtMakeVol", "0"}}, "lblMake"},
        {"making-answer", "mixing", {{"txtMakeVol", "99999999"}}, "lblMake"},
        {"cuts-strength", "cuts", {{"txtCutDegr", "101"}}, "lblCuts"},
        {"cuts-volume", "cuts", {{"txtCutVol", "0"}}, "lblCuts"},
        {"cuts-share-negative", "cuts", {{"txtHeadsShare", "-1"}}, "lblCuts"},
        {"cuts-heads-and-tails", "cuts", {{"txtHeadsShare", "95"}}, "lblCuts"},
        {"cuts-too-large", "cuts", {{"txtCutVol", "1e300"}}, "lblCuts"},
        {"cuts-answer", "cuts", {{"txtCutVol", "99999,9"}}, "lblCuts"},
        {"cuts-drink-stronger", "cuts", {{"txtDrinkDegr", "80"}}, "lblCuts"},
        {"cuts-drink-answer", "cuts", {{"txtCutVol", "99999,9"}}, "lblCutsDrink"},
        {"sugar-wash-sugar", "sugar-wash", {{"txtSugar", "0"}}, "lblWash"},
        {"sugar-wash-share", "sugar-wash", {{"txtFermentEff", "101"}}, "lblWash"},
        {"sugar-wash-strength", "sugar-wash", {{"txtRawDegr", "101"}}, "lblWash"},
        {"sugar-wash-too-large", "sugar-wash", {{"txtSugar", "1e300"}}, "lblWash"},
        {"sugar-wash-answer",
         "sugar-wash",
         {{"txtSugar", "9999,99"}, {"txtWater", "99999"}},
         "lblWash"},
        {"sugar-wash-yeast",
         "sugar-wash",
         {{"txtSugar", "9999,99"}, {"txtWater", "99999"}},
         "lblYeast"},
        {"sugar-wash-raw",
         "sugar-wash",
         {{"txtSugar", "9999,99"}, {"txtWater", "99999"}},
         "lblRaw"},
        {"sugar-wash-warning", "sugar-wash", {{"txtSugar", "7"}}, "lblWashWarning"},
        {"refractometer-before", "fermentation", {{"txtBrixBefore", "41"}}, "lblRefracto"},
        {"refractometer-after", "fermentation", {{"txtBrixAfter", "25"}}, "lblRefracto"},
        {"refractometer-wort-factor", "fermentation", {{"txtWortFactor", "2"}}, "lblRefracto"},
        {"refractometer-outside-the-fit",
         "fermentation",
         {{"txtBrixBefore", "40"}, {"txtBrixAfter", "39"}},
         "lblRefracto"},
        {"refractometer-answer", "fermentation", {{"txtBrixBefore", "22"}}, "lblRefracto"},
        {"hydrometer-before", "fermentation", {{"txtGravityBefore", "1,3"}}, "lblHydro"},
        {"hydrometer-after",
         "fermentation",
         {{"txtGravityBefore", "1,090"}, {"txtGravityAfter", "1,100"}},
         "lblHydro"},
        {"hydrometer-answer", "fermentation", {{"txtGravityBefore", "1,0805"}}, "lblHydro"},
        {"heating-start", "heating", {{"txtHeatFrom", "-1"}}, "lblHeatTime"},
        {"heating-end", "heating", {{"txtHeatTo", "101"}}, "lblHeatTime"},
        {"heating-efficiency", "heating", {{"txtHeatEff", "101"}}, "lblHeatTime"},
        {"heating-too-large", "heating", {{"txtHeatVol", "1e300"}}, "lblHeatTime"},
        {"heating-power", "heating", {{"txtHeatPower", "0"}}, "lblHeatTime"},
        {"heating-answer", "heating", {{"txtHeatVol", "99999"}}, "lblHeatTime"},
        {"heating-minutes", "heating", {{"txtHeatMinutes", "0"}}, "lblHeatPower"},
        {"heating-power-answer", "heating", {{"txtHeatVol", "99999"}}, "lblHeatPower"},
        {"boiling-pressure", "heating", {{"txtPressure", "500"}}, "lblBoil"},
        {"boiling-not-boiling", "heating", {{"txtPotTemp", "70"}}, "lblBoil"},
        {"boiling-low-pressure",
         "heating",
         {{"txtPressure", "600"}, {"txtPotTemp", "95"}},
         "lblBoil"},
        {"boiling-answer", "heating", {{"txtPotTemp", "99"}}, "lblBoil"},
    };
    return rows;
}

// How far a label's text reaches when laid out in the label as it paints it:
// wrapped inside its width, aligned as the label says.
QRect TextReach(const QLabel* label) {
    const QRect area = label->contentsRect();
    return QFontMetrics(label->font())
        .boundingRect(area, Qt::TextWordWrap | int(label->alignment()), label->text());
}

// The rectangle a line edit draws its text in, as QLineEdit lays it out: the
// style's contents rectangle less the text margins and the edit's own two
// pixels at each side.
QRect TextArea(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
}

// The longest text a box takes: as many characters as it accepts, digits
// with one decimal separator, the way a figure such as 1,0805 is typed.
QString LongestValue(const QLineEdit* edit, const QString& separator) {
    QString text(edit->maxLength(), QLatin1Char('8'));
    if (text.size() >= 3) {
        text.replace(1, 1, separator);
    }
    return text;
}

// Where the sentence pages lay their sentences and answers, in twips from the
// page's top: one line of a sentence, then its answer a little lower, in one
// line or two, and the next block after a gap.
struct LinePlace {
    const char* control;
    double top;
    double height;
};

constexpr double kSentence = 264;
constexpr double kOneLine = 408;
constexpr double kTwoLines = 816;

const LinePlace kSentencePageLines[] = {
    {"lblMixSentence", 1152, kSentence},
    {"lblMix", 1656, kTwoLines},
    {"lblUpSentence", 2772, kSentence},
    {"lblUp", 3276, kTwoLines},
    {"lblMakeSentence", 4392, kSentence},
    {"lblMake", 4896, kTwoLines},
    {"lblCutRawSentence", 1152, kSentence},
    {"lblCutHeadsSentence", 1632, kSentence},
    {"lblCutTailsSentence", 2112, kSentence},
    {"lblCutHeartsSentence", 2592, kSentence},
    {"lblCuts", 3192, kTwoLines},
    {"lblCutsDrink", 4056, kTwoLines},
    {"lblWashSugarSentence", 1152, kSentence},
    {"lblWashEfficiencySentence", 1632, kSentence},
    {"lblWashRawSentence", 2112, kSentence},
    {"lblWash", 2712, kTwoLines},
    {"lblYeast", 3576, kOneLine},
    {"lblRaw", 4032, kOneLine},
    {"lblWashWarning", 4584, kTwoLines},
    {"lblRefractoSentence", 1152, kSentence},
    {"lblRefracto", 1656, kTwoLines},
    {"lblHydroSentence", 2772, kSentence},
    {"lblHydro", 3276, kTwoLines},
    {"lblHeatSentence", 1152, kSentence},
    {"lblHeatTime", 1656, kOneLine},
    {"lblHeatMinutesSentence", 2256, kSentence},
    {"lblHeatPower", 2760, kOneLine},
    {"lblBoilSentence", 3660, kSentence},
    {"lblBoil", 4164, kTwoLines},
};

// Where a line edit draws its text's baseline, in its parent's pixels: its
// text centred in the text area, as QLineEdit paints it.
double BoxBaseline(const QLineEdit* edit) {
    const QFontMetrics metrics(edit->font());
    const QRect area = TextArea(edit);
    return edit->y() + area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent();
}

double SentenceBaseline(const QLabel* sentence) {
    return sentence->y() + sentence->contentsRect().top() + QFontMetrics(sentence->font()).ascent();
}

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
        // The sentence stands on one line, as its boxes were placed on it.
        const double sentenceWidth =
            QFontMetricsF(sentence->font()).horizontalAdvance(sentence->text());
        QVERIFY2(sentenceWidth <= sentence->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3 px")
                                .arg(label)
                                .arg(sentenceWidth)
                                .arg(sentence->contentsRect().width())));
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

    // Every refusal and every long answer stands whole in its label: wrapped
    // inside it, no line cut off at its foot or its side, at any scale factor
    // (the ctest entries run this at 1, 1.5 and 2).
    void reasonsAndAnswersFitTheirLabels_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < ShownTexts().size(); ++row) {
            QTest::newRow(ShownTexts()[row].tag) << int(row);
        }
    }

    void reasonsAndAnswersFitTheirLabels() {
        QFETCH(int, row);
        const ShownText& shown = ShownTexts()[std::size_t(row)];
        WindowFixture f;
        f.openPage(shown.page);
        for (const Typed& step : shown.steps) {
            f.typeOver(step.box, QString::fromUtf8(step.text));
        }
        if (const char* calculate =
                PagesUnderTest()[std::size_t(PageIndex(shown.page))].calculate) {
            f.clickPicture(calculate);
        }
        const auto* label = f.find<QLabel>(shown.label);
        QVERIFY2(!label->isHidden() && !label->text().isEmpty(),
                 qPrintable(QStringLiteral("%1 shows nothing").arg(shown.label)));
        QVERIFY(label->wordWrap());
        const QRect reach = TextReach(label);
        const QRect area = label->contentsRect();
        QVERIFY2(area.contains(reach),
                 qPrintable(QStringLiteral("«%1» needs %2×%3 px from (%4, %5), %6 has %7×%8")
                                .arg(label->text())
                                .arg(reach.width())
                                .arg(reach.height())
                                .arg(reach.left())
                                .arg(reach.top())
                                .arg(shown.label)
                                .arg(area.width())
                                .arg(area.height())));
    }

    // Every box shows the longest value it accepts whole, in both number formats.
    void longestValuesFitTheirBoxes_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("separator");
        for (const PageUnderTest& page : PagesUnderTest()) {
            for (const BoxUnderTest& box : page.boxes) {
                for (const char* separator : {",", "."}) {
                    QTest::addRow("%s-%s", box.name, *separator == ',' ? "comma" : "point")
                        << QString::fromLatin1(page.key) << QString::fromLatin1(box.name)
                        << QString::fromLatin1(separator);
                }
            }
        }
    }

    void longestValuesFitTheirBoxes() {
        QFETCH(QString, page);
        QFETCH(QString, box);
        QFETCH(QString, separator);
        WindowFixture f(separator);
        f.openPage(page.toLatin1().constData());
        auto* edit = f.find<QLineEdit>(box.toLatin1().constData());
        if (edit->isHidden()) {
            QSKIP("a box kept hidden");
        }
        if (edit->maxLength() == QLineEdit().maxLength()) {
            QSKIP("a box of an older page that takes any length and scrolls");
        }
        const QString longest = LongestValue(edit, separator);
        if (edit->isReadOnly()) {
            edit->setText(longest);
        } else {
            f.typeOver(box.toLatin1().constData(), longest);
        }
        QCOMPARE(edit->text(), longest);
        const double needs = QFontMetricsF(edit->font()).horizontalAdvance(longest);
        const QRect area = TextArea(edit);
        QVERIFY2(needs <= area.width(),
                 qPrintable(QStringLiteral("«%1» needs %2 px, %3 shows %4 px")
                                .arg(longest)
                                .arg(needs)
                                .arg(box)
                                .arg(area.width())));
    }

    // The Tab key goes through a page's boxes as its sentences read: line by
    // line from the top, and along a line from the left. Two of the oldest
    // pages keep the order their users have always had (the temperature
    // before the reading; the reading right after the rated power), listed
    // here so that it cannot change by accident either.
    void keyboardOrderFollowsTheSentences_data() {
        QTest::addColumn<QString>("page");
        for (const PageUnderTest& page : PagesUnderTest()) {
            if (page.keyboardOrder.size() >= 2) {
                QTest::newRow(page.key) << QString::fromLatin1(page.key);
            }
        }
    }

    void keyboardOrderFollowsTheSentences() {
        QFETCH(QString, page);
        WindowFixture f;
        f.openPage(page.toLatin1().constData());
        const PageUnderTest& described = PagesUnderTest()[std::size_t(PageIndex(page.toLatin1()))];
        const std::map<QString, QStringList> kKeptOrders{
            {u"temperature-correction"_s, {u"txtTemp"_s, u"txtGrad"_s}},
            {u"power-regulator"_s,
             {u"txtPower"_s, u"txtVolt"_s, u"txtPowerNeed"_s, u"scrPowerNeed"_s}},
        };
        if (const auto kept = kKeptOrders.find(page); kept != kKeptOrders.end()) {
            QStringList order;
            for (const char* name : described.keyboardOrder) {
                order << QString::fromLatin1(name);
            }
            QCOMPARE(order, kept->second);
            return;
        }
        const QWidget* before = nullptr;
        for (const char* name : described.keyboardOrder) {
            const QWidget* control = f.find(name);
            if (before) {
                const QRect a = before->geometry();
                const QRect b = control->geometry();
                // On one line when their middles lie within each other's height.
                const bool sameLine = std::abs(a.center().y() - b.center().y()) <
                                      std::min(a.height(), b.height()) / 2;
                const bool follows = sameLine ? b.left() > a.left() : b.top() > a.top();
                QVERIFY2(follows,
                         qPrintable(QStringLiteral("%1 at (%2, %3) comes after %4 at (%5, %6)")
                                        .arg(control->objectName())
                                        .arg(b.left())
                                        .arg(b.top())
                                        .arg(before->objectName())
                                        .arg(a.left())
                                        .arg(a.top())));
            }
            before = control;
        }
    }

    // The sentence pages' lines stand where the layout puts them: the left
    // edge and width of the sentences, each line's top and height.
    void sentencesAndAnswersStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        for (const LinePlace& line : kSentencePageLines) {
            QTest::newRow(line.control)
                << QString::fromLatin1(line.control) << line.top << line.height;
        }
    }

    void sentencesAndAnswersStandAtTheirPlaces() {
        QFETCH(QString, control);
        QFETCH(double, top);
        QFETCH(double, height);
        WindowFixture f;
        QCOMPARE(f.find(control.toLatin1().constData())->geometry(),
                 form::ToPixels({360, top, 12000, height}));
    }

    // A box's text stands on its sentence's baseline, so a typed figure reads
    // as a word of the sentence.
    void boxesStandOnTheirSentencesBaseline_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("sentence");
        for (const PageUnderTest& page : PagesUnderTest()) {
            for (const BoxUnderTest& box : page.boxes) {
                if (box.sentence && !*box.sample) {
                    QTest::newRow(box.name)
                        << QString::fromLatin1(box.name) << QString::fromLatin1(box.sentence);
                }
            }
        }
    }

    void boxesStandOnTheirSentencesBaseline() {
        QFETCH(QString, box);
        QFETCH(QString, sentence);
        WindowFixture f;
        const double boxLine = BoxBaseline(f.find<QLineEdit>(box.toLatin1().constData()));
        const double sentenceLine =
            SentenceBaseline(f.find<QLabel>(sentence.toLatin1().constData()));
        // The frame and the centring put a box's text a little lower; more
        // than the older pages' 3 px and the figure sinks below the line.
        QVERIFY2(std::abs(boxLine - sentenceLine) <= kBaselineTolerance,
                 qPrintable(QStringLiteral("%1's text stands %2 px below its sentence's")
                                .arg(box)
                                .arg(boxLine - sentenceLine)));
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
