// A label painted again unchanged is blitted from its rendering: it must look
// exactly as when drawn afresh, and follow every change of text and colour.

#include <QtTest>

#include "form/label.h"
#include "form/style.h"
#include "form/twips.h"

using namespace Qt::StringLiterals;

namespace {

constexpr form::FontStyle kFont{"Arial", 10.2, true};
constexpr form::Twips kPlace{150, 150, 5000, 300};

// A label over a fixed ground, as the window shows it.
struct Ground {
    explicit Ground(const QString& text, QColor color = Qt::black) {
        widget.resize(400, 40);
        widget.setPalette(QPalette(QColor(224, 224, 224)));
        widget.setAutoFillBackground(true);
        label = new form::Label(&widget, u"lbl"_s, kPlace, text, kFont, color);
    }
    QImage shot() { return widget.grab().toImage(); }

    QWidget widget;
    form::Label* label;
};

// What the label looks like painted once, afresh.
QImage Fresh(const QString& text, QColor color) {
    return Ground(text, color).shot();
}

}  // namespace

class LabelTest : public QObject {
    Q_OBJECT

  private slots:
    void repaintsLookLikeTheFirstPaint_data() {
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("nextText");
        // clang-format off
        QTest::newRow("short-caption") << u"Выход - 10005 мл."_s << u"Выход - 7 мл."_s;
        QTest::newRow("long-line-of-blanks") << u"    0         5         10        15        20"_s << u"    0         5"_s;
        QTest::newRow("emptied") << u"40 °"_s << QString();
        // clang-format on
    }

    void repaintsLookLikeTheFirstPaint() {
        QFETCH(QString, firstText);
        QFETCH(QString, nextText);
        Ground ground(firstText);
        const QImage first = ground.shot();
        QCOMPARE(ground.shot(), first);
        QCOMPARE(ground.shot(), first);
        QCOMPARE(first, Fresh(firstText, Qt::black));

        ground.label->setText(nextText);
        const QImage changed = ground.shot();
        QCOMPARE(changed, Fresh(nextText, Qt::black));
        QCOMPARE(ground.shot(), changed);
        QVERIFY(changed != first);

        // A new colour reaches the repaints that follow.
        QPalette red = ground.label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        ground.label->setPalette(red);
        QCOMPARE(ground.shot(), Fresh(nextText, Qt::red));
        QCOMPARE(ground.shot(), Fresh(nextText, Qt::red));
    }
};

QTEST_MAIN(LabelTest)
#include "label_test.moc"
