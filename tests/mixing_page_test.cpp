#include <QtTest>

#include <vector>

#include "form/sentence_geometry.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

int MixingIndex() {
    return PageIndex("mixing");
}

// A box's reason names it.
QString StrengthReason(const QString& name) {
    return u"В поле «%1» нужно число от 0 до 100°"_s.arg(name);
}
QString VolumeReason(const QString& name) {
    return u"В поле «%1» нужно число больше 0 и не больше 100\u00a0000\u00a0000 мл"_s.arg(name);
}
QString NotANumber(const QString& name, const QString& separator = u","_s) {
    return u"В поле «%1» не число; пишите так: 5"_s.arg(name) + separator + u"5"_s;
}
const QString kBetweenReason = u"Нужная крепость должна лежать между двумя крепостями"_s;

// The page's boxes as its binding describes them, in the order laid out: each
// with the sentence it stands in and which run of blanks of it.
const std::vector<BoxUnderTest>& Boxes() {
    return PagesUnderTest()[std::size_t(PageIndex("mixing"))].boxes;
}

// Where the ink of a piece of a caption lies, in the page's pixels.
QRectF InkOf(const QLabel* label, int from, int length) {
    const QFontMetricsF metrics(label->font());
    const double origin =
        label->geometry().left() + metrics.horizontalAdvance(label->text().left(from));
    return metrics.tightBoundingRect(label->text().mid(from, length))
        .translated(origin, label->geometry().top() + metrics.ascent());
}

// Which answer each box's block writes to.
const char* AnswerOf(const QString& box) {
    if (box.startsWith(u"txtMix"_s)) {
        return "lblMix";
    }
    return box.startsWith(u"txtUp"_s) ? "lblUp" : "lblMake";
}

}  // namespace

class MixingPageTest : public QObject {
    Q_OBJECT

  private slots:
    void startsWithTheAnswersComputed() {
        WindowFixture f;
        f.openPage("mixing");
        QCOMPARE(f.window->tabs()->header(MixingIndex())->text(), u"Смешивание спирта"_s);
        QCOMPARE(f.text("txtMixVol1") + f.text("txtMixDegr1") + f.text("txtMixVol2") +
                     f.text("txtMixDegr2"),
                 u"100096100040"_s);
        QCOMPARE(f.text("txtUpVol") + f.text("txtUpDegr") + f.text("txtUpSpirit") +
                     f.text("txtUpTarget"),
                 u"1000359640"_s);
        QCOMPARE(f.text("txtMakeVol") + f.text("txtMakeDegr") + f.text("txtMakeSpirit"),
                 u"7004096"_s);
        QCOMPARE(f.caption("lblMix"), u"Выйдет 1976 мл крепостью 68,8°"_s);
        QCOMPARE(f.caption("lblUp"), u"Добавить 86 мл спирта, выйдет 1081 мл"_s);
        QCOMPARE(f.caption("lblMake"), u"Взять 292 мл спирта и 429 мл воды"_s);
        for (const char* answer : {"lblMix", "lblUp", "lblMake"}) {
            QVERIFY(f.find(answer)->isVisible());
        }
        QVERIFY(f.caption("lblMixNote").contains(u"20 °C"_s));
        QVERIFY(f.caption("lblMixNote").contains(u"OIML R 22"_s));
        for (const BoxUnderTest& place : Boxes()) {
            const int length = f.find<QLineEdit>(place.name)->maxLength();
            QVERIFY2(length >= (QByteArray(place.name).contains("Vol") ? 8 : 5), place.name);
        }
    }

