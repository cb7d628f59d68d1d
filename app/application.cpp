#include "app/application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/command_line.h"
#include "app/main_window.h"
#include "form/picture.h"
#include "form/platform.h"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Qt's messages while it opens the window system. Qt takes a plain function
// as its message handler, so what it holds back lives here, for the span of
// one QApplication construction.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler handlerBefore = nullptr;

// When no platform can be opened (a DISPLAY that leads nowhere, a platform
// chosen that is not there) Qt ends with a fatal message and an abort: say
// instead, in one Russian sentence, that the window could not open, and exit
// as from any other refused start. Anything else waits until Qt is up.
void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(
            "distcalc: окно не открылось: графический сеанс недоступен, проверьте "
            "DISPLAY, WAYLAND_DISPLAY и QT_QPA_PLATFORM.\n",
            stderr);
        std::_Exit(kNoGraphicalSessionStatus);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

// Hands what Qt said while it opened the platform on, as it would have gone.
void ReleaseStartMessages() {
    qInstallMessageHandler(handlerBefore);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

// Runs `work` on another core where the platform lets start-up use threads,
// and at once otherwise.
template <typename Work>
std::jthread Aside(Work work) {
    if (form::platform::StartUpMayUseThreads()) {
        return std::jthread(std::move(work));
    }
    work();
    return {};
}

}  // namespace

int RunApplication(int argc, char* argv[], const std::function<void(MainWindow&)>& aboutToShow) {
    auto outcome = ReadCommandLine(argc, argv);
    if (!outcome && form::platform::NeedsDisplayServer()) {
        outcome =
            CheckGraphicalSession(argc, argv, [](const char* name) { return std::getenv(name); });
    }
    if (outcome) {
        form::platform::ShowCommandLineAnswer(outcome->output, outcome->error);
        return outcome->exitStatus;
    }
    handlerBefore = qInstallMessageHandler(HoldStartMessage);
    QApplication app(argc, argv);
    ReleaseStartMessages();
    // Reading the system's font list is the longest single step of start-up.
    // The font database is thread-safe: read it on the other core while this
    // one loads the translations and decodes the start picture.
    // A jthread joins even if building the window throws.
    std::jthread fontList = Aside([] { (void)QFontDatabase::families(); });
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
    const QString startFile =
        form::PictureFile(QStringLiteral(":/assets/start.jpg"), app.devicePixelRatio());
    QImage startImage;
    std::jthread startPicture =
        Aside([&startImage, &startFile] { startImage = QImage(startFile); });

    MainWindow window;
    if (fontList.joinable()) {
        fontList.join();
    }
    if (startPicture.joinable()) {
        startPicture.join();
    }
    window.startPicture()->setImage(std::move(startImage), startFile);
    window.centreOnScreen();
    if (aboutToShow) {
        aboutToShow(window);
    }
    window.show();
    return QApplication::exec();
}
