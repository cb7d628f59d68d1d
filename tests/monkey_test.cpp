// A seeded random stream of user events over the whole window: keystrokes,
// pastes, selections, presses on the calculate pictures, scroll-bar moves,
// pointer moves and page switches. Every time a page's routine runs, the page
// must show what its calculator gives for the texts now in its boxes, on every
// page; between runs nothing may change; the beeps must all be accounted for.
// `monkey_test --seed N --events M` tries other streams.

#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "calculators/bottling.h"
#include "calculators/cuts.h"
#include "calculators/dilution.h"
#include "calculators/fermentation.h"
#include "calculators/heating.h"
#include "calculators/mash_yield.h"
#include "calculators/mixing.h"
#include "calculators/power_regulator.h"
#include "calculators/refractometer.h"
#include "calculators/sugar_wash.h"
#include "calculators/sweetening.h"
#include "calculators/temperature_correction.h"
#include "form/picture.h"
#include "form/picture_button.h"
#include "form/text_box.h"
#include "pages_under_test.h"
#include "window_fixture.h"

namespace {

unsigned gSeed = 20261212;
// The pages whose checks follow their own events.
constexpr int kRefractometer = 4;
int gEvents = 3000;

int PageCount() {
    return int(PagesUnderTest().size());
}

const std::vector<BoxUnderTest>& BoxesOf(int page) {
    return PagesUnderTest()[std::size_t(page)].boxes;
}

const char* ButtonOf(int page) {
    return PagesUnderTest()[std::size_t(page)].calculate;
}
const QStringList kPastes{"1e999", "1e-999", "-0",    "   ",   "-",
                          "+",     "12abc",  "1,5.5", "1.5,5", "99999999999999999999",
                          "1e308", "-1e308", "0",     "2950",  "1475",
                          "40",    "96",     "abc",   "1 2",   QString(300, QLatin1Char('9'))};

std::string U(const QString& s) {
    return s.toStdString();
}

// What the user sees of every page.
struct View {
    bool processShown = false;
    QString process;
    QStringList bottles;
    QString yield;
    QString correction;
    QStringList tiles;
    float sliderLeft = 0;
    bool sliderHidden = false;
    bool juiceShown = false;
    QString juice;
    QString volt;
    int scrollMax = 0;
    // The sentence pages' answers by label: its text, or kHidden.
    QMap<QString, QString> sentenceAnswers;

