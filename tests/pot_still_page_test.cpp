#include <QtTest>

#include <vector>

#include "form/line_chart.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

// The pot still's page typed through the window's own boxes: its answers, its
// reasons, and the chart with the short text a screen reader gets of it.

namespace {

const char* const kPage = "pot-still";

struct Case {
    const char* tag;
    const char* separator;
    std::vector<BoxEdit> edits;
    const char* start;  // lblRunStart's caption, or nullptr where it is hidden
    const char* end;    // lblRunEnd's
    bool chart;         // the chart is shown
};

const char* const kWashStart = "Первые капли — около 53,2 % об., около 6,53 л/ч; в кубе 93,1 °C";

const std::vector<Case>& Cases() {
    // clang-format off
    static const std::vector<Case> cases{
        {"raw-spirit-comma", ",", {{"txtRunVol", "20"}, {"txtRunDegr", "40"}, {"txtRunPower", "2000"}, {"txtRunEff", "95"}, {"txtRunStop", "40"}},
         "Первые капли — около 79,2 % об., около 6,47 л/ч; в кубе 84,1 °C",
         "За 1 ч 55 мин, до 95,5 °C в кубе: в банку 10,70 л по 69,5 % об. (7,44 л спирта, 93 %); в кубе останется 559 мл спирта (7 %)", true},
        {"wash-decimal-point", ".", {{"txtRunVol", "25.5"}, {"txtRunDegr", "8.5"}, {"txtRunStop", "5"}},
         "Первые капли — около 49.2 % об., около 6.27 л/ч; в кубе 93.9 °C",
         "За 1 ч 35 мин, до 99.6 °C в кубе: в банку 8.11 л по 25.7 % об. (2.09 л спирта, 96 %); в кубе останется 82 мл спирта (4 %)", true},
        {"stop-above-the-first-drops", ",", {{"txtRunStop", "60"}},
         kWashStart, "Крепость остановки должна быть ниже крепости первых капель", false},
        {"stop-no-number", ",", {{"txtRunStop", "1.5"}},
         kWashStart, "В поле «крепость остановки» не число; пишите так: 5,5", false},
        {"stop-being-typed", ",", {{"txtRunStop", "-"}}, kWashStart, nullptr, false},
        {"azeotrope", ",", {{"txtRunDegr", "97,7"}},
         "Азеотроп: от 97,7 % об. спирт в кубе не крепнет", nullptr, false},
        {"volume-past-its-range", ".", {{"txtRunVol", "1000.5"}},
         "В поле «объём в кубе» нужно число больше 0 и не больше 1000 л", nullptr, false},
        {"heater-too-weak", ",", {{"txtRunPower", "50"}},
         "В поле «мощность ТЭНа» нужно число от 100 до 100\u00a0000 Вт", nullptr, false},
        {"efficiency-no-number", ".", {{"txtRunEff", "9O"}},
         "В поле «КПД» не число; пишите так: 5.5", nullptr, false},
    };
    // clang-format on
    return cases;
}

void CheckAnswer(const WindowFixture& f, const char* label, const char* caption) {
    if (!caption) {
        QVERIFY2(f.find(label)->isHidden(), label);
    } else {
        QVERIFY2(f.find(label)->isVisible(), label);
        QCOMPARE(f.caption(label), QString::fromUtf8(caption));
    }
}

}  // namespace

class PotStillPageTest : public QObject {
    Q_OBJECT

