/*
 * Drives the dilution page through its widgets and checks the label lblProcess after each edit,
 * either as a lone binding on a bare widget or inside a full window built by WindowFixture. Each
 * case types into the volume, spirit-strength and target-strength boxes. It then compares the
 * label with Sentence, or checks that the label is hidden or left as it was. The expected figures
 * fit drink = volume × spirit ÷ target, rounded to whole millilitres, and water = drink − volume,
 * rounded half to even; for example 1000 × 96 ÷ 40 gives 2400 and 1400. Typing goes key by key, so
 * every intermediate text is computed too, and several cases rely on that.
 */
#include <QtTest>

#include "pages/dilution_page.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the expected label from the drink volume, the target text exactly as typed and the water
// volume; the target is a string so that a typed "40,5" comes back unchanged.
QString Sentence(int drink, const QString& target, int water) {
    return QStringLiteral("Выход - %1 мл %2° напитка (добавить %3 мл воды)")
        .arg(drink)
        .arg(target)
        .arg(water);
}

}  // namespace

// Each slot builds its own fixture, so no box text or label state carries from one case to the
// next.
class DilutionPageTest : public QObject {
    Q_OBJECT

  private slots:
    // The binding alone on a bare widget, with no window: it describes its page
    // and answers from its own boxes, so no other page can answer in its place.
    void bindingOnABareWidgetAnswersAlone() {
        // Counts calls to the context's beep hook; the edit below must leave it at zero.
        int beeps = 0;
        PageContext context;
        // The context hands the binding its decimal separator and beep as callbacks, here a comma
        // and the counter.
        context.decimalSeparator = [] { return QStringLiteral(","); };
        context.beep = [&beeps] { ++beeps; };
        QWidget page;
        // The binding is handed the bare widget, and its boxes and label are then found among that
        // widget's children.
        DilutionPage binding(&page, context);
        QCOMPARE(binding.description().key, u"dilution"_s);
        QCOMPARE(binding.description().answers, QStringList{u"lblProcess"_s});
        auto* answer = page.findChild<QLabel*>(u"lblProcess"_s);
        auto* target = page.findChild<QLineEdit*>(u"txtDegrR"_s);
        // Selecting all makes the first key replace the whole target, so the texts run "4" then
        // "40"; the last gives 1000 × 96 ÷ 40 = 2400.
        target->selectAll();
        QTest::keyClicks(target, u"40"_s);
        QCOMPARE(answer->text(), Sentence(2400, u"40"_s, 1400));
        QCOMPARE(beeps, 0);
    }

    void firstEditComputesTheInitialTexts() {
        WindowFixture f;
        f.openPage("dilution");
        // The label starts hidden even though the boxes hold their defaults; only an edit fills
        // it.
        QVERIFY(f.find("lblProcess")->isHidden());
        // Typing the same digit over the last one is an edit like any other.
        QLineEdit* box = f.find<QLineEdit>("txtMlS");
        // Position 4 is the end of the four-character default 1000, so Backspace leaves 100.
        box->setCursorPosition(4);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(f.find("lblProcess")->isVisible());  // 100 ml is shown at once
        QTest::keyClick(box, Qt::Key_0);
        // Restoring 1000 gives the default sentence again, and the label stays visible.
        QCOMPARE(f.caption("lblProcess"), Sentence(2400, "40", 1400));
        QVERIFY(f.find("lblProcess")->isVisible());
    }

