/*
 * Opens the cuts, sugar-wash, fermentation and heating pages in a WindowFixture window and types
 * into their boxes. After each case it compares every listed answer label with its expected
 * caption, or checks that the label is hidden. Cases() holds one table of edits and expected
 * answers, covering figures, the reasons shown for out-of-range or unparsable input, and hiding
 * while a box is half typed; typedThroughTheBoxes runs each row by index. Further slots check the
 * tab headers and initial captions, recomputation on every keystroke, Return and picture clicks
 * after a separator change, the heating binding alone on a bare widget, and that the longest texts
 * stay inside their labels.
 */
#include <QtTest>

#include <vector>

#include "pages/heating_page.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

// The four pages of the distillation itself, typed through the window's own
// boxes: the figures of their formulas, their reasons, their hidden answers.

namespace {

// Page keys, passed both to openPage and to PageIndex to reach that page's tab.
const char* const kCuts = "cuts";
const char* const kSugarWash = "sugar-wash";
const char* const kFermentation = "fermentation";
const char* const kHeating = "heating";

// One row of the table: a tag that also names the Qt data row, the page key, the fixture's
// separator, the edits and the answers to check afterwards.
struct Case {
    const char* tag;
    const char* page;
    // The separator also sets the pattern shown in the not-a-number reasons, 5,5 under a comma and
    // 5.5 under a point; a text written with the other mark is not a number, as the
    // point-under-comma and comma-under-point rows show.
    const char* separator;
    // Each edit pairs a box name with the text typed over it; edits go in listed order, and only
    // the state after the last one is checked.
    std::vector<BoxEdit> edits;
    // Only the listed labels are checked, and a null text means that answer must be hidden; rows
    // such as cuts-drink-stronger-keeps-the-cuts show a reason in one answer while its neighbour
    // keeps its figures, and wash-25,0-brix-without-its-warning shows that 25,0 % Brix brings only
    // the strength warning.
    std::vector<Shown> answers;
};

// Shared by the zero-volume and the 1e300-volume rows and by answersFollowEveryKeystroke, so all
// three must show this same reason.
const char* const kVolumeReason =
    "В поле «объём сырца» нужно число больше 0 и не больше 100\u00a0000 л";

// Every answer of a page, so that a case can say that the rest stay as they are.
const std::vector<Case>& Cases() {
    // clang-format off
    static const std::vector<Case> cases{
        // Figures, as the user types them.
        {"cuts-20-litres", kCuts, ",", {{"txtCutVol", "20"}, {"txtHeadsShare", "12"}},
         {{"lblCuts", "Отобрать: головы 1,20 л (80°), тело 8,91 л (70°), хвосты 2,67 л (30°); абсолютного спирта в сырце 8,00 л"},
          {"lblCutsDrink", "Из тела выйдет 15,60 л напитка 40° (добавить 6,91 л воды)"}}},
        {"cuts-decimal-point", kCuts, ".", {{"txtCutDegr", "42.5"}},
         {{"lblCuts", "Отобрать: головы 531 мл (80°), тело 4.86 л (70°), хвосты 1.42 л (30°); абсолютного спирта в сырце 4.25 л"},
          {"lblCutsDrink", "Из тела выйдет 8.50 л напитка 40° (добавить 3.76 л воды)"}}},
        {"wash-too-sweet", kSugarWash, ",", {{"txtSugar", "7"}},
         {{"lblWash", "Выйдет 24,34 л браги: сахаристость 26,0 % Brix, крепость 17,7 % об. (не более 19,6 % об.)"},
          {"lblYeast", "Дрожжей: 140 г сухих или 700 г прессованных"},
          {"lblRaw", "Спирта-сырца 40°: 10,20 л (абсолютного спирта 4,08 л)"},
          {"lblWashWarning", "Сахаристость выше 25 %: дрожжи будут угнетены, добавьте воды. Возможная крепость выше 18 % об.: брожение может остановиться"}}},
        {"wash-decimal-point", kSugarWash, ".", {{"txtSugar", "2.5"}, {"txtWater", "15"}},
         {{"lblWash", "Выйдет 16.55 л браги: сахаристость 14.3 % Brix, крепость 9.3 % об. (не более 10.3 % об.)"},
          {"lblYeast", "Дрожжей: 50 г сухих или 250 г прессованных"},
          {"lblRaw", "Спирта-сырца 40°: 3.64 л (абсолютного спирта 1.46 л)"},
          {"lblWashWarning", nullptr}}},
        {"ferment-sugar-wash-factor", kFermentation, ",", {{"txtBrixBefore", "18"}, {"txtBrixAfter", "7"}, {"txtWortFactor", "1"}},
         {{"lblRefracto", "Плотность до брожения 1,0741, после 1,0077; крепость браги 9,1 % об."},
          {"lblHydro", "Крепость браги 9,7 % об."}}},
        {"ferment-gravities-point", kFermentation, ".", {{"txtGravityBefore", "1.060"}, {"txtGravityAfter", "1.005"}},
         {{"lblRefracto", "Плотность до брожения 1.0796, после 1.0114; крепость браги 9.5 % об."},
          {"lblHydro", "Крепость браги 7.4 % об."}}},
        {"heat-over-an-hour", kHeating, ",", {{"txtHeatVol", "40"}, {"txtPotTemp", "88"}},
         {{"lblHeatTime", "Нагрев займёт 1 ч 14 мин"},
          {"lblHeatPower", "Нужна мощность 3687 Вт"},
          {"lblBoil", "В кубе около 22,4 % спирта, в паре около 70,6 %"}}},
        {"heat-decimals", kHeating, ",", {{"txtHeatVol", "12,5"}, {"txtHeatFrom", "15"}, {"txtHeatTo", "78"}, {"txtHeatPower", "2000"}, {"txtHeatEff", "85"}, {"txtHeatMinutes", "30"}},
         {{"lblHeatTime", "Нагрев займёт 32 мин"},
          {"lblHeatPower", "Нужна мощность 2135 Вт"},
          {"lblBoil", "В кубе около 12,1 % спирта, в паре около 57,7 %"}}},
        {"boil-low-pressure", kHeating, ",", {{"txtPotTemp", "90"}, {"txtPressure", "700"}},
         {{"lblBoil", "В кубе около 11,6 % спирта, в паре около 57,0 %"}}},
        {"boil-point", kHeating, ".", {{"txtPotTemp", "95.5"}},
         {{"lblBoil", "В кубе около 5.9 % спирта, в паре около 40.3 %"}}},

        // Reasons, and no figure beside them.
        {"cuts-volume-0", kCuts, ",", {{"txtCutVol", "0"}},
         {{"lblCuts", kVolumeReason}, {"lblCutsDrink", nullptr}}},
        {"cuts-1e300-litres", kCuts, ",", {{"txtCutVol", "1e300"}},
         {{"lblCuts", kVolumeReason}, {"lblCutsDrink", nullptr}}},
        {"cuts-strength-above-100", kCuts, ",", {{"txtHeartsDegr", "100,5"}},
         {{"lblCuts", "В поле «крепость тела» нужно число от 1 до 100°"}, {"lblCutsDrink", nullptr}}},
        {"cuts-share-negative", kCuts, ",", {{"txtHeadsShare", "-1"}},
         {{"lblCuts", "В поле «доля голов» нужно число от 0 до 100 %"}, {"lblCutsDrink", nullptr}}},
        {"cuts-heads-and-tails-100", kCuts, ",", {{"txtTailsShare", "90"}},
         {{"lblCuts", "Головы и хвосты вместе должны быть меньше 100 %"}, {"lblCutsDrink", nullptr}}},
        {"cuts-drink-stronger-keeps-the-cuts", kCuts, ",", {{"txtDrinkDegr", "80"}},
         {{"lblCuts", "Отобрать: головы 500 мл (80°), тело 4,57 л (70°), хвосты 1,33 л (30°); абсолютного спирта в сырце 4,00 л"},
          {"lblCutsDrink", "Крепость напитка не может быть выше крепости тела"}}},
        {"cuts-point-under-comma", kCuts, ",", {{"txtHeartsDegr", "70.5"}},
         {{"lblCuts", "В поле «крепость тела» не число; пишите так: 5,5"}, {"lblCutsDrink", nullptr}}},
        {"cuts-comma-under-point", kCuts, ".", {{"txtDrinkDegr", "40,5"}},
         {{"lblCuts", "Отобрать: головы 500 мл (80°), тело 4.57 л (70°), хвосты 1.33 л (30°); абсолютного спирта в сырце 4.00 л"},
          {"lblCutsDrink", "В поле «крепость напитка» не число; пишите так: 5.5"}}},
        {"wash-no-sugar", kSugarWash, ",", {{"txtSugar", "0"}},
         {{"lblWash", "В поле «сахар» нужно число больше 0 и не больше 10\u00a0000 кг"}, {"lblYeast", nullptr}, {"lblRaw", nullptr}, {"lblWashWarning", nullptr}}},
        {"wash-sugar-does-not-dissolve", kSugarWash, ",", {{"txtSugar", "6"}, {"txtWater", "2"}},
         {{"lblWash", "Столько сахара в этой воде не растворится: не больше 2 кг сахара на 1 л воды"}, {"lblYeast", nullptr}, {"lblRaw", nullptr}, {"lblWashWarning", nullptr}}},
        {"wash-sugar-99999999999", kSugarWash, ",", {{"txtSugar", "99999999999"}},
         {{"lblWash", "В поле «сахар» нужно число больше 0 и не больше 10\u00a0000 кг"}, {"lblYeast", nullptr}, {"lblRaw", nullptr}, {"lblWashWarning", nullptr}}},
        {"wash-25,0-brix-without-its-warning", kSugarWash, ",", {{"txtSugar", "6"}, {"txtWater", "18"}},
         {{"lblWash", "Выйдет 21,72 л браги: сахаристость 25,0 % Brix, крепость 17,0 % об. (не более 18,8 % об.)"},
          {"lblWashWarning", "Возможная крепость выше 18 % об.: брожение может остановиться"}}},
        {"wash-efficiency-0", kSugarWash, ",", {{"txtFermentEff", "0"}},
         {{"lblWash", "В поле «брожение перерабатывает» нужно число от 1 до 100 %"}, {"lblYeast", nullptr}, {"lblRaw", nullptr}}},
        {"wash-raw-strength-101", kSugarWash, ",", {{"txtRawDegr", "101"}},
         {{"lblWash", "В поле «крепость сырца» нужно число от 1 до 100°"}, {"lblRaw", nullptr}}},
        {"wash-point-under-comma", kSugarWash, ",", {{"txtSugar", "5.5"}},
         {{"lblWash", "В поле «сахар» не число; пишите так: 5,5"}, {"lblYeast", nullptr}, {"lblRaw", nullptr}, {"lblWashWarning", nullptr}}},
        {"ferment-brix-above-25", kFermentation, ",", {{"txtBrixBefore", "26"}},
         {{"lblRefracto", "В поле «Brix до брожения» нужно число больше 0 и не больше 25"}, {"lblHydro", "Крепость браги 9,7 % об."}}},
        {"ferment-22-to-0", kFermentation, ",", {{"txtBrixBefore", "22"}, {"txtBrixAfter", "0"}},
         {{"lblRefracto", "По этим показаниям плотность после брожения ниже 0,980: такой браги не бывает, проверьте показания"}}},
        {"ferment-brix-after-not-below", kFermentation, ",", {{"txtBrixAfter", "20"}},
         {{"lblRefracto", "Brix после брожения должен быть меньше, чем до"}}},
        {"ferment-factor-1,3", kFermentation, ",", {{"txtWortFactor", "1,3"}},
         {{"lblRefracto", "В поле «поправка на сусло» нужно число от 0,8 до 1,2"}}},
        {"ferment-gravity-before-1,3", kFermentation, ",", {{"txtGravityBefore", "1,3"}},
         {{"lblHydro", "В поле «плотность до брожения» нужно число от 1 до 1,2"}, {"lblRefracto", "Плотность до брожения 1,0796, после 1,0114; крепость браги 9,5 % об."}}},
        {"ferment-gravity-after-equal", kFermentation, ",", {{"txtGravityAfter", "1,080"}},
         {{"lblHydro", "Плотность после брожения должна быть меньше, чем до"}}},
        {"ferment-gravity-point-under-comma", kFermentation, ",", {{"txtGravityAfter", "1.010"}},
         {{"lblHydro", "В поле «плотность после брожения» не число; пишите так: 5,5"}}},
        {"heat-from-below-0", kHeating, ",", {{"txtHeatFrom", "-1"}},
         {{"lblHeatTime", "В поле «нагреть от» нужно число от 0 до 100 °C"}, {"lblHeatPower", nullptr}, {"lblBoil", "В кубе около 12,1 % спирта, в паре около 57,7 %"}}},
        {"heat-to-above-100", kHeating, ",", {{"txtHeatTo", "101"}},
         {{"lblHeatTime", "В поле «нагреть до» нужно число от 0 до 100 °C"}, {"lblHeatPower", nullptr}}},
        {"heat-to-below-from", kHeating, ",", {{"txtHeatTo", "15"}},
         {{"lblHeatTime", "Конечная температура должна быть выше начальной"}, {"lblHeatPower", nullptr}}},
        {"heat-no-power", kHeating, ",", {{"txtHeatPower", "0"}},
         {{"lblHeatTime", "В поле «мощность ТЭНа» нужно число от 1 до 100\u00a0000 Вт"}, {"lblHeatPower", "Нужна мощность 2765 Вт"}}},
        {"heat-no-minutes", kHeating, ",", {{"txtHeatMinutes", "0"}},
         {{"lblHeatTime", "Нагрев займёт 55 мин"}, {"lblHeatPower", "В поле «время нагрева» нужно число от 1 до 10\u00a0000 мин"}}},
        {"heat-1e300-litres", kHeating, ",", {{"txtHeatVol", "1e300"}},
         {{"lblHeatTime", "В поле «объём браги» нужно число больше 0 и не больше 100\u00a0000 л"}, {"lblHeatPower", nullptr}}},
        {"heat-efficiency-point-under-comma", kHeating, ",", {{"txtHeatEff", "90.5"}},
         {{"lblHeatTime", "В поле «КПД» не число; пишите так: 5,5"}, {"lblHeatPower", nullptr}}},
        {"boil-pressure-900", kHeating, ",", {{"txtPressure", "900"}},
         {{"lblBoil", "В поле «давление» нужно число от 600 до 800 мм рт. ст."}, {"lblHeatTime", "Нагрев займёт 55 мин"}}},
        {"boil-not-boiling", kHeating, ",", {{"txtPotTemp", "70"}},
         {{"lblBoil", "При 760 мм рт. ст. водно-спиртовая смесь кипит от 78,2 до 100,0 °C"}}},
        {"boil-above-water-in-the-mountains", kHeating, ",", {{"txtPressure", "600"}, {"txtPotTemp", "94"}},
         {{"lblBoil", "При 600 мм рт. ст. водно-спиртовая смесь кипит от 72,3 до 93,5 °C"}}},
        {"boil-in-the-mountains", kHeating, ",", {{"txtPressure", "600"}, {"txtPotTemp", "90"}},
         {{"lblBoil", "В кубе около 4,5 % спирта, в паре около 34,5 %"}}},

        // A box being typed (emptied, or a sign alone) hides the answers that
        // read it, and only those.
        {"cuts-emptied", kCuts, ",", {{"txtTailsDegr", ""}},
         {{"lblCuts", nullptr}, {"lblCutsDrink", nullptr}}},
        {"wash-emptied", kSugarWash, ",", {{"txtRawDegr", ""}},
         {{"lblWash", nullptr}, {"lblYeast", nullptr}, {"lblRaw", nullptr}, {"lblWashWarning", nullptr}}},
        {"ferment-factor-emptied", kFermentation, ",", {{"txtWortFactor", ""}},
         {{"lblRefracto", nullptr}, {"lblHydro", "Крепость браги 9,7 % об."}}},
        {"ferment-gravity-blank", kFermentation, ",", {{"txtGravityAfter", " "}},
         {{"lblHydro", nullptr}, {"lblRefracto", "Плотность до брожения 1,0796, после 1,0114; крепость браги 9,5 % об."}}},
        {"heat-minutes-emptied", kHeating, ",", {{"txtHeatMinutes", ""}},
         {{"lblHeatPower", nullptr}, {"lblHeatTime", "Нагрев займёт 55 мин"}, {"lblBoil", "В кубе около 12,1 % спирта, в паре около 57,7 %"}}},
        {"heat-volume-sign-alone", kHeating, ",", {{"txtHeatVol", "-"}},
         {{"lblHeatTime", nullptr}, {"lblHeatPower", nullptr}, {"lblBoil", "В кубе около 12,1 % спирта, в паре около 57,7 %"}}},
        {"boil-pressure-emptied", kHeating, ",", {{"txtPressure", ""}},
         {{"lblBoil", nullptr}, {"lblHeatTime", "Нагрев займёт 55 мин"}}},
    };
    // clang-format on
    return cases;
}

}  // namespace

