#include <QAccessible>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "calculators/refractometer.h"
#include "form/announcer.h"
#include "form/keyboard_slider.h"
#include "form/picture.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

// What a screen reader is given to say: the answers as they change, the start
// screen's hint, sentences with the values in their boxes, values whole, and the
// refractometer's scale from the keyboard.
namespace {

QAccessibleInterface* Face(const WindowFixture& f, const char* name) {
    return QAccessible::queryAccessibleInterface(f.find(name));
}

form::Announcer* AnnouncerOf(const WindowFixture& f) {
    form::Announcer* announcer = form::Announcer::find(f.window.get());
    if (announcer == nullptr) {
        qFatal("the window has no announcer");
    }
    return announcer;
}

// Waits until the input has paused long enough for the answers to be said.
QStringList SaidAfterPause(QSignalSpy& spy) {
    QTest::qWait(700);
    QStringList said;
    for (const QList<QVariant>& call : spy) {
        said << call.at(0).toString();
    }
    spy.clear();
    return said;
}

bool Showing(QAccessibleInterface* face) {
    return !face->state().invisible;
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

  private slots:
    // Orca 43 cuts a value at a zero-length run of text attributes; a box's
    // value is one run from its first character to its last.
    void boxValueIsOneRun_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("one-character") << QByteArray("dilution") << u"txtDegrR"_s << u"5"_s;
        QTest::newRow("two-characters") << QByteArray("bottling") << u"txtBefore"_s << u"96"_s;
        QTest::newRow("four-characters") << QByteArray("dilution") << u"txtMlS"_s << u"2000"_s;
        QTest::newRow("decimal-comma") << QByteArray("dilution") << u"txtMlS"_s << u"12,5"_s;
        QTest::newRow("empty") << QByteArray("sweetening") << u"txtJuiceVol"_s << QString();
    }

