#include <QAccessible>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>

#include "form/picture_button.h"
#include "form/tab_control.h"
#include "pages_under_test.h"
#include "window_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor c) {
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of what is written in an area of a picture against the ground it
// stands on: the ground is the area's most frequent colour, the writing the
// pixel that differs from it most (the core of a glyph, where antialiasing has
// not mixed the two).
double WritingContrast(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    const QColor ground(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
    double best = 1;
    for (const auto& [rgb, n] : counts) {
        best = std::max(best, Contrast(QColor(rgb), ground));
    }
    return best;
}

// KDE's Breeze Dark colours, as a dark desktop hands them to every program.
QPalette DarkDesktopPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Light, QColor(0x40, 0x46, 0x4c));
    dark.setColor(QPalette::Mid, QColor(0x2b, 0x30, 0x34));
    dark.setColor(QPalette::Dark, QColor(0x14, 0x16, 0x17));
    dark.setColor(QPalette::Shadow, QColor(0x0e, 0x0f, 0x10));
    return dark;
}

// Each page's keyboard order, as the rows of a table; a page may have no stop
// of its own.
void AddPageOrders(bool withPagesWithoutStops) {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    const std::vector<PageUnderTest>& pages = PagesUnderTest();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        QStringList order;
        for (const char* control : pages[page].keyboardOrder) {
            order << QString::fromLatin1(control);
        }
        if (withPagesWithoutStops || !order.isEmpty()) {
            QTest::newRow(pages[page].key) << int(page) << order;
        }
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void boxesCarryTheirSentencesAsNames_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("txtMlS") << u"txtMlS"_s << u"Имеется … мл спирта"_s;
        QTest::newRow("txtDegrR") << u"txtDegrR"_s << u"Разводим до крепости … °"_s;
        QTest::newRow("txtAfter") << u"txtAfter"_s << u"Разводим до … °"_s;
        QTest::newRow("txtVolMash") << u"txtVolMash"_s << u"Имеется … л браги"_s;
        QTest::newRow("txtTemp") << u"txtTemp"_s << u"Температура - … °С"_s;
        QTest::newRow("txtMashPerc") << u"txtMashPerc"_s << u"Сусло с содержанием сахара … %"_s;
        QTest::newRow("txtPowerNeed") << u"txtPowerNeed"_s << u"Требуемая мощность … ватт"_s;
    }

    void boxesCarryTheirSentencesAsNames() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        WindowFixture f;
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(f.find(box.toLatin1().constData()));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    void headersAndAnswersAreReadable() {
        WindowFixture f;
        f.openPage("dilution");
        f.typeOver("txtDegrR", "45");
        QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(f.find("lblProcess"));
        QCOMPARE(answer->text(QAccessible::Name), f.caption("lblProcess"));
        QAccessibleInterface* header =
            QAccessible::queryAccessibleInterface(f.window->tabs()->header(3));
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Коррекция спиртуозности по Т°"));
    }

    void keyboardOrderFollowsEachPage_data() { AddPageOrders(false); }

    void keyboardOrderFollowsEachPage() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        WindowFixture f;
        f.openPage(PagesUnderTest()[std::size_t(page)].key);
        f.window->activateWindow();
        QWidget* first = f.find(order.first().toLatin1().constData());
        first->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }

    void controlTabMovesBetweenPages() {
        WindowFixture f;
        const int last = f.window->tabs()->count() - 1;
        f.openPage(PagesUnderTest()[std::size_t(last)].key);
        f.window->activateWindow();
        const char* name = PagesUnderTest().back().keyboardOrder.front();
        QWidget* box = f.find(name);
        const QString text = f.text(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.window->tabs()->currentIndex(), 0);
        QTest::keyClick(f.window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.window->tabs()->currentIndex(), last);
        QTest::keyClick(f.window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.window->tabs()->currentIndex(), last - 1);
        QCOMPARE(f.text(name), text);  // a page keeps its contents
    }

    void tabCycleReturnsToTheShownPagesHeader_data() { AddPageOrders(true); }

    void tabCycleReturnsToTheShownPagesHeader() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        WindowFixture f;
        f.openPage(PagesUnderTest()[std::size_t(page)].key);
        f.window->activateWindow();
        QWidget* header = f.window->tabs()->header(page);
        QTRY_COMPARE(QApplication::focusWidget(), header);
        QStringList seen;
        for (int i = 0; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, order + QStringList{header->objectName()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 order.isEmpty() ? header->objectName() : order.last());
        QCOMPARE(f.window->focusPolicy(), Qt::NoFocus);  // never a stop of its own
    }

    void revealPutsTheFocusOnTheShownPagesHeader() {
        WindowFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The start screen shows no words; its picture tells how to go on.
        QAccessibleInterface* start = QAccessible::queryAccessibleInterface(f.find("Image1"));
        QCOMPARE(start->role(), QAccessible::Graphic);
        QVERIFY(start->text(QAccessible::Description).contains(QStringLiteral("любую клавишу")));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.window.get())->role(),
                 QAccessible::Window);
        f.window->activateWindow();
        QTest::keyClick(f.window.get(), Qt::Key_Space);
        QTRY_COMPARE(QApplication::focusWidget(), f.window->tabs()->header(4));
        // The header shows its focus at once, though no Tab key moved it: a
        // frame in the palette's blue on a tab otherwise grey and black.
        const auto bluish = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.blue() > c.red() + 30 ? 1 : 0;
                }
            }
            return count;
        };
        QWidget* shownHeader = f.window->tabs()->header(4);
        QVERIFY(f.window->testAttribute(Qt::WA_KeyboardFocusChange));
        QVERIFY2(bluish(shownHeader->grab().toImage()) >= 1000,
                 "the focused header shows no focus");
        QCOMPARE(f.caption("txtBrix"), QString());
        QCOMPARE(f.beeps, 0);
        // The arrows, Home and End on the header change the page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(f.window->tabs()->currentIndex(), 5);
        QCOMPARE(QApplication::focusWidget(), f.window->tabs()->header(5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(f.window->tabs()->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(f.window->tabs()->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        const int last = f.window->tabs()->count() - 1;
        QCOMPARE(f.window->tabs()->currentIndex(), last);
        QWidget* header = f.window->tabs()->header(last);
        QTest::keyClick(header, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 QString::fromLatin1(PagesUnderTest().back().keyboardOrder.front()));
        QCOMPARE(bluish(header->grab().toImage()), 0);  // the frame goes with the focus
    }

    void tabsAreSelectablePageTabs() {
        WindowFixture f;
        f.openPage("mash-yield");
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(f.window->tabs());
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QCOMPARE(list->childCount(), int(PagesUnderTest().size()));
        for (int i = 0; i < int(PagesUnderTest().size()); ++i) {
            QAccessibleInterface* tab = list->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), f.window->tabs()->header(i)->text());
            QCOMPARE(tab->state().selected, i == 2);
            QCOMPARE(list->indexOfChild(tab), i);
            // Only the shown page is in the tree, as a panel under its tab.
            QCOMPARE(tab->childCount(), i == 2 ? 1 : 0);
            QAccessibleInterface* panel = tab->child(0);
            if (i != 2) {
                QVERIFY(panel == nullptr);
                continue;
            }
            QCOMPARE(panel->role(), QAccessible::Pane);
            QCOMPARE(panel->text(QAccessible::Name), tab->text(QAccessible::Name));
            QCOMPARE(panel->parent()->object(), tab->object());
            QCOMPARE(tab->indexOfChild(panel), 0);
        }
        // Pressing a tab shows its page, as a click does, and computes nothing.
        list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.window->tabs()->currentIndex(), 0);
        QVERIFY(f.find("lblProcess")->isHidden());
        // The page shown now is the one in the tree.
        QCOMPARE(list->child(2)->childCount(), 0);
        QCOMPARE(list->child(0)->child(0)->object(), f.window->tabs()->page(0));
    }

    void returnAndPressDoWhatAClickDoes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("beeps");  // after three presses
        const std::vector<PageUnderTest>& pages = PagesUnderTest();
        for (std::size_t page = 0; page < pages.size(); ++page) {
            if (pages[page].calculate) {
                // Bottling beeps after every full table, from a key or the bus
                // alike; sweetening beeps for its empty boxes.
                const QString key = QString::fromLatin1(pages[page].key);
                const int beeps = key == u"bottling" || key == u"sweetening" ? 3 : 0;
                QTest::newRow(pages[page].key)
                    << int(page) << QString::fromLatin1(pages[page].boxes.back().name)
                    << QString::fromLatin1(pages[page].calculate) << beeps;
            }
        }
    }

    void returnAndPressDoWhatAClickDoes() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(int, beeps);
        WindowFixture f;
        f.openPage(PagesUnderTest()[std::size_t(page)].key);
        auto* picture = f.find<form::PictureButton>(button.toLatin1().constData());
        QSignalSpy runs(picture, &form::PictureButton::activated);
        const QPointF place(picture->left(), picture->top());
        QTest::keyClick(f.find(box.toLatin1().constData()), Qt::Key_Return);
        QCOMPARE(runs.count(), 1);
        QTest::keyClick(f.find(box.toLatin1().constData()), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(runs.count(), 2);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Рассчитать"));
        QCOMPARE(face->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(runs.count(), 3);
        QCOMPARE(QPointF(picture->left(), picture->top()), place);
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f.beeps, beeps);
    }

    void returnDoesNothingWhereThereIsNoButton() {
        WindowFixture f;
        f.openPage("power-regulator");
        QTest::keyClick(f.find("txtPowerNeed"), Qt::Key_Return);
        QTest::keyClick(f.find("txtPower"), Qt::Key_Return);
        QCOMPARE(f.text("txtVolt"), QString());
        QCOMPARE(f.text("txtPowerNeed"), QString());
        f.openPage("refractometer");
        QTest::keyClick(f.window->tabs()->header(4), Qt::Key_Return);
        QCOMPARE(f.caption("txtBrix"), QString());
        QCOMPARE(f.beeps, 0);
    }

    void answersReadAsTheirCaption() {
        WindowFixture f;
        f.openPage("dilution");
        QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(f.find("lblProcess"));
        QCOMPARE(answer->role(), QAccessible::StaticText);
        f.typeOver("txtDegrR", "45");
        QCOMPARE(answer->textInterface()->text(0, -1), f.caption("lblProcess"));
        f.typeOver("txtDegrR", "");
        QVERIFY(f.find("lblProcess")->isHidden());
        QCOMPARE(answer->text(QAccessible::Name), QString());  // no stale answer
        QCOMPARE(answer->textInterface()->characterCount(), 0);
        f.openPage("bottling");
        f.typeOver("txtAfter", "40");
        QAccessibleInterface* line = QAccessible::queryAccessibleInterface(f.find("lbl100"));
        QCOMPARE(line->text(QAccessible::Name), f.caption("lbl100"));
    }

    void darkDesktopPaletteLeavesTheColoursReadable() {
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(DarkDesktopPalette());
        {
            WindowFixture f;
            f.openPage("dilution");
            f.typeOver("txtDegrR", "45");
            f.openPage("bottling");
            f.typeOver("txtAfter", "40");
            f.openPage("sweetening");
            for (int page = 0; page < int(PagesUnderTest().size()); ++page) {
                f.window->tabs()->setCurrentIndex(page);
                const QImage shot = f.window->grab().toImage();
                for (int i = 0; i < int(PagesUnderTest().size()); ++i) {
                    form::TabHeader* header = f.window->tabs()->header(i);
                    const QRect area(header->mapTo(f.window.get(), QPoint(0, 0)), header->size());
                    const double contrast = WritingContrast(shot, area.adjusted(4, 3, -4, -3));
                    QVERIFY2(
                        contrast >= 4.5,
                        qPrintable(
                            QStringLiteral("header %1 at %2:1").arg(header->text()).arg(contrast)));
                }
                QWidget* shown = f.window->tabs()->page(page);
                for (QWidget* w : shown->findChildren<QWidget*>()) {
                    const bool writing =
                        (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty()) ||
                        (qobject_cast<QLineEdit*>(w) &&
                         !static_cast<QLineEdit*>(w)->text().isEmpty());
                    if (!w->isVisible() || !writing) {
                        continue;
                    }
                    const QRect area(w->mapTo(f.window.get(), QPoint(0, 0)), w->size());
                    const double contrast = WritingContrast(shot, area.adjusted(2, 2, -2, -2));
                    QVERIFY2(contrast >= 4.5,
                             qPrintable(
                                 QStringLiteral("%1 at %2:1").arg(w->objectName()).arg(contrast)));
                }
            }
            // A selection and the focus stay visible on the light boxes.
            auto* box = f.find<QLineEdit>("txtMlS");
            const QPalette colours = box->palette();
            QVERIFY(Contrast(colours.color(QPalette::Highlight), colours.color(QPalette::Base)) >=
                    2.0);
            QVERIFY(Contrast(colours.color(QPalette::HighlightedText),
                             colours.color(QPalette::Highlight)) >= 3.0);
            QCOMPARE(colours.color(QPalette::Text), QColor(0, 0, 192));
            QCOMPARE(f.window->tabs()->header(0)->palette().color(QPalette::ButtonText),
                     QColor(Qt::black));
        }
        QApplication::setPalette(desktop);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