    void typedFigures_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("blend-decimals-comma") << u","_s << QStringList{"txtMixVol1", "txtMixDegr1", "txtMixVol2", "txtMixDegr2"} << QStringList{"2500", "92,5", "500", "45"} << u"lblMix"_s << u"Выйдет 2985 мл крепостью 85,0°"_s;
        QTest::newRow("blend-12000-litres-point") << u"."_s << QStringList{"txtMixVol1", "txtMixDegr1", "txtMixVol2", "txtMixDegr2"} << QStringList{"12000000", "96.6", "750", "38.5"} << u"lblMix"_s << u"Выйдет 12000690 мл крепостью 96.6°"_s;
        QTest::newRow("blend-equal-strengths") << u","_s << QStringList{"txtMixDegr1", "txtMixVol2"} << QStringList{"40", "300"} << u"lblMix"_s << u"Выйдет 1300 мл крепостью 40,0°"_s;
        QTest::newRow("up-decimals-comma") << u","_s << QStringList{"txtUpVol", "txtUpDegr", "txtUpSpirit", "txtUpTarget"} << QStringList{"3000", "28,5", "96,6", "42"} << u"lblUp"_s << u"Добавить 708 мл спирта, выйдет 3665 мл"_s;
        QTest::newRow("up-decimals-point") << u"."_s << QStringList{"txtUpVol", "txtUpDegr", "txtUpSpirit", "txtUpTarget"} << QStringList{"3000", "28.5", "96.6", "42"} << u"lblUp"_s << u"Добавить 708 мл спирта, выйдет 3665 мл"_s;
        QTest::newRow("up-target-equal-to-the-mixture") << u","_s << QStringList{"txtUpTarget"} << QStringList{"35"} << u"lblUp"_s << u"Добавить 0 мл спирта, выйдет 1000 мл"_s;
        QTest::newRow("make-decimals") << u","_s << QStringList{"txtMakeVol", "txtMakeDegr", "txtMakeSpirit"} << QStringList{"500", "38,5", "93"} << u"lblMake"_s << u"Взять 207 мл спирта и 306 мл воды"_s;
        QTest::newRow("make-10000-litres") << u","_s << QStringList{"txtMakeVol"} << QStringList{"10000000"} << u"lblMake"_s << u"Взять 4166667 мл спирта и 6127225 мл воды"_s;
        QTest::newRow("make-all-spirit") << u","_s << QStringList{"txtMakeDegr"} << QStringList{"96"} << u"lblMake"_s << u"Взять 700 мл спирта и 0 мл воды"_s;
        // clang-format on
    }

    void typedFigures() {
        QFETCH(QString, separator);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        WindowFixture f(separator);
        f.openPage("mixing");
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            f.typeOver(boxes[i].toLatin1().constData(), texts[i]);
        }
        QVERIFY(f.find(answer.toLatin1().constData())->isVisible());
        QCOMPARE(f.caption(answer.toLatin1().constData()), expected);
    }

    // Every keystroke recomputes its block, and only its block.
    void answerFollowsEveryKeystroke() {
        WindowFixture f;
        f.openPage("mixing");
        const QString up = f.caption("lblUp");
        const QString make = f.caption("lblMake");
        auto* box = f.find<QLineEdit>("txtMixVol1");
        box->selectAll();
        const QStringList expected{
            u"Выйдет 1002 мл крепостью 40,1°"_s, u"Выйдет 1019 мл крепостью 41,1°"_s,
            u"Выйдет 1192 мл крепостью 49,7°"_s, u"Выйдет 2966 мл крепостью 78,2°"_s};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(box, i == 0 ? Qt::Key_2 : Qt::Key_0);
            QCOMPARE(f.caption("lblMix"), expected[i]);
        }
        QCOMPARE(f.caption("lblUp"), up);
        QCOMPARE(f.caption("lblMake"), make);
        // A reason and back to a figure as the target is typed: 4 is not between.
        f.typeOver("txtUpTarget", u"4"_s);
        QCOMPARE(f.caption("lblUp"), kBetweenReason);
        QTest::keyClicks(f.find<QLineEdit>("txtUpTarget"), u"5"_s);
        QCOMPARE(f.caption("lblUp"), u"Добавить 188 мл спирта, выйдет 1179 мл"_s);
    }

    // Return in a box and the picture run all three blocks again: with the
    // separator changed in the meantime, every answer takes the new one.
    void returnAndThePictureRecalculate_data() {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("return-in-a-box") << true;
        QTest::newRow("click-on-the-picture") << false;
    }

    void returnAndThePictureRecalculate() {
        QFETCH(bool, byReturn);
        WindowFixture f;
        f.openPage("mixing");
        f.typeOver("txtMakeVol", u"1,5"_s);
        f.typeOver("txtUpDegr", u"35,5"_s);
        QCOMPARE(f.caption("lblMix"), u"Выйдет 1976 мл крепостью 68,8°"_s);
        QVERIFY(f.find("lblMake")->isVisible());
        f.separator = u"."_s;
        if (byReturn) {
            QTest::keyClick(f.find<QLineEdit>("txtMakeSpirit"), Qt::Key_Return);
        } else {
            f.clickPicture("cmdMix");
        }
        QCOMPARE(f.caption("lblMix"), u"Выйдет 1976 мл крепостью 68.8°"_s);
        // 35,5 and 1,5 are no numbers under a point.
        QCOMPARE(f.caption("lblUp"), NotANumber(u"крепость смеси"_s, u"."_s));
        QCOMPARE(f.caption("lblMake"), NotANumber(u"объём напитка"_s, u"."_s));
    }

    void reasonsInPlaceOfFigures_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("reason");
        // clang-format off
        QTest::newRow("blend-strength-below-0") << u"txtMixDegr1"_s << u"-1"_s << StrengthReason(u"крепость первого спирта"_s);
        QTest::newRow("blend-strength-above-100") << u"txtMixDegr2"_s << u"100,1"_s << StrengthReason(u"крепость второго спирта"_s);
        QTest::newRow("blend-volume-0") << u"txtMixVol2"_s << u"0"_s << VolumeReason(u"объём второго спирта"_s);
        QTest::newRow("blend-volume-past-a-double") << u"txtMixVol1"_s << u"1e999"_s << VolumeReason(u"объём первого спирта"_s);
        QTest::newRow("blend-volume-1e300") << u"txtMixVol1"_s << u"1e300"_s << VolumeReason(u"объём первого спирта"_s);
        QTest::newRow("blend-letters") << u"txtMixDegr2"_s << u"4x"_s << NotANumber(u"крепость второго спирта"_s);
        QTest::newRow("up-point-under-comma") << u"txtUpDegr"_s << u"35.5"_s << NotANumber(u"крепость смеси"_s);
        QTest::newRow("up-volume-negative") << u"txtUpVol"_s << u"-1000"_s << VolumeReason(u"объём смеси"_s);
        QTest::newRow("up-target-above-both") << u"txtUpTarget"_s << u"97"_s << kBetweenReason;
        QTest::newRow("up-target-equal-to-the-spirit") << u"txtUpTarget"_s << u"96"_s << kBetweenReason;
        QTest::newRow("up-spirit-above-100") << u"txtUpSpirit"_s << u"196"_s << StrengthReason(u"крепость добавляемого спирта"_s);
        QTest::newRow("make-water-below-zero") << u"txtMakeSpirit"_s << u"38,5"_s << u"Спирт слабее нужной крепости: воды меньше нуля"_s;
        QTest::newRow("make-volume-0") << u"txtMakeVol"_s << u"0"_s << VolumeReason(u"объём напитка"_s);
        QTest::newRow("make-target-below-0") << u"txtMakeDegr"_s << u"-0,5"_s << StrengthReason(u"крепость напитка"_s);
        // clang-format on
    }

    void reasonsInPlaceOfFigures() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, reason);
        WindowFixture f;
        f.openPage("mixing");
        f.typeOver(box.toLatin1().constData(), keys);
        const char* answer = AnswerOf(box);
        QVERIFY(f.find(answer)->isVisible());
        QCOMPARE(f.caption(answer), reason);
    }

    // A box emptied, or holding a sign alone, is a number still being typed.
    void emptyOrNoNumberHidesTheAnswer_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::newRow("blend-emptied-volume") << u"txtMixVol1"_s << QString();
        QTest::newRow("up-emptied-target") << u"txtUpTarget"_s << QString();
        QTest::newRow("make-blank") << u"txtMakeSpirit"_s << u" "_s;
        QTest::newRow("make-sign-alone") << u"txtMakeVol"_s << u"-"_s;
    }

    void emptyOrNoNumberHidesTheAnswer() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        WindowFixture f;
        f.openPage("mixing");
        // From a reason, so that neither a figure nor a reason may stay behind.
        f.typeOver(box.toLatin1().constData(), u"1000"_s);
        f.typeOver(box.toLatin1().constData(), keys);
        const char* answer = AnswerOf(box);
        QVERIFY(f.find(answer)->isHidden());
        for (const char* other : {"lblMix", "lblUp", "lblMake"}) {
            if (QByteArray(other) != answer) {
                QVERIFY(f.find(other)->isVisible());
            }
        }
        // A number again brings the answer back.
        f.typeOver(box.toLatin1().constData(), box.contains(u"Vol"_s) ? u"700"_s : u"40"_s);
        QVERIFY(f.find(answer)->isVisible());
    }

    void boxesAreNamedByTheirSentences() {
        WindowFixture f;
        const QStringList names{u"Смешиваем … мл спирта"_s,
                                u"Смешиваем спирт крепостью … °"_s,
                                u"И … мл второго спирта"_s,
                                u"Второй спирт крепостью … °"_s,
                                u"Имеется … мл"_s,
                                u"Имеется крепостью … °"_s,
                                u"Добавляем спирт крепостью … °"_s,
                                u"До крепости … °"_s,
                                u"Нужно получить … мл"_s,
                                u"Нужно получить крепостью … °"_s,
                                u"Из спирта крепостью … °"_s};
        QCOMPARE(qsizetype(Boxes().size()), names.size());
        for (std::size_t i = 0; i < Boxes().size(); ++i) {
            QCOMPARE(f.find(Boxes()[i].name)->accessibleName(), names[qsizetype(i)]);
        }
        QCOMPARE(f.find("cmdMix")->accessibleName(), u"Рассчитать"_s);
        QCOMPARE(f.find("cmdMix")->geometry(), QRect(722, 428, 96, 38));  // where cmdGo is
    }

    // Each box stands on its run of blanks and covers no other character; each
    // sentence fits its label on one line; no answer, at its longest, reaches a
    // sentence, a box or the picture.
    void boxesSitOnTheirBlanksAndNothingOverlaps() {
        WindowFixture f;
        f.openPage("mixing");
        QStringList sentences;
        for (const BoxUnderTest& place : Boxes()) {
            const auto* sentence = f.find<QLabel>(place.sentence);
            const QRect box = f.find(place.name)->geometry();
            const form::BlankRun run = form::FindBlankRun(sentence->text(), place.occurrence);
            if (!sentences.contains(sentence->objectName())) {
                sentences << sentence->objectName();
            }
            QVERIFY(run.start > 0);
            const QRectF before = InkOf(sentence, 0, run.start);
            const QRectF after = InkOf(sentence, run.start + run.length,
                                       int(sentence->text().size()) - run.start - run.length);
            const QRectF word = InkOf(sentence, run.start - 1, 1);
            const QRectF next = InkOf(sentence, run.start + run.length, 1);
            QVERIFY2(box.left() >= word.right() && box.right() + 1 <= next.left(),
                     qPrintable(u"%1 spans %2..%3, its blanks %4..%5"_s.arg(place.name)
                                    .arg(box.left())
                                    .arg(box.right() + 1)
                                    .arg(word.right())
                                    .arg(next.left())));
            QVERIFY(before.isValid() && after.isValid());
            QVERIFY(box.top() <= sentence->y() && box.bottom() >= sentence->y() + 16);
        }
        QCOMPARE(sentences.size(), 3);
        for (const QString& name : sentences) {
            const auto* sentence = f.find<QLabel>(name.toLatin1().constData());
            QVERIFY2(QFontMetricsF(sentence->font()).horizontalAdvance(sentence->text()) <=
                         sentence->width(),
                     qPrintable(name));
        }
        // The longest answers: the reasons that name the longest boxes.
        f.typeOver("txtMixVol1", u"0"_s);
        f.typeOver("txtUpSpirit", u"196"_s);
        f.typeOver("txtMakeVol", u"0"_s);
        QVERIFY(f.caption("lblUp").contains(u"добавляемого"_s));
        const QList<QWidget*> others = f.window->tabs()
                                           ->page(MixingIndex())
                                           ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const char* name : {"lblMix", "lblUp", "lblMake", "lblMixNote"}) {
            auto* answer = f.find<QLabel>(name);
            const QRect ink =
                answer->fontMetrics()
                    .boundingRect(answer->contentsRect(),
                                  int(answer->alignment()) | Qt::TextWordWrap, answer->text())
                    .translated(answer->pos());
            QVERIFY2(answer->contentsRect().translated(answer->pos()).contains(ink), name);
            for (QWidget* other : others) {
                if (other != answer && other->isVisible() && other->geometry().intersects(ink)) {
                    QFAIL(qPrintable(u"%1 reaches %2"_s.arg(name, other->objectName())));
                }
            }
        }
    }
};

QTEST_MAIN(MixingPageTest)
#include "mixing_page_test.moc"
