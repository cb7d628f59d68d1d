#include "app/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/command_line.h"
#include "app/main_window.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

int RunApplication(int argc, char* argv[], const std::function<void(MainWindow&)>& aboutToShow) {
    auto outcome = ReadCommandLine(argc, argv);
    if (!outcome) {
        outcome =
            CheckGraphicalSession(argc, argv, [](const char* name) { return std::getenv(name); });
    }
    if (outcome) {
        std::fputs(outcome->output.c_str(), stdout);
        std::fputs(outcome->error.c_str(), stderr);
        return outcome->exitStatus;
    }
    QApplication app(argc, argv);
    // Reading the system's font list is the longest single step of start-up.
    // The font database is thread-safe: read it on the other core while this
    // one loads the translations and decodes the start picture.
    // A jthread joins even if building the window throws.
    std::jthread fontList([] { (void)QFontDatabase::families(); });
    QApplication::setApplicationName(QStringLiteral("distcalc"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.distcalc.Distcalc"));

    // Qt's own texts (a text box's context menu) in the user's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTranslator);
    }

    // The start picture is the largest image: decode it on another core too,
    // while this one builds the window.
    QImage startImage;
    std::jthread startPicture(
        [&startImage] { startImage = QImage(QStringLiteral(":/assets/start.jpg")); });

    MainWindow window;
    fontList.join();
    startPicture.join();
    window.startPicture()->setImage(std::move(startImage));
    window.centreOnScreen();
    if (aboutToShow) {
        aboutToShow(window);
    }
    window.show();
    return QApplication::exec();
}
