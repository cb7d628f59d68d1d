#include <QtTest>

#include <vector>

#include "app/page_roster.h"
#include "form/tab_control.h"
#include "window_fixture.h"

namespace {

// The program's pages repeated until the roster holds `count` of them.
std::vector<PageRow> RosterOf(int count) {
    const std::span<const PageRow> own = PageRoster();
    std::vector<PageRow> rows;
    for (int i = 0; i < count; ++i) {
        PageRow row = own[static_cast<std::size_t>(i) % own.size()];
        row.shownAtStart = false;
        rows.push_back(row);
    }
    return rows;
}

std::unique_ptr<MainWindow> WindowOf(std::span<const PageRow> roster) {
    UserSettings settings;
    settings.decimalSeparator = [] { return QStringLiteral(","); };
    settings.beep = [] {};
    return std::make_unique<MainWindow>(std::move(settings), roster);
}

// Every control of every page lies below the last header row; reports the
// first one that does not.
QString FirstControlUnderTheHeaders(const form::TabControl* tabs) {
    const int pageTop = tabs->header(tabs->count() - 1)->geometry().bottom() + 1;
    for (int i = 0; i < tabs->count(); ++i) {
        for (const QWidget* control : tabs->page(i)->findChildren<QWidget*>()) {
            const QRect place(control->mapTo(tabs, QPoint(0, 0)), control->size());
            if (place.top() < pageTop) {
                return QStringLiteral("page %1: %2 at y %3, page top %4")
                    .arg(i)
                    .arg(control->objectName())
                    .arg(place.top())
                    .arg(pageTop);
            }
        }
    }
    return {};
}

// The reading of the Brix tile after the pointer moved over the scale to Brix 20,
// then to Brix 30 just above the part of the page that moves the slider.
QString BrixAfterMoves(MainWindow& window, int page) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return QStringLiteral("not exposed");
    }
    window.reveal();
    window.tabs()->setCurrentIndex(page);
    QWidget* shown = window.tabs()->page(page);
    QTest::mouseMove(&window, shown->mapTo(&window, QPoint(qRound(5348 / 15.0), 300)));
    QTest::mouseMove(&window, shown->mapTo(&window, QPoint(qRound(7004 / 15.0), 250)));
    return shown->findChild<QLabel*>(QStringLiteral("txtBrix"))->text();
}

constexpr int kRefractometer = 4;

}  // namespace

// The header rows follow the number of pages, four headers to a row, and the
// pages' content stays below the last row.
class HeaderGridTest : public QObject {
    Q_OBJECT

  private slots:
    void noControlLiesUnderAHeaderRow() {
        WindowFixture f;
        QCOMPARE(FirstControlUnderTheHeaders(f.window->tabs()), QString());
    }

    // The roster's names (what --help lists) are the ones each binding
    // describes its page by, and the headers show them in the roster's order.
    void theRosterNamesEachPageAsItsBindingDoes() {
        WindowFixture f;
        const std::span<const PageRow> roster = PageRoster();
        QCOMPARE(f.window->pages().size(), roster.size());
        for (std::size_t i = 0; i < roster.size(); ++i) {
            const PageDescription& page = f.window->pages()[i]->description();
            QCOMPARE(page.key, QString::fromLatin1(roster[i].name.key));
            QCOMPARE(page.caption, QString::fromUtf8(roster[i].name.caption));
            QCOMPARE(f.window->tabs()->header(int(i))->text(), page.caption);
        }
    }

    void morePagesOpenMoreRowsBelowWhichAllStays_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastRowHeaders");
        QTest::newRow("nine pages") << 9 << 1;
        QTest::newRow("twelve pages") << 12 << 4;
        QTest::newRow("thirteen pages: a fourth row") << 13 << 1;
        QTest::newRow("fourteen pages") << 14 << 2;
    }

    void morePagesOpenMoreRowsBelowWhichAllStays() {
        QFETCH(int, pages);
        QFETCH(int, lastRowHeaders);
        const int rows = (pages + 3) / 4;
        const std::vector<PageRow> two = RosterOf(8);
        const std::unique_ptr<MainWindow> eight = WindowOf(two);
        const std::vector<PageRow> roster = RosterOf(pages);
        const std::unique_ptr<MainWindow> grown = WindowOf(roster);
        form::TabControl* tabs = grown->tabs();
        QCOMPARE(tabs->count(), pages);
        QCOMPARE(tabs->headerRows(), rows);
        for (int i = 8; i < pages; ++i) {
            QCOMPARE(tabs->header(i)->geometry().top(), 20 * (i / 4));
            QCOMPARE(tabs->header(i)->geometry().left(), tabs->header(i - 8)->geometry().left());
            QCOMPARE(tabs->header(i)->width(), tabs->header(0)->width());
        }
        QCOMPARE(pages - 4 * (rows - 1), lastRowHeaders);
        QCOMPARE(FirstControlUnderTheHeaders(tabs), QString());
        // Taller by 20 px a row, the window as a whole too; the start picture
        // still covers it all.
        const int taller = 20 * (rows - 2);
        const QSize wanted = eight->size() + QSize(0, taller);
        QCOMPARE(grown->size(), wanted);
        QCOMPARE(grown->minimumSize(), wanted);
        QCOMPARE(tabs->height(), eight->tabs()->height() + taller);
        QVERIFY(grown->startPicture()->geometry().contains(grown->rect()));
        // Each page's controls keep their own coordinates and stand one row lower
        // in the window.
        for (int page = 0; page < 8; ++page) {
            const QList<QWidget*> before = eight->tabs()->page(page)->findChildren<QWidget*>();
            const QList<QWidget*> after = tabs->page(page)->findChildren<QWidget*>();
            QCOMPARE(after.size(), before.size());
            for (qsizetype i = 0; i < before.size(); ++i) {
                QCOMPARE(after[i]->objectName(), before[i]->objectName());
                QCOMPARE(after[i]->geometry(), before[i]->geometry());
                QCOMPARE(after[i]->mapTo(grown.get(), QPoint(0, 0)),
                         before[i]->mapTo(eight.get(), QPoint(0, 0)) + QPoint(0, taller));
            }
        }
    }

    // The refractometer reads pointer moves over the whole tab control: under a
    // third row the scale reads as before.
    void theScaleFollowsThePointerUnderAThirdRow() {
        const std::vector<PageRow> two = RosterOf(8);
        const std::unique_ptr<MainWindow> eight = WindowOf(two);
        const QString expected = BrixAfterMoves(*eight, kRefractometer);
        QCOMPARE(expected, QStringLiteral("20,035"));  // the nearest whole pixel to Brix 20
        const std::vector<PageRow> roster = RosterOf(12);
        const std::unique_ptr<MainWindow> grown = WindowOf(roster);
        QCOMPARE(BrixAfterMoves(*grown, kRefractometer), expected);
        const auto* slider =
            grown->tabs()->page(kRefractometer)->findChild<QWidget*>(QStringLiteral("imgBegun"));
        const auto* eightSlider =
            eight->tabs()->page(kRefractometer)->findChild<QWidget*>(QStringLiteral("imgBegun"));
        QVERIFY(slider->isVisible());
        QCOMPARE(slider->geometry(), eightSlider->geometry());
    }
};

QTEST_MAIN(HeaderGridTest)
#include "header_grid_test.moc"
