#include "app/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/main_window.h"

int RunApplication(int argc, char* argv[], const std::function<void(MainWindow&)>& aboutToShow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("distcalc"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.distcalc.Distcalc"));

    // Qt's own texts (a text box's context menu) in the user's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }

    MainWindow window;
    window.centreOnScreen();
    if (aboutToShow) {
        aboutToShow(window);
    }
    window.show();
    return QApplication::exec();
}
