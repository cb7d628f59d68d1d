#include <QtTest>

#include <vector>

#include "pages/column_page.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

// The reflux column page typed through the window's own boxes, key by key:
// its figures in both number formats, its reasons, its hidden answers.

namespace {

const char* const kColumn = "column";

struct Case {
    const char* tag;
    const char* separator;
    std::vector<BoxEdit> edits;
    std::vector<Shown> answers;
};

const char* const kVapour = "Пар: 9,11 л/ч спирта 97,7 % об. (7,29 кг/ч)";
const char* const kHearts = "Тело: отбор 2278 мл/ч, 7,37 л за 3 ч 14 мин";
const char* const kHeads = "Головы 819 мл: 3 ч 36 мин по 228 мл/ч (в 10 раз медленнее тела)";
const char* const kWater = "Воды на дефлегматор и холодильник: 1,29 л/мин";

const std::vector<Case>& Cases() {
    // clang-format off
    static const std::vector<Case> cases{
        // The hand check: 2000 W with no losses, reflux ratio 3, water warmed by 20 °C.
        {"no-losses", ",", {{"txtColLoss", "0"}},
         {{"lblColVapour", "Пар: 10,12 л/ч спирта 97,7 % об. (8,10 кг/ч)"},
          {"lblColHearts", "Тело: отбор 2531 мл/ч, 7,37 л за 2 ч 55 мин"},
          {"lblColHeads", "Головы 819 мл: 3 ч 14 мин по 253 мл/ч (в 10 раз медленнее тела)"},
          {"lblColWater", "Воды на дефлегматор и холодильник: 1,43 л/мин"}}},
        {"decimals-comma", ",", {{"txtColPower", "2500,5"}, {"txtReflux", "2,5"}, {"txtColVol", "30,5"}, {"txtColDegr", "45,5"}, {"txtColHeads", "7,5"}, {"txtColWaterRise", "17,5"}},
         {{"lblColVapour", "Пар: 11,39 л/ч спирта 97,7 % об. (9,12 кг/ч)"},
          {"lblColHearts", "Тело: отбор 3254 мл/ч, 13,14 л за 4 ч 2 мин"},
          {"lblColHeads", "Головы 1,07 л: 3 ч 16 мин по 325 мл/ч (в 10 раз медленнее тела)"},
          {"lblColWater", "Воды на дефлегматор и холодильник: 1,84 л/мин"}}},
        {"decimals-point", ".", {{"txtColPower", "2500.5"}, {"txtReflux", "2.5"}, {"txtColVol", "30.5"}, {"txtColDegr", "45.5"}, {"txtColHeads", "7.5"}, {"txtColWaterRise", "17.5"}},
         {{"lblColVapour", "Пар: 11.39 л/ч спирта 97.7 % об. (9.12 кг/ч)"},
          {"lblColHearts", "Тело: отбор 3254 мл/ч, 13.14 л за 4 ч 2 мин"},
          {"lblColHeads", "Головы 1.07 л: 3 ч 16 мин по 325 мл/ч (в 10 раз медленнее тела)"},
          {"lblColWater", "Воды на дефлегматор и холодильник: 1.84 л/мин"}}},
        {"no-heads", ",", {{"txtColHeads", "0"}},
         {{"lblColHeads", "Головы не отбираются"}, {"lblColHearts", "Тело: отбор 2278 мл/ч, 8,19 л за 3 ч 36 мин"}}},
        // Refusals name their box and reach the answers that read it.
        {"power-too-small", ",", {{"txtColPower", "50"}},
         {{"lblColVapour", "В поле «мощность на колонну» нужно число от 100 до 100\u00a0000 Вт"},
          {"lblColHearts", nullptr}, {"lblColHeads", nullptr}, {"lblColWater", nullptr}}},
        {"losses-point-under-comma", ",", {{"txtColLoss", "10.5"}},
         {{"lblColVapour", "В поле «теплопотери» не число; пишите так: 5,5"}, {"lblColWater", nullptr}}},
        {"reflux-too-large", ".", {{"txtReflux", "150"}},
         {{"lblColVapour", "Пар: 9.11 л/ч спирта 97.7 % об. (7.29 кг/ч)"},
          {"lblColHearts", "В поле «флегмовое число» нужно число от 0 до 100"},
          {"lblColHeads", nullptr}, {"lblColWater", "Воды на дефлегматор и холодильник: 1.29 л/мин"}}},
        {"strength-1e300", ",", {{"txtColDegr", "1e300"}},
         {{"lblColHearts", "В поле «крепость сырца» нужно число больше 0 и не больше 100 % об."}, {"lblColHeads", nullptr}, {"lblColVapour", kVapour}}},
        {"water-warmed-by-nothing", ",", {{"txtColWaterRise", "0"}},
         {{"lblColWater", "В поле «нагрев воды» нужно число от 1 до 80 °C"}, {"lblColHearts", kHearts}, {"lblColHeads", kHeads}}},
        // A box being typed hides the answers that read it.
        {"volume-emptied", ",", {{"txtColVol", ""}},
         {{"lblColHearts", nullptr}, {"lblColHeads", nullptr}, {"lblColVapour", kVapour}, {"lblColWater", kWater}}},
        {"power-sign-alone", ",", {{"txtColPower", "-"}},
         {{"lblColVapour", nullptr}, {"lblColHearts", nullptr}, {"lblColHeads", nullptr}, {"lblColWater", nullptr}}},
    };
    // clang-format on
    return cases;
}

}  // namespace

class ColumnPageTest : public QObject {
    Q_OBJECT