    void typedInputs_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("ml");
        QTest::addColumn<QString>("spirit");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("comma-half-to-even") << u","_s << u"10,5"_s << u"96"_s << u"40"_s << Sentence(25, "40", 14);
        QTest::newRow("point-half-to-even") << u"."_s << u"10.5"_s << u"96"_s << u"40"_s << Sentence(25, "40", 14);
        // The target is echoed as typed, "40,5", while 1000 × 96 ÷ 40.5 ≈ 2370.4 gives 2370 and
        // 1370.
        QTest::newRow("target-text-as-typed") << u","_s << u"1000"_s << u"96"_s << u"40,5"_s << Sentence(2370, "40,5", 1370);
        QTest::newRow("100-of-96-to-45") << u","_s << u"100"_s << u"96"_s << u"45"_s << Sentence(213, "45", 113);
        // A negative target is not rejected: 10 × 96 ÷ −5 = −192, and −192 − 10 = −202.
        QTest::newRow("negative-target") << u","_s << u"10"_s << u"96"_s << u"-5"_s << Sentence(-192, "-5", -202);
        // clang-format on
    }

    void typedInputs() {
        QFETCH(QString, separator);
        QFETCH(QString, ml);
        QFETCH(QString, spirit);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        // The fixture takes the separator, so the same keys are parsed under either decimal mark.
        WindowFixture f(separator);
        f.openPage("dilution");
        f.typeOver("txtMlS", ml);
        f.typeOver("txtDegrS", spirit);
        // Only the state after the last of the three edits is checked; the intermediate states may
        // be hidden or kept.
        f.typeOver("txtDegrR", target);
        QVERIFY(f.find("lblProcess")->isVisible());
        QCOMPARE(f.caption("lblProcess"), expected);
    }

    void answerHides_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        // An equal or higher target hides the label instead of keeping it, and so do an emptied
        // box, letters, and a point while the separator is a comma.
        QTest::newRow("equal-strengths") << u"txtDegrR"_s << u"96"_s;
        QTest::newRow("target-above") << u"txtDegrR"_s << u"97"_s;
        QTest::newRow("emptied-volume") << u"txtMlS"_s << u""_s;
        QTest::newRow("emptied-strength") << u"txtDegrS"_s << u""_s;
        QTest::newRow("letters") << u"txtDegrS"_s << u"9x"_s;
        QTest::newRow("point-under-comma") << u"txtMlS"_s << u"1.5"_s;
    }

    void answerHides() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        WindowFixture f;
        f.openPage("dilution");
        // Retyping the default target shows the label first, so every row proves a switch from
        // shown to hidden.
        f.typeOver("txtDegrR", "40");
        QVERIFY(f.find("lblProcess")->isVisible());
        f.typeOver(box.toLatin1().constData(), keys);
        QVERIFY(f.find("lblProcess")->isHidden());
    }

    void targetZeroKeepsThePreviousState() {
        WindowFixture f;
        f.openPage("dilution");
        f.typeOver("txtDegrR", "45");
        const QString shown = f.caption("lblProcess");
        // A target of 0 would divide by zero; the label keeps its 45° sentence instead of hiding.
        f.typeOver("txtDegrR", "0");
        QVERIFY(f.find("lblProcess")->isVisible());
        QCOMPARE(f.caption("lblProcess"), shown);

        f.typeOver("txtDegrR", "");  // hidden
        // After the empty target hid the label, a 0 keeps it hidden: whatever state came before is
        // the one kept.
        f.typeOver("txtDegrR", "0");
        QVERIFY(f.find("lblProcess")->isHidden());
    }

    void emptiedTargetThenFourThenFortyFive() {
        WindowFixture f;
        f.openPage("dilution");
        f.typeOver("txtDegrR", "");
        QVERIFY(f.find("lblProcess")->isHidden());
        QLineEdit* box = f.find<QLineEdit>("txtDegrR");
        // 1000 × 96 ÷ 4 = 24000 is still under 32767, so even a one-digit target is shown.
        QTest::keyClick(box, Qt::Key_4);
        QCOMPARE(f.caption("lblProcess"), Sentence(24000, "4", 23000));
        QTest::keyClick(box, Qt::Key_5);
        // 1000 × 96 ÷ 45 ≈ 2133.3 gives 2133 and 1133.
        QCOMPARE(f.caption("lblProcess"), Sentence(2133, "45", 1133));
    }

    void overflowKeepsTheSentenceOfTheLastGoodTarget() {
        WindowFixture f;
        f.openPage("dilution");
        f.typeOver("txtMlS", "9999");
        f.typeOver("txtDegrR", "30");
        const QString for30 = f.caption("lblProcess");
        // 9999 × 96 ÷ 30 = 31996.8 gives 31997 and 21998, just under the 32767 ceiling.
        QCOMPARE(for30, Sentence(31997, "30", 21998));
        f.typeOver("txtDegrR", "29");  // 2, then 29: both overflow
        QVERIFY(f.find("lblProcess")->isVisible());
        // 9999 × 96 ÷ 2 and 9999 × 96 ÷ 29 ≈ 33100 both exceed 32767, so neither replaces the 30°
        // sentence.
        QCOMPARE(f.caption("lblProcess"), for30);
    }

    void clickRecomputesTheSameSentence() {
        WindowFixture f;
        f.openPage("dilution");
        // The picture recomputes from the unedited defaults, which also reveals the hidden label.
        f.clickPicture("cmdGo");
        QVERIFY(f.find("lblProcess")->isVisible());
        QCOMPARE(f.caption("lblProcess"), Sentence(2400, "40", 1400));
        f.clickPicture("cmdGo");
        QCOMPARE(f.caption("lblProcess"), Sentence(2400, "40", 1400));
        // Neither click rings the fixture's beep counter.
        QCOMPARE(f.beeps, 0);
    }

    void volumeBoxKeepsFourCharacters() {
        WindowFixture f;
        f.openPage("dilution");
        // The volume box takes only four characters, so the last two keys are dropped.
        f.typeOver("txtMlS", "123456");
        QCOMPARE(f.text("txtMlS"), QStringLiteral("1234"));
    }
};

QTEST_MAIN(DilutionPageTest)
#include "dilution_page_test.moc"
