// Renders the start screen and each page with a typical answer into PNG files,
// through the real window: `screenshots FOLDER`. Uses the Russian decimal comma.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

#include "app/main_window.h"

namespace {

void TypeOver(MainWindow& window, const char* box, const QString& keys) {
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    edit->selectAll();
    QTest::keyClicks(edit, keys);
}

void Click(MainWindow& window, const char* picture) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(picture));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

bool Save(MainWindow& window, const QDir& dir, const char* name) {
    // The pictures show the pages, not where the keyboard happens to stand.
    if (QWidget* focus = QApplication::focusWidget()) {
        focus->clearFocus();
    }
    QApplication::processEvents();
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        return 1;
    }
    UserSettings settings;
    settings.decimalSeparator = [] { return QStringLiteral(","); };
    settings.beep = [] {};
    MainWindow window(settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    bool ok = Save(window, dir, "0-start.png");
    window.reveal();
    auto* tabs = window.tabs();

    tabs->setCurrentIndex(0);
    TypeOver(window, "txtMlS", QStringLiteral("1000"));
    TypeOver(window, "txtDegrS", QStringLiteral("96"));
    TypeOver(window, "txtDegrR", QStringLiteral("40"));
    ok = ok && Save(window, dir, "1-dilution.png");

    tabs->setCurrentIndex(1);
    TypeOver(window, "txtBefore", QStringLiteral("96"));
    TypeOver(window, "txtAfter", QStringLiteral("40"));
    ok = ok && Save(window, dir, "2-bottling.png");

    tabs->setCurrentIndex(2);
    Click(window, "cmdGooo");
    ok = ok && Save(window, dir, "3-mash-yield.png");

    tabs->setCurrentIndex(3);
    TypeOver(window, "txtGrad", QStringLiteral("40"));
    TypeOver(window, "txtTemp", QStringLiteral("10"));
    ok = ok && Save(window, dir, "4-temperature-correction.png");

    tabs->setCurrentIndex(4);
    // Brix 20 lies at 5348 twips, between two whole pixels; a mouse stands on a
    // whole pixel, so the pointer goes to the nearest one (357 px, 5355 twips,
    // Brix 20,035) and moves there over the page, as a user's would.
    QWidget* page = tabs->page(4);
    const QPoint nearBrix20(qRound(5348 / 15.0), 300);
    QTest::mouseMove(&window, page->mapTo(&window, nearBrix20));
    ok = ok && Save(window, dir, "5-refractometer.png");

    tabs->setCurrentIndex(5);
    TypeOver(window, "txtJuiceVol", QStringLiteral("1000"));
    TypeOver(window, "txtJuicePerc", QStringLiteral("10"));
    TypeOver(window, "txtMashVol", QStringLiteral("1500"));
    TypeOver(window, "txtMashPerc", QStringLiteral("20"));
    Click(window, "cmdGoSaharJuice");
    ok = ok && Save(window, dir, "6-sweetening.png");

    tabs->setCurrentIndex(6);
    window.findChild<QScrollBar*>(QStringLiteral("scrPowerNeed"))->setValue(1475);
    ok = ok && Save(window, dir, "7-power-regulator.png");
    return ok ? 0 : 1;
}