  private slots:
    // The header opens the fourth row, after «Нагрев и кипение»'s row, and
    // the page opens with the figures of its initial boxes.
    void startsWithItsInitialFigures() {
        WindowFixture f;
        f.openPage(kColumn);
        const int index = PageIndex(kColumn);
        QCOMPARE(f.window->tabs()->header(index)->text(), u"Колонна"_s);
        QVERIFY(index >= 12);
        QCOMPARE(f.window->tabs()->header(index)->y(), f.window->tabs()->header(0)->y() + 60);
        CheckAnswers(f, {{"lblColVapour", kVapour},
                         {"lblColHearts", kHearts},
                         {"lblColHeads", kHeads},
                         {"lblColWater", kWater}});
    }

    void typedThroughTheBoxes_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            QTest::newRow(Cases()[i].tag) << int(i);
        }
    }

    void typedThroughTheBoxes() {
        QFETCH(int, index);
        const Case& c = Cases()[std::size_t(index)];
        WindowFixture f(QString::fromLatin1(c.separator));
        f.openPage(kColumn);
        f.typeOver(c.edits);
        CheckAnswers(f, c.answers);
        QCOMPARE(f.beeps, 0);
    }

    // Every keystroke recomputes: the power typed key by key passes through a
    // refusal (below 100 W) to its figures; one run per keystroke.
    void answersFollowEveryKeystroke() {
        PageContext context;
        context.decimalSeparator = [] { return QStringLiteral(","); };
        context.beep = [] {};
        QWidget page;
        ColumnPage binding(&page, context);
        QCOMPARE(binding.description().key, u"column"_s);
        QSignalSpy runs(&binding, &PageBinding::ran);
        auto* power = page.findChild<QLineEdit*>(u"txtColPower"_s);
        auto* vapour = page.findChild<QLabel*>(u"lblColVapour"_s);
        power->selectAll();
        QTest::keyClick(power, Qt::Key_5);
        QCOMPARE(vapour->text(),
                 u"В поле «мощность на колонну» нужно число от 100 до 100\u00a0000 Вт"_s);
        QTest::keyClicks(power, u"000"_s);
        QCOMPARE(runs.count(), 4);
        QCOMPARE(vapour->text(), u"Пар: 22,78 л/ч спирта 97,7 % об. (18,23 кг/ч)"_s);
    }

    // Return in a box and the picture run the page again: with the separator
    // changed meanwhile, the answers take the new one.
    void returnAndThePictureRecalculate_data() {
        QTest::addColumn<QString>("box");  // Return there, or the picture clicked
        QTest::newRow("return-in-the-last-box") << u"txtColWaterRise"_s;
        QTest::newRow("picture") << QString();
    }

    void returnAndThePictureRecalculate() {
        QFETCH(QString, box);
        WindowFixture f;
        f.openPage(kColumn);
        f.separator = u"."_s;
        if (!box.isEmpty()) {
            QTest::keyClick(f.find<QLineEdit>(box.toLatin1().constData()), Qt::Key_Return);
        } else {
            f.clickPicture("cmdColumn");
        }
        QCOMPARE(f.caption("lblColWater"), u"Воды на дефлегматор и холодильник: 1.29 л/мин"_s);
        QCOMPARE(f.caption("lblColVapour"), u"Пар: 9.11 л/ч спирта 97.7 % об. (7.29 кг/ч)"_s);
    }

    // The longest answers and reasons stay inside their labels and reach no
    // other control.
    void longestAnswersOverlapNothing_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("longest-figures")
            << QStringList{"txtColPower", "txtColLoss",  "txtReflux",      "txtColVol",
                           "txtColDegr",  "txtColHeads", "txtColWaterRise"}
            << QStringList{"100000", "0", "100", "1000", "100", "50", "1"};
        QTest::newRow("power-reason") << QStringList{"txtColPower"} << QStringList{"1e300"};
        QTest::newRow("strength-and-water-reasons")
            << QStringList{"txtColDegr", "txtColWaterRise"} << QStringList{"0", "0"};
        QTest::newRow("volume-and-water-not-numbers")
            << QStringList{"txtColVol", "txtColWaterRise"} << QStringList{"x", "x"};
        QTest::newRow("heads-reason") << QStringList{"txtColHeads"} << QStringList{"51"};
    }

    void longestAnswersOverlapNothing() {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        WindowFixture f;
        f.openPage(kColumn);
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            f.typeOver(boxes[i].toLatin1().constData(), texts[i]);
        }
        const QList<QWidget*> controls = f.window->tabs()
                                             ->page(PageIndex(kColumn))
                                             ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            auto* answer = qobject_cast<QLabel*>(control);
            if (!answer || !answer->isVisible() || !answer->objectName().startsWith(u"lblCol"_s) ||
                answer->objectName().endsWith(u"Sentence"_s)) {
                continue;
            }
            const QRect ink =
                answer->fontMetrics()
                    .boundingRect(answer->contentsRect(),
                                  int(answer->alignment()) | Qt::TextWordWrap, answer->text())
                    .translated(answer->pos());
            QVERIFY2(answer->contentsRect().translated(answer->pos()).contains(ink),
                     qPrintable(answer->objectName() + u": "_s + answer->text()));
            for (QWidget* other : controls) {
                if (other != answer && other->isVisible() && other->geometry().intersects(ink)) {
                    QFAIL(qPrintable(
                        u"%1 reaches %2"_s.arg(answer->objectName(), other->objectName())));
                }
            }
        }
    }
};

QTEST_MAIN(ColumnPageTest)
#include "column_page_test.moc"
