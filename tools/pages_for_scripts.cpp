// The tests' roster of pages for the screen-reader scripts, as JSON on
// standard output: each page's caption, whether it has a calculate picture,
// and its keyboard stops as a screen reader names them ("text 'Имеется … мл
// спирта'"). The scripts take the pages from here instead of a copy of their own.

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/main_window.h"
#include "pages_under_test.h"

namespace {

// The role as the accessibility bus spells it.
QString BusRole(QAccessible::Role role) {
    switch (role) {
        case QAccessible::EditableText:
            return QStringLiteral("text");
        case QAccessible::ScrollBar:
            return QStringLiteral("scroll bar");
        case QAccessible::Slider:
            return QStringLiteral("slider");
        case QAccessible::Button:
            return QStringLiteral("push button");
        default:
            return QStringLiteral("unknown");
    }
}

QJsonObject At(const QPoint& point) {
    return {{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}};
}

QPoint CentreOf(MainWindow& window, const char* name) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(1);
    }
    return control->mapTo(&window, control->rect().center());
}

// Each step as a user makes it: a box is clicked and typed over, a picture
// clicked, the pointer moved; a scroll bar is reached with Tab from the stop
// before it and moved with the arrow keys from its start.
QJsonArray StepsOf(MainWindow& window, const PageUnderTest& page, int index) {
    QJsonArray steps;
    for (const UseStep& step : page.typicalUse) {
        QJsonObject s;
        switch (step.kind) {
            case UseStep::Type:
                s = At(CentreOf(window, step.control));
                s.insert(QStringLiteral("kind"), QStringLiteral("type"));
                s.insert(QStringLiteral("text"), QString::fromUtf8(step.text));
                break;
            case UseStep::Press:
                s = At(CentreOf(window, step.control));
                s.insert(QStringLiteral("kind"), QStringLiteral("press"));
                break;
            case UseStep::PointAt:
                s = At(window.tabs()->page(index)->mapTo(&window,
                                                         QPoint(qRound(step.value / 15.0), 300)));
                s.insert(QStringLiteral("kind"), QStringLiteral("point"));
                break;
            case UseStep::Scroll: {
                const auto& order = page.keyboardOrder;
                const auto at = std::find_if(order.begin(), order.end(), [&](const char* name) {
                    return std::strcmp(name, step.control) == 0;
                });
                if (at == order.begin() || at == order.end()) {
                    std::fprintf(stderr, "no stop before %s\n", step.control);
                    std::exit(1);
                }
                s = At(CentreOf(window, *(at - 1)));
                s.insert(QStringLiteral("kind"), QStringLiteral("scroll"));
                s.insert(QStringLiteral("value"), step.value);
                break;
            }
        }
        steps.append(s);
    }
    return steps;
}

int PrintTypicalUse(MainWindow& window) {
    window.reveal();
    const int startPage = window.tabs()->currentIndex();
    QJsonArray pages;
    int index = 0;
    for (const PageUnderTest& page : PagesUnderTest()) {
        window.tabs()->setCurrentIndex(index);
        pages.append(QJsonObject{{QStringLiteral("key"), QString::fromLatin1(page.key)},
                                 {QStringLiteral("steps"), StepsOf(window, page, index)}});
        ++index;
    }
    const QJsonObject plan{{QStringLiteral("width"), window.width()},
                           {QStringLiteral("height"), window.height()},
                           {QStringLiteral("startPage"), startPage},
                           {QStringLiteral("pages"), pages}};
    std::fputs(QJsonDocument(plan).toJson().constData(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--typical-use") == 0) {
        return PrintTypicalUse(window);
    }
    QJsonArray pages;
    for (const PageUnderTest& page : PagesUnderTest()) {
        QJsonArray stops;
        for (const char* name : page.keyboardOrder) {
            auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            QAccessibleInterface* face =
                control ? QAccessible::queryAccessibleInterface(control) : nullptr;
            if (!face) {
                std::fprintf(stderr, "no control %s\n", name);
                return 1;
            }
            stops.append(QStringLiteral("%1 '%2'").arg(BusRole(face->role()),
                                                       face->text(QAccessible::Name)));
        }
        pages.append(QJsonObject{{QStringLiteral("key"), QString::fromLatin1(page.key)},
                                 {QStringLiteral("caption"), QString::fromUtf8(page.caption)},
                                 {QStringLiteral("calculate"), page.calculate != nullptr},
                                 {QStringLiteral("stops"), stops}});
    }
    std::fputs(QJsonDocument(QJsonObject{{QStringLiteral("pages"), pages}}).toJson().constData(),
               stdout);
    return 0;
}
