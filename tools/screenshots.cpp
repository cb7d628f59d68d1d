// Renders the start screen and each page with a typical answer into PNG files,
// through the real window: `screenshots FOLDER`. Uses the Russian decimal comma.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <string>

#include "app/main_window.h"
#include "pages_under_test.h"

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

    const std::vector<PageUnderTest>& pages = PagesUnderTest();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        tabs->setCurrentIndex(int(index));
        QWidget* page = tabs->page(int(index));
        for (const UseStep& step : pages[index].typicalUse) {
            switch (step.kind) {
                case UseStep::Type:
                    TypeOver(window, step.control, QString::fromUtf8(step.text));
                    break;
                case UseStep::Press:
                    Click(window, step.control);
                    break;
                case UseStep::PointAt: {
                    // A mouse stands on a whole pixel, so the pointer goes to the
                    // nearest one and moves there over the page, as a user's would.
                    const QPoint at(qRound(step.value / 15.0), 300);
                    QTest::mouseMove(&window, page->mapTo(&window, at));
                    break;
                }
                case UseStep::Scroll:
                    window.findChild<QScrollBar*>(QString::fromLatin1(step.control))
                        ->setValue(step.value);
                    break;
            }
        }
        const std::string name = std::to_string(index + 1) + "-" + pages[index].key + ".png";
        ok = ok && Save(window, dir, name.c_str());
    }
    return ok ? 0 : 1;
}
