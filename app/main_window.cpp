#include "app/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QToolTip>

#include "app/page_roster.h"
#include "form/accessibility.h"
#include "form/announcer.h"
#include "form/beep.h"
#include "form/picture.h"
#include "form/platform.h"
#include "form/style.h"
#include "form/text_box.h"
#include "form/twips.h"
#include "pages/page_style.h"

namespace {

// The window as laid out, for two header rows; each further row of four
// headers makes the window, the tab control and the start picture taller by one
// header's height, and leaves the pages' own coordinates as they are.
constexpr form::Twips kClientArea{0, 0, 12708, 7260};
constexpr form::Twips kTabsPlace{72, 360, 12600, 7176};
constexpr form::Twips kStartPicturePlace{-180, 0, 13116, 7272};
constexpr int kHeadersPerRow = 4;
constexpr int kLaidOutRows = 2;

form::Twips Taller(form::Twips place, int pages) {
    const int rows = form::TabControl::HeaderRows(pages, kHeadersPerRow);
    place.height += (rows - kLaidOutRows) * form::TabControl::kHeaderHeightTwips;
    return place;
}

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

MainWindow::MainWindow(UserSettings settings) : MainWindow(std::move(settings), PageRoster()) {}

MainWindow::MainWindow(UserSettings settings, std::span<const PageRow> roster)
    : context_(MakeContext(std::move(settings))) {
    const int pageCount = static_cast<int>(roster.size());
    setObjectName(QStringLiteral("frmTornik"));
    setWindowTitle(QStringLiteral("Калькулятор ректификатора-дистиллятора"));
    // A fixed client area: the window manager or compositor gets minimum = maximum
    // and no maximize button, so the window cannot be maximized, tiled or resized.
    setFixedSize(form::ToPixels(Taller(kClientArea, pageCount)).size());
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

    startPicture_ =
        new form::Picture(this, QStringLiteral("Image1"), Taller(kStartPicturePlace, pageCount),
                          QStringLiteral(":/assets/start.jpg"));
    // What a screen reader says of the start screen, which shows no words.
    startPicture_->setAccessibleName(QStringLiteral("C2H5OH"));
    form::SetStartHint(startPicture_,
                       QStringLiteral("Нажмите любую клавишу, чтобы открыть калькуляторы"));
    connect(startPicture_, &form::Picture::clicked, this, &MainWindow::reveal);
    connect(startPicture_, &form::Picture::doubleClicked, this, &MainWindow::reveal);

    form::platform::AddFontStandIns();
    // The headers' family; fontconfig knows Arial only by its metric twin's alias.
    QFont::insertSubstitutions(QStringLiteral("Arial CYR"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // Tooltips in the pages' family too: the desktop's default font comes out
    // monospace on a minimal system.
    QToolTip::setFont(form::MakeFont(page_style::kNoteFont));
    QFont headerFont(QStringLiteral("Arial CYR"));
    headerFont.setPointSizeF(7.8);
    // Each header's caption comes from its page's binding, once it is made.
    const QStringList captions(pageCount);
    tabs_ = new form::TabControl(this, QStringLiteral("tabTornik"), kTabsPlace, captions,
                                 kHeadersPerRow, kLaidOutRows, headerFont);
    QPalette tabPalette = tabs_->palette();
    tabPalette.setColor(QPalette::Window, QColor(240, 240, 240));
    tabs_->setPalette(tabPalette);
    tabs_->setAutoFillBackground(true);
    tabs_->hide();

    // Each binding lays out its page and takes its own start-up steps.
    int shownAtStart = 0;
    for (const PageRow& row : roster) {
        const int index = int(pages_.size());
        pages_.push_back(row.make(tabs_, index, context_));
        tabs_->header(index)->setText(pages_.back()->description().caption);
        if (row.shownAtStart) {
            shownAtStart = index;
        }
    }
    tabs_->setCurrentIndex(shownAtStart);
    // The numeric keypad's decimal key types the separator the pages read.
    for (form::TextBox* box : tabs_->findChildren<form::TextBox*>()) {
        box->setKeypadDecimal(context_.decimalSeparator);
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::reveal() {
    if (!tabs_->isHidden()) {
        return;
    }
    tabs_->show();
    form::EndStartScreen(startPicture_, tabs_);
    // From now on the window is never a stop of its own: the shown page's
    // header takes the focus, so a screen reader says where the user is.
    setFocusPolicy(Qt::NoFocus);
    form::FocusFromKeyboard(tabs_->header(tabs_->currentIndex()));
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
        if (pageKey && !tabs_->isHidden()) {
            QCoreApplication::sendEvent(tabs_, key);
            return true;
        }
        reveal();
    }
    return QWidget::event(event);
}
