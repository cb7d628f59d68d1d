// The exact figures in sight: the notes under and beside the answers, typed
// into through the real boxes, and where they stand on the page.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QToolTip>
#include <QtTest>

#include <cmath>

#include "calculators/bottling.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Types "box:text box:text …" into the boxes in that order; an empty text
// deletes the box's text.
void TypeAll(WindowFixture& f, const QString& typing) {
    for (const QString& entry : typing.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');
        f.typeOver(entry.left(colon).toLatin1().constData(), entry.mid(colon + 1));
    }
}

bool AnswerShows(const QLabel* answer) {
    return answer->isVisible() && !answer->text().isEmpty();
}

// Where a label's or a box's text stands on the page, as it is drawn: the lines
// its font lays out in its contents, cut by the widget's own edges. A box and a
// picture count whole.
QRectF WritingOnPage(const QWidget* widget) {
    const QRectF whole(widget->mapToParent(QPoint(0, 0)), QSizeF(widget->size()));
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label) {
        return whole;
    }
    if (label->text().isEmpty()) {
        return {};
    }
    const QRect contents = label->contentsRect();
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    const QRectF drawn =
        QFontMetricsF(label->font())
            .boundingRect(QRectF(contents), int(label->alignment()) | wrap, label->text());
    return drawn.translated(whole.topLeft()).intersected(whole);
}

