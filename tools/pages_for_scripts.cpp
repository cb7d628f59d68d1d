// The tests' roster of pages for the screen-reader scripts, as JSON on
// standard output: each page's caption, whether it has a calculate picture,
// and its keyboard stops as a screen reader names them ("text 'Имеется … мл
// спирта'"). The scripts take the pages from here instead of a copy of their own.

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    MainWindow window;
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
