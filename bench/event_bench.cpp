// The cost of one user event through the real window on the offscreen
// platform, against a bare Qt echo of the same event as the floor.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/main_window.h"

namespace {

constexpr int kRepeats = 4000;

double MedianMicroseconds(const std::function<void(int)>& event) {
    std::vector<double> us;
    us.reserve(kRepeats);
    for (int i = 0; i < 200; ++i) {
        event(i);  // warm up
    }
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        event(i);
        us.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

// A digit typed, then taken back: every event changes the text.
void TypeAndTakeBack(QWidget* box, int i) {
    QTest::keyClick(box, i % 2 ? Qt::Key_Backspace : Qt::Key_5);
}

class MoveEcho : public QWidget {
  public:
    MoveEcho() {
        setMouseTracking(true);
        resize(847, 484);
        label_ = new QLabel(this);
        label_->setGeometry(10, 10, 300, 40);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        label_->setText(QString::number(e->position().x() * 15 * 0.005));
    }

  private:
    QLabel* label_;
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    UserSettings settings;
    settings.decimalSeparator = [] { return QStringLiteral(","); };
    settings.beep = [] {};
    MainWindow window(settings);
    window.show();
    window.reveal();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }

    // The floor: a bare box whose text a label echoes.
    QWidget echo;
    auto* echoBox = new QLineEdit(&echo);
    auto* echoLabel = new QLabel(&echo);
    auto* layout = new QVBoxLayout(&echo);
    layout->addWidget(echoBox);
    layout->addWidget(echoLabel);
    QObject::connect(echoBox, &QLineEdit::textChanged, echoLabel, &QLabel::setText);
    echoBox->setText(QStringLiteral("40"));
    echo.show();
    MoveEcho moveEcho;
    moveEcho.show();
    if (!QTest::qWaitForWindowExposed(&echo) || !QTest::qWaitForWindowExposed(&moveEcho)) {
        return 1;
    }

    // One user event, handled: keys go to the box, moves to the widget under
    // the pointer and on up to whoever takes them. Painting waits for the loop.
    auto key = [](QWidget* box) { return [box](int i) { TypeAndTakeBack(box, i); }; };
    auto move = [](QWidget* top, QPoint from) {
        return [top, from](int i) {
            const QPoint at = from + QPoint(i % 200, 0);
            QWidget* under = top->childAt(at);
            QWidget* receiver = under ? under : top;
            QMouseEvent event(QEvent::MouseMove, receiver->mapFrom(top, at), top->mapToGlobal(at),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(receiver, &event);
        };
    };
    // The same event followed by the repaint it causes.
    auto painted = [](std::function<void(int)> event) {
        return [event](int i) {
            event(i);
            QCoreApplication::processEvents();
        };
    };

    struct Row {
        const char* name;
        int page;
        std::function<void(int)> event;
        std::function<void(int)> floor;
    };
    window.tabs()->setCurrentIndex(0);
    auto* target = window.findChild<QLineEdit*>(QStringLiteral("txtDegrR"));
    target->setCursorPosition(int(target->text().size()));
    auto* bottling = window.findChild<QLineEdit*>(QStringLiteral("txtAfter"));
    bottling->setText(QStringLiteral("4"));
    bottling->setCursorPosition(1);

    const Row rows[] = {
        {"keystroke, dilution box", 0, key(target), key(echoBox)},
        {"keystroke, bottling box (13 lines)", 1, key(bottling), key(echoBox)},
        {"pointer move, refractometer scale", 4, move(&window, QPoint(150, 320)),
         move(&moveEcho, QPoint(100, 300))},
    };
    std::printf("Cost of one event through the window (offscreen), median of %d\n", kRepeats);
    std::printf("| %-36s | %9s | %9s | %6s | %11s | %11s | %6s |\n", "event", "handled", "floor",
                "ratio", "+ repaint", "floor", "ratio");
    std::printf(
        "|--------------------------------------|----------:|----------:|-------:|"
        "------------:|------------:|-------:|\n");
    for (const Row& row : rows) {
        window.tabs()->setCurrentIndex(row.page);
        QCoreApplication::processEvents();
        const double handled = MedianMicroseconds(row.event);
        const double floorHandled = MedianMicroseconds(row.floor);
        const double withPaint = MedianMicroseconds(painted(row.event));
        const double floorWithPaint = MedianMicroseconds(painted(row.floor));
        std::printf("| %-36s | %6.1f us | %6.1f us | %5.2fx | %8.1f us | %8.1f us | %5.2fx |\n",
                    row.name, handled, floorHandled, handled / floorHandled, withPaint,
                    floorWithPaint, withPaint / floorWithPaint);
    }
    return 0;
}
