// The cost of one user event through the real window on the offscreen
// platform, painted, against a bare Qt window doing the same visible work:
// the same labels (fonts, colours, places and texts) rewritten and, for the
// pointer move, the same picture moved. Each sample of the window alternates
// with one of its floor, so both see the same machine state.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "form/line_chart.h"
#include "form/picture.h"

namespace {

int kRepeats = 4000;  // `event_bench N [WORD]`: N samples, only the rows naming WORD
constexpr int kWarmUp = 200;

struct Pair {
    double event;
    double floor;
};

double Microseconds(const std::function<void(int)>& step, int i) {
    QElapsedTimer timer;
    timer.start();
    step(i);
    QCoreApplication::processEvents();  // the repaint the step causes
    return double(timer.nsecsElapsed()) / 1000.0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Medians of `event` and `floor`, painted, sampled alternately.
Pair Measure(const std::function<void(int)>& event, const std::function<void(int)>& floor) {
    for (int i = 0; i < kWarmUp; ++i) {
        Microseconds(event, i);
        Microseconds(floor, i);
    }
    std::vector<double> a;
    std::vector<double> b;
    a.reserve(kRepeats);
    b.reserve(kRepeats);
    for (int i = 0; i < kRepeats; ++i) {
        a.push_back(Microseconds(event, i));
        b.push_back(Microseconds(floor, i));
    }
    return {Median(std::move(a)), Median(std::move(b))};
}

// A digit typed, then taken back: every event changes the text.
void TypeAndTakeBack(QWidget* box, int i) {
    QTest::keyClick(box, i % 2 ? Qt::Key_Backspace : Qt::Key_5);
}

// A bare top-level window as large as the real one.
std::unique_ptr<QWidget> BareWindow(const MainWindow& like) {
    auto window = std::make_unique<QWidget>();
    window->resize(like.size());
    window->setPalette(like.palette());
    window->setAutoFillBackground(true);
    return window;
}

// A plain QLabel standing where `label` stands in `top`, in its font and colours.
QLabel* CopyOf(QWidget* floor, const QWidget& top, const QLabel& label) {
    auto* copy = new QLabel(floor);
    copy->setFont(label.font());
    copy->setPalette(label.palette());
    copy->setAlignment(label.alignment());
    copy->setTextFormat(Qt::PlainText);
    copy->setGeometry(QRect(label.mapTo(&top, QPoint(0, 0)), label.size()));
    return copy;
}

// A picture as a bare window shows one: a QLabel with its pixmap at its size.
QLabel* PictureCopy(QWidget* floor, const QWidget& top, const form::Picture& picture) {
    auto* copy = new QLabel(floor);
    copy->setScaledContents(true);
    copy->setPixmap(QPixmap(picture.source()));
    copy->setGeometry(QRect(picture.mapTo(&top, QPoint(0, 0)), picture.size()));
    return copy;
}

// The labels of `page` whose text a step changes, in its two alternating states.
struct Rewrites {
    std::vector<QLabel*> labels;
    std::vector<QString> even;  // after step 0, 2, ...
    std::vector<QString> odd;   // after step 1, 3, ...
};

Rewrites ChangedLabels(QWidget* page, const std::function<void(int)>& step) {
    const auto labels = page->findChildren<QLabel*>();
    std::vector<QString> before;
    for (const QLabel* label : labels) {
        before.push_back(label->text());
    }
    step(0);
    std::vector<QString> after;
    for (const QLabel* label : labels) {
        after.push_back(label->text());
    }
    step(1);
    Rewrites r;
    for (int i = 0; i < labels.size(); ++i) {
        if (before[i] != after[i] && labels[i]->isVisible()) {
            r.labels.push_back(labels[i]);
            r.even.push_back(after[i]);
            r.odd.push_back(before[i]);
        }
    }
    return r;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1) {
        kRepeats = std::max(1, std::atoi(argv[1]));
    }
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto wanted = [&only](const char* name) {
        return QString::fromLatin1(name).contains(only);
    };

    UserSettings settings;
    settings.decimalSeparator = [] { return QStringLiteral(","); };
    settings.beep = [] {};
    MainWindow window(settings);
    window.show();
    window.reveal();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    auto show = [&](int page) {
        window.tabs()->setCurrentIndex(page);
        QCoreApplication::processEvents();
    };
    // The index of the page that holds a named control: the roster, not the
    // benchmark, says where each page stands.
    auto pageHolding = [&](const char* name) {
        for (int page = 0; page < window.tabs()->count(); ++page) {
            if (window.tabs()->page(page)->findChild<QWidget*>(QString::fromLatin1(name))) {
                return page;
            }
        }
        std::exit(1);
    };

    std::printf(
        "One event through the window (offscreen), painted, against a bare Qt window\n"
        "doing the same visible work; medians of %d alternating samples\n\n",
        kRepeats);
    std::printf("| %-46s | %9s | %9s | %6s |\n", "event", "window", "floor", "ratio");
    std::printf(
        "|------------------------------------------------|----------:|----------:|-------:|\n");
    auto report = [](const char* name, Pair p) {
        std::printf("| %-46s | %6.1f us | %6.1f us | %5.2fx |\n", name, p.event, p.floor,
                    p.event / p.floor);
    };

    // Keystrokes: a digit typed and taken back. The floor types the same key
    // into a plain box at the same place and rewrites the labels the
    // keystroke changes (found by trying it), with the same texts.
    auto keystroke = [&](int page, const char* box, const char* text, const char* name) {
        if (!wanted(name)) {
            return;
        }
        show(page);
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        edit->setText(QString::fromLatin1(text));
        edit->setCursorPosition(int(edit->text().size()));
        const auto event = [edit](int i) { TypeAndTakeBack(edit, i); };
        const Rewrites rewrites = ChangedLabels(window.tabs()->page(page), event);
        auto floor = BareWindow(window);
        std::vector<QLabel*> copies;
        for (const QLabel* label : rewrites.labels) {
            copies.push_back(CopyOf(floor.get(), window, *label));
        }
        // A chart the keystroke redraws is redrawn in the floor too, with the
        // lines the page gave it after an even and after an odd step.
        struct ChartFrames {
            form::LineChart* copy;
            form::ChartSeries left[2];
            form::ChartSeries right[2];
            double mark[2];
        };
        std::vector<ChartFrames> charts;
        for (auto* chart : window.tabs()->page(page)->findChildren<form::LineChart*>()) {
            if (!chart->isVisible()) {
                continue;
            }
            ChartFrames frames{
                new form::LineChart(floor.get(), QStringLiteral("copy"), {0, 0, 0, 0}), {}, {}, {}};
            frames.copy->setGeometry(QRect(chart->mapTo(&window, QPoint(0, 0)), chart->size()));
            for (int k = 0; k < 2; ++k) {
                event(k);
                frames.left[k] = chart->leftLine();
                frames.right[k] = chart->rightLine();
                frames.mark[k] = chart->markX();
            }
            charts.push_back(std::move(frames));
        }
        // The digit is typed into a plain box at the same place, in the same
        // font: the box's own repaint is visible work too.
        auto* boxCopy = new QLineEdit(floor.get());
        boxCopy->setFont(edit->font());
        boxCopy->setAlignment(edit->alignment());
        boxCopy->setGeometry(QRect(edit->mapTo(&window, QPoint(0, 0)), edit->size()));
        boxCopy->setText(edit->text());
        floor->show();
        if (!QTest::qWaitForWindowExposed(floor.get())) {
            std::exit(1);
        }
        boxCopy->setCursorPosition(int(boxCopy->text().size()));
        const auto floorStep = [&](int i) {
            TypeAndTakeBack(boxCopy, i);
            const auto& texts = i % 2 ? rewrites.odd : rewrites.even;
            for (size_t k = 0; k < copies.size(); ++k) {
                copies[k]->setText(texts[k]);
            }
            for (const ChartFrames& chart : charts) {
                chart.copy->setLines(chart.left[i % 2], chart.right[i % 2], chart.mark[i % 2],
                                     QStringLiteral("стоп"));
            }
        };
        char title[96];
        std::snprintf(title, sizeof title, "%s (%zu labels%s)", name, copies.size(),
                      charts.empty() ? "" : ", a chart");
        report(title, Measure(event, floorStep));
    };
    keystroke(1, "txtAfter", "4", "keystroke, bottling box");
    // The pot's reading solves the equilibrium for the liquid at every key:
    // «92,1» and «92,15» both boil, so each key runs the whole inverse.
    keystroke(pageHolding("txtPotTemp"), "txtPotTemp", "92,1", "keystroke, pot temperature");
    // The pot still's run is integrated afresh at every keystroke and its
    // chart drawn again; the floor draws the same chart.
    keystroke(pageHolding("txtRunStop"), "txtRunStop", "1", "keystroke, pot still's stop");

    // The pointer moving over the refractometer's scale. The floor shows the
    // three tiles with their labels and the slider, and at each step writes the
    // texts and puts the slider where the page put them at the same step.
    if (wanted("pointer move, refractometer scale")) {
        show(pageHolding("imgBegun"));
        const QPoint from(150, 320);
        const auto event = [&window, from](int i) {
            const QPoint at = from + QPoint(i % 200, 0);
            QWidget* under = window.childAt(at);
            QWidget* receiver = under ? under : &window;
            QMouseEvent move(QEvent::MouseMove, receiver->mapFrom(&window, at),
                             window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(receiver, &move);
        };
        const char* labelNames[] = {"txtBrix", "txtSahar", "txtSpirt"};
        const char* tileNames[] = {"imgBrix", "Image3", "Image2"};
        auto* slider = window.findChild<form::Picture*>(QStringLiteral("imgBegun"));
        std::vector<QLabel*> labels;
        for (const char* name : labelNames) {
            labels.push_back(window.findChild<QLabel*>(QString::fromLatin1(name)));
        }
        struct Frame {
            QString texts[3];
            QPoint slider;
        };
        std::vector<Frame> frames(200);
        for (int i = 0; i < 200; ++i) {
            event(i);
            for (int k = 0; k < 3; ++k) {
                frames[i].texts[k] = labels[k]->text();
            }
            frames[i].slider = slider->mapTo(&window, QPoint(0, 0));
        }
        auto floor = BareWindow(window);
        for (const char* name : tileNames) {
            PictureCopy(floor.get(), window,
                        *window.findChild<form::Picture*>(QString::fromLatin1(name)));
        }
        std::vector<QLabel*> copies;
        for (const QLabel* label : labels) {
            copies.push_back(CopyOf(floor.get(), window, *label));
        }
        QLabel* sliderCopy = PictureCopy(floor.get(), window, *slider);
        floor->show();
        if (!QTest::qWaitForWindowExposed(floor.get())) {
            return 1;
        }
        const auto floorStep = [&](int i) {
            const Frame& frame = frames[i % 200];
            sliderCopy->move(frame.slider);
            for (int k = 0; k < 3; ++k) {
                copies[k]->setText(frame.texts[k]);
            }
        };
        report("pointer move, refractometer scale", Measure(event, floorStep));
    }
    return 0;
}