// Qt Test runs these private slots one by one, and each builds its own fixture, so the separator
// or typed text of one never reaches another.
class DistillationPagesTest : public QObject {
    Q_OBJECT

  private slots:
    // The headers stand in the third row, and each page opens with the
    // figures of its initial boxes.
    void startWithTheirInitialFigures() {
        WindowFixture f;
        f.openPage(kCuts);
        // Captions of the four distillation tabs, expected in order at header indices 8 to 11.
        const QStringList captions{u"Дробная перегонка"_s, u"Сахарная брага"_s, u"Брожение"_s,
                                   u"Нагрев и кипение"_s};
        // The third row, in order.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.window->tabs()->header(8 + i)->text(), captions[i]);
            // Each of those headers must also sit exactly 40 pixels below header 0.
            QCOMPARE(f.window->tabs()->header(8 + i)->y(), f.window->tabs()->header(0)->y() + 40);
        }
        // The default captions fit 10 l of raw spirit at 40°, which holds 4,00 l of absolute
        // alcohol: 10 % of that as heads at 80° is 0,4 ÷ 0,8 = 500 ml, 80 % as hearts at 70° is
        // 3,2 ÷ 0,7 ≈ 4,57 l, and 10 % as tails at 30° is 1,33 l.
        CheckAnswers(
            f, {{"lblCuts",
                 "Отобрать: головы 500 мл (80°), тело 4,57 л (70°), хвосты 1,33 л (30°); "
                 "абсолютного спирта в сырце 4,00 л"},
                {"lblCutsDrink", "Из тела выйдет 8,00 л напитка 40° (добавить 3,54 л воды)"}});
        // Switching the tab shows the next page, whose answers already hold figures from its
        // initial boxes without any edit.
        f.window->tabs()->setCurrentIndex(PageIndex(kSugarWash));
        CheckAnswers(f, {{"lblWash",
                          "Выйдет 23,10 л браги: сахаристость 20,0 % Brix, "
                          "крепость 13,3 % об. (не более 14,8 % об.)"},
                         {"lblYeast", "Дрожжей: 100 г сухих или 500 г прессованных"},
                         {"lblRaw", "Спирта-сырца 40°: 7,29 л (абсолютного спирта 2,92 л)"},
                         {"lblWashWarning", nullptr}});
        f.window->tabs()->setCurrentIndex(PageIndex(kFermentation));
        // The wort factor's initial text is written with the fixture's default separator, a comma.
        QCOMPARE(f.text("txtWortFactor"), u"1,04"_s);
        CheckAnswers(f, {{"lblRefracto",
                          "Плотность до брожения 1,0796, после 1,0114; крепость браги 9,5 % об."},
                         {"lblHydro", "Крепость браги 9,7 % об."}});
        // The heating defaults give 55 minutes and 2765 W, and the boiling answer is checked
        // alongside them.
        f.window->tabs()->setCurrentIndex(PageIndex(kHeating));
        CheckAnswers(f, {{"lblHeatTime", "Нагрев займёт 55 мин"},
                         {"lblHeatPower", "Нужна мощность 2765 Вт"},
                         {"lblBoil", "В кубе около 12,1 % спирта, в паре около 57,7 %"}});
    }

    // The heating binding alone on a bare widget: an edit in the boiling block
    // runs the boiling routine once a keystroke and leaves the heating answers
    // as they stand.
    void blocksRunApartOnABareWidget() {
        // There is no window here: the context supplies a comma and a beep that does nothing.
        PageContext context;
        context.decimalSeparator = [] { return QStringLiteral(","); };
        context.beep = [] {};
        QWidget page;
        HeatingPage binding(&page, context);
        QCOMPARE(binding.description().key, u"heating"_s);
        QCOMPARE(binding.description().answers,
                 (QStringList{u"lblHeatTime"_s, u"lblHeatPower"_s, u"lblBoil"_s}));
        // Counts every emission of PageBinding::ran, one per routine run.
        QSignalSpy runs(&binding, &PageBinding::ran);
        auto* time = page.findChild<QLabel*>(u"lblHeatTime"_s);
        auto* boil = page.findChild<QLabel*>(u"lblBoil"_s);
        auto* pressure = page.findChild<QLineEdit*>(u"txtPressure"_s);
        // A mark that only a run of the heating routine would overwrite.
        time->setText(u"mark"_s);
        // Selecting all makes the first key replace the default 760, so the texts run 7, 70 and
        // 700; the out-of-range 7 and 70 still count as runs.
        pressure->selectAll();
        QTest::keyClicks(pressure, u"700"_s);
        // Three keys, three runs: the boiling block reruns once per keystroke.
        QCOMPARE(runs.count(), 3);
        QCOMPARE(boil->text(), u"В кубе около 7,9 % спирта, в паре около 47,6 %"_s);
        // The time label keeps the mark, so the heating routine did not run for an edit in the
        // boiling block.
        QCOMPARE(time->text(), u"mark"_s);
    }

    // The initial decimals are written in the user's separator.
    void initialDecimalsTakeTheUsersSeparator() {
        // Built with a point, so the fermentation defaults 1.04 and 1.080 and the derived
        // gravities all come out with it.
        WindowFixture f(u"."_s);
        f.openPage(kFermentation);
        QCOMPARE(f.text("txtWortFactor"), u"1.04"_s);
        QCOMPARE(f.text("txtGravityBefore"), u"1.080"_s);
        QCOMPARE(f.caption("lblRefracto"),
                 u"Плотность до брожения 1.0796, после 1.0114; крепость браги 9.5 % об."_s);
    }

    void typedThroughTheBoxes_data() {
        QTest::addColumn<int>("index");
        // Cases() returns the same static table on every call, so the index stored in a data row
        // finds the same case in typedThroughTheBoxes.
        for (std::size_t i = 0; i < Cases().size(); ++i) {
            QTest::newRow(Cases()[i].tag) << int(i);
        }
    }

    void typedThroughTheBoxes() {
        QFETCH(int, index);
        const Case& c = Cases()[std::size_t(index)];
        // The fixture is built with the row's separator before the page opens, so the initial
        // texts are already written in that separator.
        WindowFixture f(QString::fromLatin1(c.separator));
        f.openPage(c.page);
        f.typeOver(c.edits);
        CheckAnswers(f, c.answers);
        // No case may ring the beep, including the ones that show reasons.
        QCOMPARE(f.beeps, 0);
    }

    // Every keystroke recomputes: a reason as the volume is typed, then figures.
    void answersFollowEveryKeystroke() {
        WindowFixture f;
        f.openPage(kCuts);
        auto* box = f.find<QLineEdit>("txtCutVol");
        // Selecting all lets the first key replace the default volume; 0 alone brings the volume
        // reason and hides the drink answer.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_0);
        QCOMPARE(f.caption("lblCuts"), QString::fromUtf8(kVolumeReason));
        QVERIFY(f.find("lblCutsDrink")->isHidden());
        // After ",5" the volume is 0,5 l at 40°, which holds 200 ml of absolute alcohol; the heads
        // take 10 % of that at 80°, 20 ÷ 0,8 = 25 ml.
        QTest::keyClick(box, Qt::Key_Comma);
        QTest::keyClick(box, Qt::Key_5);
        QCOMPARE(
            f.caption("lblCuts"),
            u"Отобрать: головы 25 мл (80°), тело 229 мл (70°), хвосты 67 мл (30°); абсолютного "
            u"спирта в сырце 200 мл"_s);
        // The drink answer comes back together with the figures.
        QVERIFY(f.find("lblCutsDrink")->isVisible());
    }

    // Return in any box and the picture run every block again: with the
    // separator changed meanwhile, the answers take the new one.
    void returnAndThePictureRecalculate_data() {
        QTest::addColumn<QByteArray>("page");
        // A row fills either box or picture; the other is left as an empty string.
        QTest::addColumn<QString>("box");  // Return there, or the picture clicked
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cuts-return")
            << QByteArray(kCuts) << u"txtDrinkDegr"_s << QString() << u"lblCutsDrink"_s
            << u"Из тела выйдет 8.00 л напитка 40° (добавить 3.54 л воды)"_s;
        QTest::newRow("wash-picture")
            << QByteArray(kSugarWash) << QString() << u"cmdWash"_s << u"lblRaw"_s
            << u"Спирта-сырца 40°: 7.29 л (абсолютного спирта 2.92 л)"_s;
        // The default gravity was written as 1,080 under the comma; after the switch to a point it
        // no longer parses, so the hydrometer answer turns into its not-a-number reason with 5.5
        // as the pattern.
        QTest::newRow("ferment-return")
            << QByteArray(kFermentation) << u"txtBrixBefore"_s << QString() << u"lblHydro"_s
            << u"В поле «плотность до брожения» не число; пишите так: 5.5"_s;
        // Return in the pressure box reruns the boiling block, and its percentages take the point.
        QTest::newRow("heat-return-in-the-boiling-block")
            << QByteArray(kHeating) << u"txtPressure"_s << QString() << u"lblBoil"_s
            << u"В кубе около 12.1 % спирта, в паре около 57.7 %"_s;
        QTest::newRow("heat-picture") << QByteArray(kHeating) << QString() << u"cmdHeat"_s
                                      << u"lblHeatTime"_s << u"Нагрев займёт 55 мин"_s;
    }

    void returnAndThePictureRecalculate() {
        QFETCH(QByteArray, page);
        QFETCH(QString, box);
        QFETCH(QString, picture);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        WindowFixture f;
        f.openPage(page.constData());
        // The separator changes only after the page has opened, so the boxes keep their comma
        // texts and only the rerun below can take up the point.
        f.separator = u"."_s;
        // An empty box means the row clicks its picture instead of pressing Return.
        if (!box.isEmpty()) {
            QTest::keyClick(f.find<QLineEdit>(box.toLatin1().constData()), Qt::Key_Return);
        } else {
            f.clickPicture(picture.toLatin1().constData());
        }
        const QByteArray label = answer.toLatin1();
        // An empty expected text means the answer must be hidden.
        if (expected.isEmpty()) {
            QVERIFY(f.find(label.constData())->isHidden());
        } else {
            QCOMPARE(f.caption(label.constData()), expected);
        }
    }

    // The longest answers and reasons stay inside their labels and reach no
    // other control.
    void longestAnswersOverlapNothing_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        // Each row types texts into its boxes, pairing box i with text i, to bring up the longest
        // figures or reasons an answer can show.
        QTest::newRow("cuts") << QByteArray(kCuts) << QStringList{"txtCutVol"}
                              << QStringList{"1e300"};
        QTest::newRow("wash") << QByteArray(kSugarWash) << QStringList{"txtSugar", "txtWater"}
                              << QStringList{"1e300", "1e300"};
        QTest::newRow("heating") << QByteArray(kHeating) << QStringList{"txtHeatVol", "txtPotTemp"}
                                 << QStringList{"1e300", "78,2"};
        QTest::newRow("fermentation")
            << QByteArray(kFermentation) << QStringList{"txtBrixAfter"} << QStringList{"-0"};
        // The longest reasons of each answer.
        QTest::newRow("cuts-reasons")
            << QByteArray(kCuts) << QStringList{"txtHeadsShare", "txtDrinkDegr"}
            << QStringList{"-1", "4O"};
        QTest::newRow("cuts-volume-reason")
            << QByteArray(kCuts) << QStringList{"txtCutVol"} << QStringList{"0"};
        QTest::newRow("wash-undissolved")
            << QByteArray(kSugarWash) << QStringList{"txtSugar", "txtWater"}
            << QStringList{"6", "2"};
        QTest::newRow("wash-efficiency")
            << QByteArray(kSugarWash) << QStringList{"txtFermentEff"} << QStringList{"0"};
        QTest::newRow("fermentation-reasons")
            << QByteArray(kFermentation)
            << QStringList{"txtBrixBefore", "txtBrixAfter", "txtGravityAfter"}
            << QStringList{"22", "0", "0,5"};
        // 1.080 is not a number under the default comma, so the hydrometer answer shows that
        // reason.
        QTest::newRow("fermentation-gravity-before")
            << QByteArray(kFermentation) << QStringList{"txtGravityBefore"} << QStringList{"1.080"};
        // Zero watts and zero minutes bring up both heating range reasons at once, one in the time
        // label and one in the power label.
        QTest::newRow("heating-watts-and-minutes")
            << QByteArray(kHeating) << QStringList{"txtHeatPower", "txtHeatMinutes"}
            << QStringList{"0", "0"};
        QTest::newRow("heating-volume")
            << QByteArray(kHeating) << QStringList{"txtHeatVol"} << QStringList{"0"};
    }

    void longestAnswersOverlapNothing() {
        QFETCH(QByteArray, page);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        WindowFixture f;
        f.openPage(page.constData());
        // Texts are typed in row order, box i taking text i.
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            f.typeOver(boxes[i].toLatin1().constData(), texts[i]);
        }
        // Only the page's direct children are compared, since their geometries share one
        // coordinate system, the page's.
        const QList<QWidget*> controls = f.window->tabs()
                                             ->page(PageIndex(page.constData()))
                                             ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            // Non-labels, hidden labels, names not starting with lbl and names ending in Sentence
            // are skipped; the rest are the answers under test.
            auto* answer = qobject_cast<QLabel*>(control);
            if (!answer || !answer->isVisible() || !answer->objectName().startsWith(u"lbl"_s) ||
                answer->objectName().endsWith(u"Sentence"_s)) {
                continue;
            }
            // The bounding box of the word-wrapped text within the contents rectangle is shifted
            // by the label's position from label to page coordinates, so it can be compared with
            // sibling geometries.
            const QRect ink =
                answer->fontMetrics()
                    .boundingRect(answer->contentsRect(),
                                  int(answer->alignment()) | Qt::TextWordWrap, answer->text())
                    .translated(answer->pos());
            // Wrapped text reaching past the contents rectangle would be clipped, so the whole ink
            // must lie inside it.
            QVERIFY2(answer->contentsRect().translated(answer->pos()).contains(ink),
                     qPrintable(answer->objectName()));
            for (QWidget* other : controls) {
                // Any other visible sibling that the ink touches fails the row, and the message
                // names both controls.
                if (other != answer && other->isVisible() && other->geometry().intersects(ink)) {
                    QFAIL(qPrintable(
                        u"%1 reaches %2"_s.arg(answer->objectName(), other->objectName())));
                }
            }
        }
    }
};

QTEST_MAIN(DistillationPagesTest)
#include "distillation_pages_test.moc"