// WCAG 2 contrast of two colours.
double Contrast(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class ExactFigureNotesTest : public QObject {
    Q_OBJECT

  private slots:
    void noteFollowsItsAnswer_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("typing");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("note");  // empty where the note is gone
        // clang-format off
        QTest::newRow("dilution-litre-96-to-40") << u","_s << QByteArray("dilution") << u"txtMlS:1000 txtDegrS:96 txtDegrR:40"_s << u"lblProcess"_s << u"Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 1471 мл воды — доливайте до метки 2400 мл"_s;
        QTest::newRow("dilution-2500-of-92-to-45") << u","_s << QByteArray("dilution") << u"txtMlS:2500 txtDegrS:92 txtDegrR:45"_s << u"lblProcess"_s << u"Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 2751 мл воды — доливайте до метки 5111 мл"_s;
        QTest::newRow("dilution-comma-decimals") << u","_s << QByteArray("dilution") << u"txtMlS:10,5 txtDegrS:96 txtDegrR:40,5"_s << u"lblProcess"_s << u"Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 15 мл воды — доливайте до метки 25 мл"_s;
        QTest::newRow("dilution-point-decimals") << u"."_s << QByteArray("dilution") << u"txtMlS:10.5 txtDegrS:96 txtDegrR:40.5"_s << u"lblProcess"_s << u"Точнее, с учётом сжатия смеси (OIML R 22, 20 °C): добавить 15 мл воды — доливайте до метки 25 мл"_s;
        QTest::newRow("dilution-point-under-comma") << u","_s << QByteArray("dilution") << u"txtMlS:10.5 txtDegrS:96 txtDegrR:40"_s << u"lblProcess"_s << QString();
        QTest::newRow("dilution-emptied-volume") << u","_s << QByteArray("dilution") << u"txtDegrR:40 txtMlS:"_s << u"lblProcess"_s << QString();
        QTest::newRow("dilution-target-below-zero") << u","_s << QByteArray("dilution") << u"txtDegrR:-5"_s << u"lblProcess"_s << u"Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)"_s;
        QTest::newRow("bottling-litre-96-to-40") << u","_s << QByteArray("bottling") << u"txtBefore:96 txtAfter:40"_s << u"lbl1000"_s << u"точнее: 417 мл спирта + 613 мл воды"_s;
        QTest::newRow("bottling-half-litre-96-to-40") << u"."_s << QByteArray("bottling") << u"txtBefore:96 txtAfter:40"_s << u"lbl500"_s << u"точнее: 208 мл спирта + 306 мл воды"_s;
        QTest::newRow("bottling-not-a-dilution") << u","_s << QByteArray("bottling") << u"txtBefore:40 txtAfter:96"_s << u"lbl1000"_s << QString();
        QTest::newRow("bottling-emptied-spirit") << u","_s << QByteArray("bottling") << u"txtAfter:40 txtBefore:"_s << u"lbl2500"_s << QString();
        QTest::newRow("bottling-below-zero") << u","_s << QByteArray("bottling") << u"txtBefore:96 txtAfter:-5"_s << u"lbl100"_s << u"точнее: нет в таблицах"_s;
        QTest::newRow("bottling-down-to-water") << u","_s << QByteArray("bottling") << u"txtBefore:96 txtAfter:0"_s << u"lbl250"_s << u"точнее: не разведение"_s;
        QTest::newRow("correction-40-at-10") << u","_s << QByteArray("temperature-correction") << u"txtGrad:40 txtTemp:10"_s << u"lblCorrection"_s << u"Точнее, при 20 °C (OIML R 22): 44,0 %"_s;
        QTest::newRow("correction-42-at-28-point") << u"."_s << QByteArray("temperature-correction") << u"txtGrad:42 txtTemp:28"_s << u"lblCorrection"_s << u"Точнее, при 20 °C (OIML R 22): 38.8 %"_s;
        QTest::newRow("correction-warning-keeps-its-note") << u","_s << QByteArray("temperature-correction") << u"txtGrad:96 txtTemp:10"_s << u"lblCorrection"_s << u"Точнее, при 20 °C (OIML R 22): 98,0 %"_s;
        QTest::newRow("correction-at-50-no-figure") << u","_s << QByteArray("temperature-correction") << u"txtGrad:40 txtTemp:50"_s << u"lblCorrection"_s << u"Точнее не рассчитать: таблицы OIML R 22 не доходят до этой температуры (от −20 до +40 °C)"_s;
        QTest::newRow("correction-strength-beyond-tables") << u","_s << QByteArray("temperature-correction") << u"txtGrad:99 txtTemp:5"_s << u"lblCorrection"_s << u"Точнее не рассчитать: такой крепости нет в таблицах OIML R 22 (от 0 до 100 %)"_s;
        QTest::newRow("correction-emptied-temperature") << u","_s << QByteArray("temperature-correction") << u"txtGrad:40 txtTemp:"_s << u"lblCorrection"_s << QString();
        QTest::newRow("correction-point-under-comma") << u","_s << QByteArray("temperature-correction") << u"txtGrad:40 txtTemp:1.5"_s << u"lblCorrection"_s << QString();
        // clang-format on
    }

    void noteFollowsItsAnswer() {
        QFETCH(QString, separator);
        QFETCH(QByteArray, page);
        QFETCH(QString, typing);
        QFETCH(QString, answer);
        QFETCH(QString, note);
        WindowFixture f(separator);
        f.openPage(page.constData());
        TypeAll(f, typing);
        const auto* answerLabel = f.find<QLabel>(answer.toLatin1().constData());
        const auto* noteLabel = f.find<QLabel>((answer + u"Note"_s).toLatin1().constData());
        QCOMPARE(noteLabel->isVisible(), !note.isEmpty());
        QCOMPARE(AnswerShows(answerLabel), !note.isEmpty());
        if (!note.isEmpty()) {
            QCOMPARE(noteLabel->text(), note);
        }
    }

    // The acceptance figures, read from the notes as a user reads them: each
    // marked as the more exact one, the dilution's with the mark to fill to.
    void notesCarryTheFormulasFigures() {
        WindowFixture f;
        f.openPage("dilution");
        TypeAll(f, u"txtMlS:1000 txtDegrS:96 txtDegrR:40"_s);
        const QString dilution = f.caption("lblProcessNote");
        QVERIFY2(dilution.startsWith(u"Точнее, "_s), qPrintable(dilution));
        const QRegularExpression water(u"добавить (\\d+) мл воды"_s);
        const int waterMl = water.match(dilution).captured(1).toInt();
        QVERIFY2(waterMl >= 1469 && waterMl <= 1472, qPrintable(dilution));
        const QRegularExpression mark(u"доливайте до метки (\\d+) мл$"_s);
        QCOMPARE(mark.match(dilution).captured(1).toInt(), 2400);

        f.openPage("bottling");
        TypeAll(f, u"txtBefore:96 txtAfter:40"_s);
        const QRegularExpression bottle(u"^точнее: (\\d+) мл спирта \\+ (\\d+) мл воды$"_s);
        const QRegularExpressionMatch litre = bottle.match(f.caption("lbl1000Note"));
        QCOMPARE(litre.captured(1).toInt() + litre.captured(2).toInt(), 1030);  // it contracts
        QVERIFY(litre.captured(2).toInt() >= 611 && litre.captured(2).toInt() <= 615);

        f.openPage("temperature-correction");
        TypeAll(f, u"txtGrad:40 txtTemp:10"_s);
        QVERIFY2(f.caption("lblCorrectionNote").startsWith(u"Точнее, при 20 °C"_s),
                 qPrintable(f.caption("lblCorrectionNote")));
        const QRegularExpression strength(u"(\\d+),(\\d) %$"_s);
        const QRegularExpressionMatch at10 = strength.match(f.caption("lblCorrectionNote"));
        const double trueStrength = (at10.captured(1) + u'.' + at10.captured(2)).toDouble();
        QVERIFY2(trueStrength >= 43.9 && trueStrength <= 44.1,
                 qPrintable(f.caption("lblCorrectionNote")));
        TypeAll(f, u"txtTemp:50"_s);
        QVERIFY(f.find("lblCorrectionNote")->isVisible());
        QVERIFY(!strength.match(f.caption("lblCorrectionNote")).hasMatch());
    }

    // A line that goes off takes its note along; the others keep theirs. The
    // column's heading, which names the formula, shows while any note does.
    void everyFilledBottleLineHasItsNote() {
        WindowFixture f;
        f.openPage("bottling");
        const QWidget* heading = f.find("lblBottleNotesHeading");
        QVERIFY(heading->isHidden());  // the table starts empty
        TypeAll(f, u"txtBefore:96 txtAfter:40"_s);
        for (const auto& bottle : calculators::kBottles) {
            const QString note = QString::fromLatin1(bottle.labelName) + u"Note"_s;
            const auto* label = f.find<QLabel>(note.toLatin1().constData());
            QVERIFY2(label->isVisible() && label->text().startsWith(u"точнее: "_s),
                     qPrintable(note));
        }
        QVERIFY(heading->isVisible());
        QCOMPARE(f.caption("lblBottleNotesHeading"), u"по OIML R 22, с учётом сжатия"_s);
        TypeAll(f, u"txtAfter:97"_s);
        for (const auto& bottle : calculators::kBottles) {
            const QString note = QString::fromLatin1(bottle.labelName) + u"Note"_s;
            QVERIFY(f.find(note.toLatin1().constData())->isHidden());
        }
        QVERIFY(heading->isHidden());
        TypeAll(f, u"txtAfter:-5"_s);  // no figure, the reason under the heading
        QCOMPARE(f.caption("lbl100Note"), u"точнее: нет в таблицах"_s);
        QVERIFY(heading->isVisible());
        TypeAll(f, u"txtBefore:"_s);
        QVERIFY(heading->isHidden());
    }

    // Quiet, yet readable: the pages' family, smaller than what it stands
    // beside, a grey of 4.5:1 or more on the page; the tooltips in that family.
    void notesAndTooltipsReadInThePagesFont() {
        WindowFixture f;
        f.openPage("temperature-correction");
        TypeAll(f, u"txtGrad:40 txtTemp:10"_s);
        const auto* note = f.find<QLabel>("lblCorrectionNote");
        const auto* answer = f.find<QLabel>("lblCorrection");
        QCOMPARE(QFontInfo(note->font()).family(), u"Liberation Sans"_s);
        QVERIFY(note->font().pointSizeF() < answer->font().pointSizeF());
        QVERIFY(note->font().pointSizeF() < f.find("lbl100")->font().pointSizeF());
        const QColor ground = f.window->tabs()->palette().color(QPalette::Window);
        QCOMPARE(ground, QColor(240, 240, 240));
        const double contrast = Contrast(note->palette().color(QPalette::WindowText), ground);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        QVERIFY2(contrast < Contrast(Qt::black, ground) - 5, "a note is quieter than black");
        QCOMPARE(QFontInfo(QToolTip::font()).family(), u"Liberation Sans"_s);
        QVERIFY(!QFontInfo(QToolTip::font()).fixedPitch());
    }

    // Where notes show, they cover no character of a sentence, box, answer,
    // line or picture, and one another's neither; the widest texts included.
    // The bottle notes' heading counts as a note.
    void notesCoverNothing_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("typing");
        // clang-format off
        QTest::newRow("dilution-typical") << QByteArray("dilution") << u"txtMlS:1000 txtDegrS:96 txtDegrR:40"_s;
        QTest::newRow("dilution-widest-figures") << QByteArray("dilution") << u"txtMlS:9999 txtDegrS:96 txtDegrR:30"_s;
        QTest::newRow("dilution-refusal") << QByteArray("dilution") << u"txtMlS:1000 txtDegrS:96 txtDegrR:-5"_s;
        QTest::newRow("bottling-typical") << QByteArray("bottling") << u"txtBefore:96 txtAfter:40"_s;
        QTest::newRow("bottling-four-digits-both") << QByteArray("bottling") << u"txtBefore:96 txtAfter:50"_s;
        QTest::newRow("bottling-longest-lines-in-tables") << QByteArray("bottling") << u"txtBefore:99 txtAfter:1"_s;
        QTest::newRow("bottling-longest-lines-at-all") << QByteArray("bottling") << u"txtBefore:.1 txtAfter:-9"_s;
        QTest::newRow("correction-typical") << QByteArray("temperature-correction") << u"txtGrad:40 txtTemp:10"_s;
        QTest::newRow("correction-beyond-the-thermometer") << QByteArray("temperature-correction") << u"txtGrad:99 txtTemp:-99"_s;
        // clang-format on
    }

    void notesCoverNothing() {
        QFETCH(QByteArray, page);
        QFETCH(QString, typing);
        WindowFixture f;
        f.openPage(page.constData());
        TypeAll(f, typing);
        QWidget* shown = f.window->tabs()->page(PageIndex(page.constData()));
        QList<const QWidget*> notes;
        QList<const QWidget*> others;
        for (const QWidget* w : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible()) {
                continue;
            }
            const bool note =
                w->objectName().endsWith(u"Note"_s) || w->objectName().endsWith(u"NotesHeading"_s);
            (note ? notes : others).append(w);
        }
        QVERIFY2(!notes.isEmpty(), "no note shows");
        for (const QWidget* note : notes) {
            const QRectF ink = WritingOnPage(note);
            QVERIFY(!ink.isEmpty());
            // The whole note is drawn: nothing of it is cut by its own edges.
            const auto* label = static_cast<const QLabel*>(note);
            QVERIFY2(QFontMetricsF(label->font()).horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(label->text()));
            for (const QWidget* other : notes + others) {
                if (other == note) {
                    continue;
                }
                const QRectF writing = WritingOnPage(other);
                QVERIFY2(writing.isEmpty() || !ink.intersects(writing),
                         qPrintable(u"%1 «%2» covers %3"_s.arg(note->objectName(), label->text(),
                                                               other->objectName())));
            }
        }
    }
};

QTEST_MAIN(ExactFigureNotesTest)
#include "exact_figure_notes_test.moc"