    void boxValueIsOneRun() {
        QFETCH(QByteArray, page);
        QFETCH(QString, box);
        QFETCH(QString, value);
        WindowFixture f;
        f.openPage(page.constData());
        f.typeOver(box.toLatin1().constData(), value);
        QAccessibleInterface* face = Face(f, box.toLatin1().constData());
        QCOMPARE(face->role(), QAccessible::EditableText);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), value);
        for (int offset = 0; offset <= value.size(); ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, static_cast<int>(value.size()));
        }
        QVERIFY(face->editableTextInterface());
    }

    // The sentences read with what stands in their boxes, never with the
    // sample numbers or the blanks under them.
    void sentencesReadWithTheirValues_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("read");
        // clang-format off
        QTest::newRow("dilution-sample-numbers") << QByteArray("dilution") << u"txtMlS"_s << u"2000"_s << u"lblSource"_s << u"Имеется 2000 мл спирта крепостью 96 °"_s;
        QTest::newRow("dilution-empty-box") << QByteArray("dilution") << u"txtDegrR"_s << QString() << u"lblResult"_s << u"Разводим до крепости °"_s;
        QTest::newRow("bottling-two-boxes") << QByteArray("bottling") << u"txtAfter"_s << u"45"_s << u"lblConditions"_s << u"Спирт крепостью 96 ° разводим до 45 °"_s;
        QTest::newRow("yield") << QByteArray("mash-yield") << u"txtVolMash"_s << u"20"_s << u"Label3"_s << u"Имеется 20 л браги с содержанием 12 % сахара (Brix)"_s;
        QTest::newRow("correction-blank-runs") << QByteArray("temperature-correction") << u"txtTemp"_s << u"25"_s << u"Label1_0"_s << u"Показания ареометра - 97 °, температура - 25 °С"_s;
        QTest::newRow("hydrometer-no-space-before-a-comma") << QByteArray("fermentation") << u"txtGravityAfter"_s << u"1,005"_s << u"lblHydroSentence"_s << u"Ареометр (плотность): до брожения 1,080 и после 1,005"_s;
        QTest::newRow("regulator-blank-run") << QByteArray("power-regulator") << u"txtPower"_s << u"3000"_s << u"Label1_1"_s << u"Мощность нагрузки 3000 ватт при 220 вольтах"_s;
        // clang-format on
    }

    void sentencesReadWithTheirValues() {
        QFETCH(QByteArray, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, sentence);
        QFETCH(QString, read);
        WindowFixture f;
        f.openPage(page.constData());
        const QString caption = f.caption(sentence.toLatin1().constData());
        f.typeOver(box.toLatin1().constData(), typed);
        QAccessibleInterface* face = Face(f, sentence.toLatin1().constData());
        QCOMPARE(face->text(QAccessible::Name), read);
        QCOMPARE(face->textInterface()->text(0, -1), read);
        QCOMPARE(face->textInterface()->characterCount(), static_cast<int>(read.size()));
        // Each character has its place on screen, for flat review.
        for (int i = 0; i < read.size(); ++i) {
            QVERIFY(!face->textInterface()->characterRect(i).isEmpty());
        }
        QCOMPARE(f.caption(sentence.toLatin1().constData()), caption);  // the screen keeps it
    }

    // The answer is said once the typing pauses, once per change; an answer
    // that goes is said as «нет ответа»; Return says it again.
    void answersAreSaidWhenTheyChange() {
        WindowFixture f;
        f.openPage("dilution");
        QSignalSpy said(AnnouncerOf(f), &form::Announcer::said);
        f.typeOver("txtMlS", "2000");
        QCOMPARE(SaidAfterPause(said), QStringList{f.caption("lblProcess")});
        QTest::keyClick(f.find("txtMlS"), Qt::Key_Return);
        QCOMPARE(SaidAfterPause(said), QStringList{f.caption("lblProcess")});
        QTest::keyClick(f.find("txtMlS"), Qt::Key_Right);
        QCOMPARE(SaidAfterPause(said), QStringList{});  // nothing changed
        f.typeOver("txtMlS", "");
        QCOMPARE(SaidAfterPause(said), QStringList{form::Announcer::kNoAnswer});
        // Where-am-I on a box reads its description: the page's answer.
        f.typeOver("txtMlS", "1500");
        SaidAfterPause(said);
        QCOMPARE(Face(f, "txtDegrS")->text(QAccessible::Description), f.caption("lblProcess"));
    }

    void bottlingSaysItsLinesInOrder() {
        WindowFixture f;
        f.openPage("bottling");
        QSignalSpy said(AnnouncerOf(f), &form::Announcer::said);
        f.typeOver("txtAfter", "45");
        QStringList lines;
        for (const char* name :
             {"lbl100", "lbl250", "lbl330", "lbl500", "lbl600", "lbl650", "lbl700", "lbl750",
              "lbl800", "lbl1000", "lbl1250", "lbl1750", "lbl2500"}) {
            lines << f.caption(name);
        }
        lines.removeAll(QString());
        QVERIFY(!lines.isEmpty());
        QCOMPARE(SaidAfterPause(said), QStringList{lines.join(QStringLiteral("; "))});
    }

    void regulatorSaysItsReading() {
        WindowFixture f;
        f.openPage("power-regulator");
        QSignalSpy said(AnnouncerOf(f), &form::Announcer::said);
        auto* bar = f.find<QScrollBar>("scrPowerNeed");
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QVERIFY(!f.text("txtVolt").isEmpty());
        QCOMPARE(SaidAfterPause(said),
                 QStringList{QStringLiteral("Показатель РМ-2, вольт: ") + f.text("txtVolt")});
        f.typeOver("txtPowerNeed", "1500");
        QCOMPARE(SaidAfterPause(said),
                 QStringList{QStringLiteral("Показатель РМ-2, вольт: ") + f.text("txtVolt")});
    }

    void startScreenSpeaksItsHintOnce() {
        WindowFixture f;
        QSignalSpy said(AnnouncerOf(f), &form::Announcer::said);
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTRY_COMPARE(said.count(), 1);
        QVERIFY(said.at(0).at(0).toString().startsWith(QStringLiteral("Нажмите любую клавишу")));
        QAccessibleInterface* start = Face(f, "Image1");
        QVERIFY(Showing(start));
        QTest::keyClick(f.window.get(), Qt::Key_Space);
        QVERIFY(!Showing(start));  // no longer over the calculators for flat review
        QCOMPARE(start->text(QAccessible::Description), QString());
        QTest::qWait(1000);
        QCOMPARE(said.count(), 1);
    }

    void decorationsAreNotRead() {
        WindowFixture f;
        f.openPage("refractometer");
        for (const char* name : {"Line1", "Line2", "linBSG_0", "linBSW_5", "imgBrix", "imgBegun"}) {
            QVERIFY2(!Showing(Face(f, name)), name);
        }
        // The tiles' headings in Russian for the voice; on screen as they stand.
        QVERIFY(Face(f, "LabelUP_1")->text(QAccessible::Name).startsWith(QStringLiteral("Брикс")));
        QVERIFY(f.caption("LabelUP_1").contains(QStringLiteral("Sugar (g/l)")));
        QCOMPARE(Face(f, "Label2")->text(QAccessible::Name), QStringLiteral("Брикс"));
        QCOMPARE(f.caption("Label2"), QStringLiteral("BRIX"));
    }

    // Each key runs what a pointer move to the same point runs: the same
    // slider place and the same three readings.
    void scaleKeysDoWhatThePointerDoes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("x");  // twips, in the tab control's coordinates
        QTest::newRow("right-one-pixel") << int(Qt::Key_Right) << 4515.0;
        QTest::newRow("left-one-pixel") << int(Qt::Key_Left) << 4485.0;
        QTest::newRow("page-up-about-one-brix") << int(Qt::Key_PageUp) << 4695.0;
        QTest::newRow("page-down") << int(Qt::Key_PageDown) << 4305.0;
        QTest::newRow("home-first-pixel-past-zero") << int(Qt::Key_Home) << 1350.0;
        QTest::newRow("end-last-pixel-up-to-fifty") << int(Qt::Key_End) << 11340.0;
    }

    void scaleKeysDoWhatThePointerDoes() {
        QFETCH(int, key);
        QFETCH(double, x);
        WindowFixture f;
        f.openPage("refractometer");
        auto* scale = f.find<form::KeyboardSlider>("sldBrix");
        QCOMPARE(scale->focusPolicy(), Qt::StrongFocus);
        // Pixels over the scale, x = 4500 twips, at the scale's height under
        // however many header rows.
        const QPoint start(300, scale->mapTo(f.window->tabs(), scale->rect().center()).y());
        QTest::mouseMove(f.window.get(), f.window->tabs()->mapTo(f.window.get(), start));
        QCOMPARE(scale->position(), 4500.0);
        scale->setFocus();
        QTest::keyClick(scale, static_cast<Qt::Key>(key));
        QCOMPARE(scale->position(), x);
        const QStringList byKey{f.caption("txtBrix"), f.caption("txtSahar"), f.caption("txtSpirt")};
        const float sliderByKey = f.find<form::Picture>("imgBegun")->left();
        const auto expected =
            calculators::ReadScale(static_cast<float>(x), f.separator.toStdString()).value();
        QCOMPARE(byKey, (QStringList{QString::fromStdString(expected.brix),
                                     QString::fromStdString(expected.sugar),
                                     QString::fromStdString(expected.alcohol)}));
        QCOMPARE(sliderByKey, calculators::SliderLeft(static_cast<float>(x), 120));
        // The screen reader's value is the Brix reading.
        QCOMPARE(Face(f, "sldBrix")->role(), QAccessible::Slider);
        QCOMPARE(Face(f, "sldBrix")->valueInterface()->currentValue().toDouble(),
                 (x - calculators::kScaleOriginX) * calculators::kBrixPerTwip);
        // The pointer still works after the keys.
        QTest::mouseMove(f.window.get(),
                         f.window->tabs()->mapTo(f.window.get(), QPoint(400, start.y())));
        QCOMPARE(scale->position(), 6000.0);
    }

    void scaleShowsItsFocus() {
        WindowFixture f;
        f.openPage("refractometer");
        auto* scale = f.find<form::KeyboardSlider>("sldBrix");
        const QImage without = scale->grab().toImage();
        form::FocusFromKeyboard(scale);
        QTRY_VERIFY(scale->hasFocus());
        QVERIFY(scale->grab().toImage() != without);
    }
};

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
