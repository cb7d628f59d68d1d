#include "app/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QToolTip>

#include "app/page_roster.h"
#include "form/accessibility.h"
#include "form/announcer.h"
#include "form/platform.h"
#include "form/system.h"
#include "pages/page_style.h"

namespace {

constexpr form::Twips kClientArea{0, 0, 12708, 7260};

PageContext MakeContext(UserSettings settings) {
    PageContext context;
    context.decimalSeparator = settings.decimalSeparator
                                   ? std::move(settings.decimalSeparator)
                                   : [] { return QLocale::system().decimalPoint(); };
    context.beep = settings.beep ? std::move(settings.beep) : form::MakeSystemBeep();
    context.calculatePicture = QStringLiteral(":/assets/calculate.jpg");
    return context;
}

}  // namespace

MainWindow::MainWindow(UserSettings settings) : context_(MakeContext(std::move(settings))) {
    setObjectName(QStringLiteral("frmTornik"));
    setWindowTitle(QStringLiteral("Калькулятор ректификатора-дистиллятора"));
    // A fixed client area: the window manager or compositor gets minimum = maximum
    // and no maximize button, so the window cannot be maximized, tiled or resized.
    setFixedSize(form::ToPixels(kClientArea).size());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    form::InstallAccessibility();
    // The window's own colours, whatever the desktop's palette.
    QPalette p = form::LightPalette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(p);
    setAutoFillBackground(true);
    // The window itself takes the keys of the start screen, and only then.
    setFocusPolicy(Qt::StrongFocus);

    image1_ = new form::Picture(this, QStringLiteral("Image1"), {-180, 0, 13116, 7272},
                                QStringLiteral(":/assets/start.jpg"));
    // What a screen reader says of the start screen, which shows no words.
    image1_->setAccessibleName(QStringLiteral("C2H5OH"));
    form::SetStartHint(image1_,
                       QStringLiteral("Нажмите любую клавишу, чтобы открыть калькуляторы"));
    connect(image1_, &form::Picture::clicked, this, &MainWindow::reveal);
    connect(image1_, &form::Picture::doubleClicked, this, &MainWindow::reveal);

    form::platform::AddFontStandIns();
    // The headers' family; fontconfig knows Arial only by its metric twin's alias.
    QFont::insertSubstitutions(QStringLiteral("Arial CYR"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // Tooltips in the pages' family too: the desktop's default font comes out
    // monospace on a minimal system.
    QToolTip::setFont(form::MakeFont(page_style::kNoteFont));
    QFont headerFont(QStringLiteral("Arial CYR"));
    headerFont.setPointSizeF(7.8);
    QStringList captions;
    for (const PageRow& row : PageRoster()) {
        captions << QString::fromUtf8(row.caption);
    }
    tabTornik_ = new form::TabControl(this, QStringLiteral("tabTornik"), {72, 360, 12600, 7176},
                                      captions, 4, headerFont);
    QPalette tabPalette = tabTornik_->palette();
    tabPalette.setColor(QPalette::Window, QColor(240, 240, 240));
    tabTornik_->setPalette(tabPalette);
    tabTornik_->setAutoFillBackground(true);
    tabTornik_->hide();

    // Each binding lays out its page and takes its own start-up steps.
    int shownAtStart = 0;
    for (const PageRow& row : PageRoster()) {
        const int index = int(pages_.size());
        pages_.push_back(row.make(tabTornik_, index, context_));
        if (row.shownAtStart) {
            shownAtStart = index;
        }
    }
    tabTornik_->setCurrentIndex(shownAtStart);
}

MainWindow::~MainWindow() = default;

void MainWindow::reveal() {
    if (!tabTornik_->isHidden()) {
        return;
    }
    tabTornik_->show();
    form::EndStartScreen(image1_, tabTornik_);
    // From now on the window is never a stop of its own: the shown page's
    // header takes the focus, so a screen reader says where the user is.
    setFocusPolicy(Qt::NoFocus);
    form::FocusFromKeyboard(tabTornik_->header(tabTornik_->currentIndex()));
}

void MainWindow::centreOnScreen() {
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool MainWindow::event(QEvent* event) {
    // Any key that reaches the window leaves the start screen.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool pageKey = (key->modifiers() & Qt::ControlModifier) &&
                             (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
        if (pageKey && !tabTornik_->isHidden()) {
            QCoreApplication::sendEvent(tabTornik_, key);
            return true;
        }
        reveal();
    }
    return QWidget::event(event);
}
