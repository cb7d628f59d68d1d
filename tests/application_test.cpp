// Starts the program the way main() does and checks that the start screen is
// painted with its picture, the calculators hidden, and the load steps done.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "app/main_window.h"

namespace {

// Notes the first paint and ends the event loop once it is idle again. The
// flag lives with the caller: the window, and this filter with it, are gone
// when RunApplication returns.
class FirstPaint : public QObject {
  public:
    FirstPaint(QObject* parent, bool& painted) : QObject(parent), painted_(painted) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool& painted_;
};

}  // namespace

int main(int argc, char* argv[]) {
    int failures = 0;
    auto expect = [&](bool ok, const char* what) {
        if (!ok) {
            std::printf("FAIL: %s\n", what);
            ++failures;
        }
    };
    bool painted = false;
    QImage screen;
    const int result = RunApplication(argc, argv, [&](MainWindow& window) {
        window.installEventFilter(new FirstPaint(&window, painted));
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&] {
            screen = window.grab().toImage();
            expect(!window.tabs()->isVisible(), "the calculators show before a key or a click");
            expect(window.findChild<QLineEdit*>(QStringLiteral("txtPower"))->text() == "2950",
                   "the load steps did not run");
        });
    });
    expect(result == 0, "the event loop failed");
    expect(painted, "the start screen was never painted");
    // The middle of the start picture is its red button, not the window's grey.
    const QColor middle = screen.isNull() ? QColor() : screen.pixelColor(screen.rect().center());
    expect(middle.red() > 150 && middle.green() < 100, "the start picture is not on screen");
    std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
    return failures == 0 ? 0 : 1;
}