    bool operator==(const View&) const = default;
};

const QString kHidden = QStringLiteral("(hidden)");

// A block of a sentence page: the boxes its routine reads, the labels it
// answers in, and what its calculator says for the texts in those boxes.
struct AnswerBlock {
    QString page;
    QStringList boxes;
    QStringList labels;
    std::function<std::vector<calculators::Answer<>>()> answers;  // one per label
};

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    WindowFixture* f_ = nullptr;
    std::mt19937 rng_;
    View seen_;          // the view after the last check
    int beepsSeen_ = 0;  // beeps accounted for by the checks so far
    QMap<QString, QPointF> pictureHome_;
    QStringList failures_;
    std::vector<int> expectedRuns_;  // per page: the runs the events so far should make
    std::vector<int> actualRuns_;    // per page: the runs the page reported
    std::vector<AnswerBlock> blocks_;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(rng_); }
    QString T(const char* box) const { return f_->text(box); }
    std::string Sep() const { return U(f_->separator); }

    View Look() const {
        View v;
        v.processShown = !f_->find("lblProcess")->isHidden();
        v.process = f_->caption("lblProcess");
        for (const auto& row : calculators::kBottles) {
            v.bottles << f_->caption(row.labelName);
        }
        v.yield = f_->caption("lblACFruit");
        v.correction = f_->caption("lblCorrection");
        v.tiles =
            QStringList{f_->caption("txtBrix"), f_->caption("txtSahar"), f_->caption("txtSpirt")};
        v.sliderLeft = f_->find<form::Picture>("imgBegun")->left();
        v.sliderHidden = f_->find("imgBegun")->isHidden();
        v.juiceShown = !f_->find("lblSaharJuice")->isHidden();
        v.juice = f_->caption("lblSaharJuice");
        v.volt = T("txtVolt");
        v.scrollMax = f_->find<QScrollBar>("scrPowerNeed")->maximum();
        for (const AnswerBlock& block : blocks_) {
            for (const QString& label : block.labels) {
                const QByteArray name = label.toLatin1();
                v.sentenceAnswers[label] = f_->find(name.constData())->isHidden()
                                               ? kHidden
                                               : f_->caption(name.constData());
            }
        }
        return v;
    }

    // The five sentence pages' blocks, each asking its calculator.
    std::vector<AnswerBlock> SentenceBlocks() {
        using namespace calculators;
        auto t = [this](const char* box) { return U(T(box)); };
        return {
            {"mixing",
             {"txtMixVol1", "txtMixDegr1", "txtMixVol2", "txtMixDegr2"},
             {"lblMix"},
             [this, t] {
                 return std::vector{BlendAnswer({.firstMl = t("txtMixVol1"),
                                                 .firstStrength = t("txtMixDegr1"),
                                                 .secondMl = t("txtMixVol2"),
                                                 .secondStrength = t("txtMixDegr2")},
                                                Sep())};
             }},
            {"mixing",
             {"txtUpVol", "txtUpDegr", "txtUpSpirit", "txtUpTarget"},
             {"lblUp"},
             [this, t] {
                 return std::vector{StrengtheningAnswer({.mixtureMl = t("txtUpVol"),
                                                         .mixtureStrength = t("txtUpDegr"),
                                                         .spiritStrength = t("txtUpSpirit"),
                                                         .targetStrength = t("txtUpTarget")},
                                                        Sep())};
             }},
            {"mixing",
             {"txtMakeVol", "txtMakeDegr", "txtMakeSpirit"},
             {"lblMake"},
             [this, t] {
                 return std::vector{MakingAnswer({.drinkMl = t("txtMakeVol"),
                                                  .targetStrength = t("txtMakeDegr"),
                                                  .spiritStrength = t("txtMakeSpirit")},
                                                 Sep())};
             }},
            {"cuts",
             {"txtCutVol", "txtCutDegr", "txtHeadsShare", "txtHeadsDegr", "txtTailsShare",
              "txtTailsDegr", "txtHeartsDegr", "txtDrinkDegr"},
             {"lblCuts", "lblCutsDrink"},
             [this, t] {
                 const CutsAnswers a = CutsAnswer({.rawLitres = t("txtCutVol"),
                                                   .rawStrength = t("txtCutDegr"),
                                                   .headsShare = t("txtHeadsShare"),
                                                   .headsStrength = t("txtHeadsDegr"),
                                                   .tailsShare = t("txtTailsShare"),
                                                   .tailsStrength = t("txtTailsDegr"),
                                                   .heartsStrength = t("txtHeartsDegr"),
                                                   .drinkStrength = t("txtDrinkDegr")},
                                                  Sep());
                 return std::vector{a.cuts, a.drink};
             }},
            {"sugar-wash",
             {"txtSugar", "txtWater", "txtFermentEff", "txtRecovery", "txtRawDegr"},
             {"lblWash", "lblYeast", "lblRaw", "lblWashWarning"},
             [this, t] {
                 const SugarWashAnswers a =
                     SugarWashAnswer({.sugarKg = t("txtSugar"),
                                      .waterLitres = t("txtWater"),
                                      .fermentationEfficiency = t("txtFermentEff"),
                                      .recovery = t("txtRecovery"),
                                      .rawStrength = t("txtRawDegr")},
                                     Sep());
                 return std::vector{a.wash, a.yeast, a.raw, a.warning};
             }},
            {"fermentation",
             {"txtBrixBefore", "txtBrixAfter", "txtWortFactor"},
             {"lblRefracto"},
             [this, t] {
                 return std::vector{RefractometerStrengthAnswer({.brixBefore = t("txtBrixBefore"),
                                                                 .brixAfter = t("txtBrixAfter"),
                                                                 .wortFactor = t("txtWortFactor")},
                                                                Sep())};
             }},
            {"fermentation",
             {"txtGravityBefore", "txtGravityAfter"},
             {"lblHydro"},
             [this, t] {
                 return std::vector{HydrometerStrengthAnswer(
                     {.gravityBefore = t("txtGravityBefore"), .gravityAfter = t("txtGravityAfter")},
                     Sep())};
             }},
            {"heating",
             {"txtHeatVol", "txtHeatFrom", "txtHeatTo", "txtHeatPower", "txtHeatEff",
              "txtHeatMinutes"},
             {"lblHeatTime", "lblHeatPower"},
             [this, t] {
                 const HeatingAnswers a = HeatingAnswer({.washLitres = t("txtHeatVol"),
                                                         .fromCelsius = t("txtHeatFrom"),
                                                         .toCelsius = t("txtHeatTo"),
                                                         .heaterWatts = t("txtHeatPower"),
                                                         .efficiency = t("txtHeatEff"),
                                                         .minutes = t("txtHeatMinutes")},
                                                        Sep());
                 return std::vector{a.time, a.power};
             }},
            {"heating",
             {"txtPotTemp", "txtPressure"},
             {"lblBoil"},
             [this, t] {
                 return std::vector{BoilingAnswer(
                     {.potCelsius = t("txtPotTemp"), .pressureMmHg = t("txtPressure")}, Sep())};
             }},
        };
    }

    void Expect(bool ok, const QString& what) {
        if (!ok && failures_.size() < 5) {
            failures_ << what;
        }
    }

    // --- checks, run right after each routine ---------------------------

    void AfterDilution() {
        View now = Look();
        calculators::DilutionFields scratch;
        const auto out = calculators::DilutionAnswer(
            {U(T("txtMlS")), U(T("txtDegrS")), U(T("txtDegrR"))}, Sep(), scratch);
        switch (out.change) {
            case calculators::AnswerChange::Show:
                Expect(now.processShown && now.process == QString::fromStdString(out.text),
                       "dilution shows another sentence");
                break;
            case calculators::AnswerChange::Hide:
                Expect(!now.processShown, "dilution answer not hidden");
                break;
            case calculators::AnswerChange::Keep:
                Expect(now.processShown == seen_.processShown && now.process == seen_.process,
                       "dilution answer changed on a kept failure");
                break;
        }
        seen_.processShown = now.processShown;
        seen_.process = now.process;
    }

    void AfterBottling() {
        const auto out = calculators::BottlingTable(U(T("txtBefore")), U(T("txtAfter")), Sep());
        QStringList lines;
        for (const auto& line : out.text) {
            lines << QString::fromStdString(line);
        }
        const View now = Look();
        Expect(now.bottles == lines, "bottle lines differ from the routine");
        beepsSeen_ += out.beep ? 1 : 0;
        Expect(f_->beeps == beepsSeen_, "bottling beeped wrongly");
        seen_.bottles = now.bottles;
    }

    void AfterYield() {
        seen_.yield = Look().yield;
        Expect(
            seen_.yield == QString::fromStdString(calculators::MashYieldAnswer(
                                                      U(T("txtVolMash")), U(T("txtDegrSuc")), Sep())
                                                      .text),
            "yield sentence differs from the routine");
    }

    void AfterCorrection() {
        seen_.correction = Look().correction;
        Expect(seen_.correction ==
                   QString::fromStdString(
                       calculators::CorrectionAnswer(U(T("txtGrad")), U(T("txtTemp")), Sep()).text),
               "correction sentence differs from the routine");
    }

    void AfterPointerMove(float x, float y) {
        const View now = Look();
        Expect(now.sliderHidden == (f_->window->tabs()->currentIndex() != kRefractometer),
               "slider visibility does not follow the page");
        if (calculators::InScaleRegion(x, y)) {
            const auto r = calculators::ReadScale(x, Sep()).value();
            Expect(now.tiles == QStringList{QString::fromStdString(r.brix),
                                            QString::fromStdString(r.sugar),
                                            QString::fromStdString(r.alcohol)},
                   "tiles differ from the scale reading");
            Expect(now.sliderLeft == x - 60, "slider not centred on the pointer");
        } else {
            Expect(now.tiles == seen_.tiles && now.sliderLeft == seen_.sliderLeft,
                   "a move outside the scale changed the reading");
        }
        seen_.tiles = now.tiles;
        seen_.sliderLeft = now.sliderLeft;
        seen_.sliderHidden = now.sliderHidden;
    }

    void AfterJuiceEdit() {
        Expect(!Look().juiceShown, "an edit left the sweetening answer shown");
        seen_.juiceShown = false;
    }

    void AfterJuiceClick() {
        const View now = Look();
        const auto out = calculators::SweeteningAnswer(
            {U(T("txtJuiceVol")), U(T("txtJuicePerc")), U(T("txtMashVol")), U(T("txtMashPerc"))},
            Sep());
        beepsSeen_ += out.beep ? 1 : 0;
        switch (out.change) {
            case calculators::AnswerChange::Hide:
                Expect(!now.juiceShown, "refused sweetening left an answer");
                break;
            case calculators::AnswerChange::Keep:
                Expect(now.juiceShown == seen_.juiceShown && now.juice == seen_.juice,
                       "sweetening changed on less sugar or volume");
                break;
            case calculators::AnswerChange::Show:
                Expect(now.juiceShown && now.juice == QString::fromStdString(out.text),
                       "sweetening answer differs from the routine");
                break;
        }
        Expect(f_->beeps == beepsSeen_, "sweetening beeped wrongly");
        seen_.juiceShown = now.juiceShown;
        seen_.juice = now.juice;
    }

    void AfterWantedPower() {
        const View now = Look();
        const auto r = calculators::RegulatorReading(U(T("txtPower")), U(T("txtPowerNeed")), Sep());
        if (r.change == calculators::AnswerChange::Show) {
            Expect(now.volt == QString::fromStdString(r.text).left(5),
                   "reading differs from the formula");
        } else {
            Expect(now.volt == seen_.volt, "a failed reading changed the box");
        }
        seen_.volt = now.volt;
    }

    void AfterRatedPower() {
        const View now = Look();
        const auto max = calculators::ScrollMaxFor(U(T("txtPower")), Sep());
        Expect(now.scrollMax == (max ? int(*max) : seen_.scrollMax), "scroll bar range is wrong");
        seen_.scrollMax = now.scrollMax;
        seen_.volt = now.volt;  // a lowered range may have moved the wanted power
    }

    // After a run from `control` on a sentence page: each block that reads the
    // box, or every block of the page after its calculate picture, shows what
    // its calculator says, label by label.
    void AfterSentenceRun(const QString& key, const QString& control) {
        const bool everyBlock = control == QLatin1String(ButtonOf(PageIndex(qPrintable(key))));
        for (const AnswerBlock& block : blocks_) {
            if (block.page != key || !(everyBlock || block.boxes.contains(control))) {
                continue;
            }
            const std::vector<calculators::Answer<>> answers = block.answers();
            for (std::size_t i = 0; i < answers.size(); ++i) {
                const QString& label = block.labels[qsizetype(i)];
                const QString shown = Look().sentenceAnswers.value(label);
                const calculators::Answer<>& answer = answers[i];
                switch (answer.change) {
                    case calculators::AnswerChange::Show:
                        Expect(shown == QString::fromStdString(answer.text),
                               QStringLiteral("%1 shows «%2», its calculator «%3»")
                                   .arg(label, shown, QString::fromStdString(answer.text)));
                        break;
                    case calculators::AnswerChange::Hide:
                        Expect(shown == kHidden, QStringLiteral("%1 shows «%2», its calculator "
                                                                "hides it")
                                                     .arg(label, shown));
                        break;
                    case calculators::AnswerChange::Keep:
                        Expect(shown == seen_.sentenceAnswers.value(label),
                               QStringLiteral("%1 changed on a kept answer").arg(label));
                        break;
                }
                beepsSeen_ += answer.beep ? 1 : 0;
                seen_.sentenceAnswers[label] = shown;
            }
        }
        Expect(f_->beeps == beepsSeen_, key + QStringLiteral(" beeped wrongly"));
    }

    // The page's own check after a run of its routine from `control`, by the
    // page's key in the roster.
    std::function<void()> CheckFor(const QString& key, const QString& control) {
        if (key == u"dilution") {
            return [this] { AfterDilution(); };
        }
        if (key == u"bottling") {
            return [this] { AfterBottling(); };
        }
        if (key == u"mash-yield") {
            return [this] { AfterYield(); };
        }
        if (key == u"temperature-correction") {
            return [this] { AfterCorrection(); };
        }
        if (key == u"sweetening") {
            return [this] { AfterJuiceClick(); };
        }
        if (key == u"power-regulator") {
            if (control == u"txtPower") {
                return [this] { AfterRatedPower(); };
            }
            return [this] { AfterWantedPower(); };
        }
        return [this, key, control] { AfterSentenceRun(key, control); };
    }

    // Runs `check` and counts one more run expected of `page`'s routine.
    std::function<void()> Expecting(int page, std::function<void()> check) {
        return [this, page, check] {
            ++expectedRuns_[std::size_t(page)];
            check();
        };
    }

    void Bind() {
        auto box = [this](const char* name) { return f_->find<form::TextBox>(name); };
        const std::vector<PageUnderTest>& pages = PagesUnderTest();
        expectedRuns_.assign(pages.size(), 0);
        actualRuns_.assign(pages.size(), 0);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            // The page reports every run of a routine, from whatever event.
            connect(f_->window->pages()[page].get(), &PageBinding::ran, this,
                    [this, page] { ++actualRuns_[page]; });
            const QString key = QString::fromLatin1(pages[page].key);
            for (const BoxUnderTest& b : pages[page].boxes) {
                if (b.recalculates) {
                    connect(box(b.name), &form::TextBox::changed, this,
                            Expecting(int(page), CheckFor(key, QString::fromLatin1(b.name))));
                }
            }
            if (const char* name = pages[page].calculate) {
                connect(f_->find<form::PictureButton>(name), &form::PictureButton::activated, this,
                        Expecting(int(page), CheckFor(key, QString::fromLatin1(name))));
            }
            if (pages[page].followsPointer) {
                connect(f_->window->tabs(), &form::TabControl::pointerMoved, this,
                        [this, page](Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y) {
                            ++expectedRuns_[page];
                            AfterPointerMove(x, y);
                        });
            }
        }
        for (const char* name : {"txtJuiceVol", "txtJuicePerc", "txtMashVol", "txtMashPerc"}) {
            connect(box(name), &form::TextBox::changed, this, &MonkeyTest::AfterJuiceEdit);
        }
        connect(box("txtVolt"), &form::TextBox::changed, this,
                [this] { seen_.volt = T("txtVolt"); });
    }

    // Every routine the events should have run did run, and no other.
    void ExpectTheRunsCounted() {
        for (std::size_t page = 0; page < expectedRuns_.size(); ++page) {
            Expect(actualRuns_[page] == expectedRuns_[page],
                   QStringLiteral("%1: %2 routine runs, %3 expected")
                       .arg(QString::fromLatin1(PagesUnderTest()[page].key))
                       .arg(actualRuns_[page])
                       .arg(expectedRuns_[page]));
        }
    }

    // After every event: nothing changed without a run, and the standing rules.
    void AfterEvent() {
        const View now = Look();
        if (!(now == seen_)) {
            QStringList what;
            if (now.processShown != seen_.processShown || now.process != seen_.process)
                what << "dilution";
            if (now.bottles != seen_.bottles)
                what << "bottles";
            if (now.yield != seen_.yield)
                what << "yield";
            if (now.correction != seen_.correction)
                what << "correction";
            if (now.tiles != seen_.tiles || now.sliderLeft != seen_.sliderLeft ||
                now.sliderHidden != seen_.sliderHidden)
                what << "refractometer";
            if (now.juiceShown != seen_.juiceShown || now.juice != seen_.juice)
                what << "sweetening";
            if (now.volt != seen_.volt || now.scrollMax != seen_.scrollMax)
                what << "regulator";
            if (now.sentenceAnswers != seen_.sentenceAnswers)
                what << "sentence pages";
            Expect(false, "changed without its routine running: " + what.join(','));
        }
        const auto filled = std::count_if(now.bottles.begin(), now.bottles.end(),
                                          [](const QString& l) { return !l.isEmpty(); });
        Expect(filled == 0 || filled == 13, "some bottle lines are empty, some filled");
        // An exact figure stands only beside an answer that is shown.
        for (const char* line : {"lbl100", "lbl1000", "lbl2500"}) {
            Expect(f_->find(line)->toolTip().isEmpty() == f_->caption(line).isEmpty(),
                   "a bottle line's exact figure does not follow the line");
        }
        Expect(now.processShown || f_->find("lblProcess")->toolTip().isEmpty(),
               "a hidden dilution answer keeps an exact figure");
        Expect(now.correction.isEmpty() == f_->find("lblCorrection")->toolTip().isEmpty(),
               "the correction's exact figure does not follow its answer");
        Expect(now.volt.size() <= 5, "reading longer than five characters");
        auto* bar = f_->find<QScrollBar>("scrPowerNeed");
        Expect(bar->maximum() >= 1 && bar->value() >= 0 && bar->value() <= bar->maximum(),
               "scroll bar out of its range");
        QStringList answers{now.process, now.yield, now.correction, now.juice};
        answers << now.sentenceAnswers.values();
        for (const QString& shown : answers) {
            Expect(!shown.contains("inf", Qt::CaseInsensitive) &&
                       !shown.contains("nan", Qt::CaseInsensitive),
                   "an answer shows inf or nan");
        }
        for (auto it = pictureHome_.cbegin(); it != pictureHome_.cend(); ++it) {
            auto* picture = f_->find<form::Picture>(it.key().toLatin1().constData());
            Expect(QPointF(picture->left(), picture->top()) == it.value(),
                   "a picture was left shifted");
        }
        Expect(f_->beeps == beepsSeen_, "a beep no routine accounts for");
        ExpectTheRunsCounted();
        seen_ = now;
    }

    // --- events ----------------------------------------------------------

    void Keystroke() {
        const auto& boxes = BoxesOf(f_->window->tabs()->currentIndex());
        if (boxes.empty()) {
            return PointerMove();
        }
        auto* box = f_->find<QLineEdit>(boxes[std::size_t(Pick(int(boxes.size())))].name);
        static const QString alphabet = QStringLiteral("0123456789,.-+eE ax\u0431");
        switch (Pick(12)) {
            case 0:
                QTest::keyClick(box, Qt::Key_Backspace);
                break;
            case 1:
                QTest::keyClick(box, Qt::Key_Delete);
                break;
            case 2:
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);  // select all
                break;
            case 3:
                QTest::keyClick(box, Qt::Key_Left, Pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            case 4:
                QTest::keyClick(box, Pick(2) ? Qt::Key_Home : Qt::Key_End);
                break;
            case 5:
                QGuiApplication::clipboard()->setText(kPastes[Pick(int(kPastes.size()))]);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                break;
            default: {
                const QString key(alphabet[Pick(int(alphabet.size()))]);
                if (key[0].unicode() < 128) {
                    QTest::keyClicks(box, key);
                } else {
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
                }
            }
        }
    }

    void Click() {
        const char* name = ButtonOf(f_->window->tabs()->currentIndex());
        if (!name) {
            return Keystroke();
        }
        QWidget* picture = f_->find(name);
        const auto button = std::array{Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                       Qt::MiddleButton}[std::size_t(Pick(4))];
        // The lower edge of the pictures lies below the window: press what shows.
        // QTest reads the point (0, 0) as the centre, so start one pixel in.
        const QRect shown = picture->rect().intersected(QRect(
            picture->mapFrom(f_->window.get(), QPoint(0, 0)), f_->window->size() - QSize(2, 2)));
        const QPoint inside(shown.left() + 1 + Pick(shown.width() - 1),
                            shown.top() + Pick(shown.height()));
        QTest::mousePress(picture, button, {}, inside);
        QTest::mouseRelease(picture, button, {}, Pick(4) ? inside : QPoint(-30, -30));
    }

    void PointerMove() {
        form::TabControl* tabs = f_->window->tabs();
        const QPoint at(Pick(tabs->width()), Pick(f_->window->height() - tabs->y()));
        QTest::mouseMove(f_->window.get(), tabs->mapTo(f_->window.get(), at));
    }

    void ScrollAction() {
        auto* bar = f_->find<QScrollBar>("scrPowerNeed");
        if (Pick(3) == 0) {
            bar->setValue(Pick(bar->maximum() + 1));
            return;
        }
        bar->triggerAction(std::array{QAbstractSlider::SliderSingleStepAdd,
                                      QAbstractSlider::SliderSingleStepSub,
                                      QAbstractSlider::SliderToMinimum,
                                      QAbstractSlider::SliderToMaximum}[std::size_t(Pick(4))]);
    }

    void SwitchPage() {
        QTest::mouseClick(f_->window->tabs()->header(Pick(PageCount())), Qt::LeftButton);
    }

    // Binds the checks to a fresh window; the fixture must outlive the run.
    void Start(WindowFixture& fixture) {
        f_ = &fixture;
        failures_.clear();
        blocks_ = SentenceBlocks();
        fixture.openPage("dilution");
        for (const PageUnderTest& page : PagesUnderTest()) {
            if (const char* name = page.calculate) {
                auto* p = fixture.find<form::Picture>(name);
                pictureHome_[name] = QPointF(p->left(), p->top());
            }
        }
        seen_ = Look();
        beepsSeen_ = fixture.beeps;
        Bind();
    }

    void Run(const QString& separator, unsigned seed) {
        WindowFixture fixture(separator);
        Start(fixture);
        rng_.seed(seed);
        for (int event = 0; event < gEvents && failures_.isEmpty(); ++event) {
            switch (Pick(10)) {
                case 0:
                    SwitchPage();
                    break;
                case 1:
                case 2:
                    Click();
                    break;
                case 3:
                    PointerMove();
                    break;
                case 4:
                    ScrollAction();
                    break;
                default:
                    Keystroke();
            }
            // Window-system events may wait in the queue; deliver them first.
            QCoreApplication::processEvents();
            AfterEvent();
            if (!failures_.isEmpty()) {
                qWarning("seed %u, event %d: %s", seed, event, qPrintable(failures_.join("; ")));
            }
        }
        f_ = nullptr;
        QVERIFY2(failures_.isEmpty(), qPrintable(failures_.join("; ")));
    }

  private slots:
    void randomEventsUnderADecimalComma() { Run(QStringLiteral(","), gSeed); }
    void randomEventsUnderADecimalPoint() { Run(QStringLiteral("."), gSeed + 1); }

    // Every awkward text pasted into every box, each followed by the page's button.
    void everyBadInputInEveryBox() {
        const QStringList bad{"",
                              "   ",
                              "-",
                              "+",
                              "1e999",
                              "1e-999",
                              "-0",
                              "12abc",
                              "1,5.5",
                              "1.5,5",
                              "\t1 2\t",
                              QString(40, QLatin1Char('9')),
                              "1e" + QString(400, QLatin1Char('9')),
                              "-1e-" + QString(400, QLatin1Char('9'))};
        WindowFixture fixture;
        Start(fixture);
        for (int page = 0; page < PageCount(); ++page) {
            fixture.window->tabs()->setCurrentIndex(page);
            for (const BoxUnderTest& b : BoxesOf(page)) {
                const char* box = b.name;
                for (const QString& text : bad) {
                    fixture.pasteOver(box, text);
                    QCoreApplication::processEvents();
                    AfterEvent();
                    if (ButtonOf(page)) {
                        fixture.clickPicture(ButtonOf(page));
                        QCoreApplication::processEvents();
                        AfterEvent();
                    }
                    QVERIFY2(failures_.isEmpty(),
                             qPrintable(QStringLiteral("%1 <- \"%2\": %3")
                                            .arg(box, text.left(20), failures_.join("; "))));
                }
            }
        }
        f_ = nullptr;
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList passOn;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size()) {
            gSeed = args[++i].toUInt();
        } else if (args[i] == "--events" && i + 1 < args.size()) {
            gEvents = args[++i].toInt();
        } else {
            passOn << args[i];
        }
    }
    MonkeyTest test;
    return QTest::qExec(&test, passOn);
}

#include "monkey_test.moc"