  private slots:
    // The page opens on 30 l of a 10 % wash, 3000 W at 90 %, stopped at 10 %:
    // its answers, its chart, and the chart's text for a screen reader.
    void startsWithItsInitialFigures() {
        WindowFixture f;
        f.openPage(kPage);
        CheckAnswer(f, "lblRunStart", kWashStart);
        CheckAnswer(f, "lblRunEnd",
                    "За 1 ч 36 мин, до 99,1 °C в кубе: в банку 8,61 л по 32,4 % об. (2,79 л "
                    "спирта, 93 %); в кубе останется 213 мл спирта (7 %)");
        auto* chart = f.find<form::LineChart>("picRunChart");
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->leftLine().points.size(), std::size_t(61));
        QCOMPARE(chart->rightLine().points.size(), std::size_t(61));
        QCOMPARE(chart->markX(), chart->leftLine().points.back().x());
        QVERIFY(qAbs(chart->markX() - 8.61) < 0.005);
        QCOMPARE(chart->accessibleName(), u"График перегонки"_s);
        QCOMPARE(chart->accessibleDescription(),
                 u"В начале 53,2 % об. на выходе, в кубе 93,1 °C; собрав 4,27 л — 33,1 % об., "
                 u"96,6 °C; на остановке, собрав 8,61 л — 10,0 % об., 99,1 °C"_s);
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
        f.openPage(kPage);
        f.typeOver(c.edits);
        CheckAnswer(f, "lblRunStart", c.start);
        CheckAnswer(f, "lblRunEnd", c.end);
        auto* chart = f.find<form::LineChart>("picRunChart");
        QCOMPARE(chart->isVisible(), c.chart);
        QCOMPARE(chart->accessibleDescription().isEmpty(), !c.chart);
        QCOMPARE(f.beeps, 0);
    }

    // Every keystroke recomputes: the stop typed past the first drops'
    // strength refuses, and taken back the run is told again.
    void answersFollowEveryKeystroke() {
        WindowFixture f;
        f.openPage(kPage);
        auto* box = f.find<QLineEdit>("txtRunStop");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_6);
        QTest::keyClick(box, Qt::Key_0);
        QCOMPARE(f.caption("lblRunEnd"),
                 u"Крепость остановки должна быть ниже крепости первых капель"_s);
        QVERIFY(f.find("picRunChart")->isHidden());
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(f.caption("lblRunEnd").startsWith(u"За "_s));
        QVERIFY(f.find("picRunChart")->isVisible());
    }

    // Return in a box and the picture run the page again: with the separator
    // changed meanwhile, the answers and the chart take the new one.
    void returnAndThePictureRecalculate_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("return-in-the-stop") << u"txtRunStop"_s;
        QTest::newRow("the-picture") << QString();
    }

    void returnAndThePictureRecalculate() {
        QFETCH(QString, box);
        WindowFixture f;
        f.openPage(kPage);
        f.separator = u"."_s;
        if (!box.isEmpty()) {
            QTest::keyClick(f.find<QLineEdit>(box.toLatin1().constData()), Qt::Key_Return);
        } else {
            f.clickPicture("cmdRun");
        }
        QCOMPARE(f.caption("lblRunStart"),
                 u"Первые капли — около 53.2 % об., около 6.53 л/ч; в кубе 93.1 °C"_s);
        QVERIFY(f.find("picRunChart")->accessibleDescription().contains(u"8.61 л"_s));
    }

    // The longest answers stay inside their labels and reach neither the
    // chart nor any other control.
    void longestAnswersOverlapNothing_data() {
        QTest::addColumn<QStringList>("texts");  // volume, strength, power, efficiency, stop
        QTest::newRow("slowest-run") << QStringList{"1000", "12", "100", "1", "0,1"};
        QTest::newRow("smallest-run") << QStringList{"0,001", "0,01", "100000", "100", "0,1"};
        QTest::newRow("azeotrope") << QStringList{"1000", "100", "3000", "90", "10"};
        QTest::newRow("strength-reason") << QStringList{"1000", "0", "3000", "90", "10"};
        QTest::newRow("stop-reason") << QStringList{"30", "10", "3000", "90", "0"};
    }

    void longestAnswersOverlapNothing() {
        QFETCH(QStringList, texts);
        WindowFixture f;
        f.openPage(kPage);
        const char* const boxes[] = {"txtRunVol", "txtRunDegr", "txtRunPower", "txtRunEff",
                                     "txtRunStop"};
        for (qsizetype i = 0; i < texts.size(); ++i) {
            f.typeOver(boxes[i], texts[i]);
        }
        const QList<QWidget*> controls = f.window->tabs()
                                             ->page(PageIndex(kPage))
                                             ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const char* name : {"lblRunStart", "lblRunEnd"}) {
            auto* answer = f.find<QLabel>(name);
            if (!answer->isVisible()) {
                continue;
            }
            const QRect ink =
                answer->fontMetrics()
                    .boundingRect(answer->contentsRect(),
                                  int(answer->alignment()) | Qt::TextWordWrap, answer->text())
                    .translated(answer->pos());
            QVERIFY2(answer->contentsRect().translated(answer->pos()).contains(ink), name);
            for (QWidget* other : controls) {
                if (other != answer && other->isVisible() && other->geometry().intersects(ink)) {
                    QFAIL(qPrintable(
                        u"%1 reaches %2"_s.arg(QLatin1String(name), other->objectName())));
                }
            }
        }
    }
};

QTEST_MAIN(PotStillPageTest)
#include "pot_still_page_test.moc"
