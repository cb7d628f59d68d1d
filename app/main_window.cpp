#include "app/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>

#include "form/accessibility.h"
#include "form/announcer.h"
#include "form/system.h"
#include "pages/bottling_page.h"
#include "pages/dilution_page.h"
#include "pages/mash_yield_page.h"
#include "pages/power_regulator_page.h"
#include "pages/refractometer_page.h"
#include "pages/sweetening_page.h"
#include "pages/temperature_correction_page.h"

namespace {

constexpr form::Twips kClientArea{0, 0, 12708, 7260};

PageContext MakeContext(UserSettings settings) {
    PageContext context;
    context.decimalSeparator = settings.decimalSeparator
                                   ? std::move(settings.decimalSeparator)
                                   : [] { return QLocale::system().decimalPoint(); };
    context.beep = settings.beep ? std::move(settings.beep) : form::BeepSink(form::SystemBeep);
    context.calculatePicture = QStringLiteral(":/assets/calculate.jpg");
    return context;
}

}  // namespace

MainWindow::MainWindow(UserSettings settings) : context_(MakeContext(std::move(settings))) {
    setObjectName(QStringLiteral("frmTornik"));
    setWindowTitle(QStringLiteral("Калькулятор ректификатора-дистиллятора"));
    resize(form::ToPixels(kClientArea).size());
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

    // The headers' family; fontconfig knows Arial only by its metric twin's alias.
    QFont::insertSubstitutions(QStringLiteral("Arial CYR"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    QFont headerFont(QStringLiteral("Arial CYR"));
    headerFont.setPointSizeF(7.8);
    tabTornik_ = new form::TabControl(
        this, QStringLiteral("tabTornik"), {72, 360, 12600, 7176},
        {QStringLiteral("Разведение спирта"), QStringLiteral("Бутылирование"),
         QStringLiteral("Выход спирта из браги"), QStringLiteral("Коррекция спиртуозности по Т°"),
         QStringLiteral("Рефрактометр"), QStringLiteral("Подслащение сока"),
         QStringLiteral("Регулятор мощности РМ-2")},
        4, headerFont);
    QPalette tabPalette = tabTornik_->palette();
    tabPalette.setColor(QPalette::Window, QColor(240, 240, 240));
    tabTornik_->setPalette(tabPalette);
    tabTornik_->setAutoFillBackground(true);
    tabTornik_->hide();

    dilution_ = std::make_unique<DilutionPage>(tabTornik_->page(0), context_);
    bottling_ = std::make_unique<BottlingPage>(tabTornik_->page(1), context_);
    mashYield_ = std::make_unique<MashYieldPage>(tabTornik_->page(2), context_);
    correction_ = std::make_unique<TemperatureCorrectionPage>(tabTornik_->page(3), context_);
    refractometer_ = std::make_unique<RefractometerPage>(tabTornik_, kRefractometerPage, context_);
    sweetening_ = std::make_unique<SweeteningPage>(tabTornik_->page(5), context_);
    regulator_ = std::make_unique<PowerRegulatorPage>(tabTornik_->page(6), context_);
    tabTornik_->setCurrentIndex(kRefractometerPage);

    Form_Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::Form_Load() {
    refractometer_->BuildScale();
    bottling_->TurnOFF();
    regulator_->Load();
}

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
