// Starts the program (or, built with STARTUP_FLOOR, a bare window with one
// picture), and as soon as the first frame has been painted and the event loop
// is idle again, writes "ready <peak resident kB>" to standard output and ends.

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef STARTUP_FLOOR
#include <QLabel>
#include <QPixmap>
#else
#include "app/application.h"
#include "app/main_window.h"
#endif

namespace {

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

class FirstPaint : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the painting and everything queued with it is done.
            QTimer::singleShot(0, [] {
                std::printf("ready %ld\n", PeakResidentKb());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
#ifdef STARTUP_FLOOR
    QApplication app(argc, argv);
    QLabel window;
    window.setPixmap(QPixmap(QStringLiteral(":/assets/start.jpg")));
    window.setScaledContents(true);
    window.resize(847, 484);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
#else
    FirstPaint* probe = nullptr;
    return RunApplication(argc, argv, [&](MainWindow& window) {
        probe = new FirstPaint(&window);
        window.installEventFilter(probe);
    });
#endif
}
