#include "pages/refractometer_page.h"

#include "calculators/refractometer.h"
#include "form/announcer.h"

namespace {

constexpr form::FontStyle kHeadingFont{"Times New Roman", 16.2, true};
constexpr form::FontStyle kTileFont{"Times New Roman", 48, true};
constexpr form::FontStyle kBrixFont{"Times New Roman", 10.2, true};
// The numbers under the scale: the size at which their caption fits on one
// line; each number then stands within a few pixels of its tick.
constexpr form::FontStyle kScaleFont{"Arial", 6.7, false};
const QColor kGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);
const QColor kHiddenBoxGrey(192, 192, 192);
// The keys move the slider as the pointer would, pixel by pixel, from the first
// pixel right of Brix 0 to the last one up to Brix 50, on the scale's line.
constexpr double kTwipsPerPixel = 15;
constexpr double kFirstKeyX =
    (static_cast<int>(calculators::kScaleOriginX / kTwipsPerPixel) + 1) * kTwipsPerPixel;
constexpr double kLastKeyX =
    static_cast<int>(
        (calculators::kScaleOriginX + calculators::kTickSpacing * (calculators::kTickCount - 1)) /
        kTwipsPerPixel) *
    kTwipsPerPixel;
constexpr float kKeyY = 4300;

form::Line* AddLine(QWidget* page, const QString& name, float x1, float y1, float x2, float y2,
                    QColor color) {
    return new form::Line(page, name, x1, y1, x2, y2, color);
}

}  // namespace

RefractometerPage::RefractometerPage(form::TabControl* tabs, int pageIndex,
                                     const PageContext& context)
    : PageBinding(context),
      tabs_(tabs),
      pageIndex_(pageIndex),
      // White lines first, so each grey line lies above its white twin.
      linBSW_(QStringLiteral("linBSW"),
              AddLine(tabs->page(pageIndex), form::ElementName("linBSW", 0), 1358, 4100, 1358, 4300,
                      kWhite)),
      linBSG_(QStringLiteral("linBSG"),
              AddLine(tabs->page(pageIndex), form::ElementName("linBSG", 0), 1348, 4100, 1348, 4300,
                      kGrey)) {
    describe(kName);
    using form::Label;
    using form::Picture;
    using form::TextBox;
    QWidget* page = tabs->page(pageIndex);
    // Each white line lies under its grey one: where the two meet in one pixel
    // the grey one shows, so no tick and no base line is lost.
    AddLine(page, "Line2", 1392, 4310, 11392, 4310, kWhite);
    AddLine(page, "Line1", 1358, 4300, 11358, 4300, kGrey);

    new Label(page, form::ElementName("LabelUP", 1), {1188, 948, 9984, 588},
              QStringLiteral("              BRIX                             Sugar (g/l)        "
                             "                    Alcohol °"),
              kHeadingFont, QColor());
    new Picture(page, "imgBrix", {1392, 1500, 2784, 1200},
                QStringLiteral(":/assets/tile_blue.jpg"));
    txtBrix_ = new Label(page, "txtBrix", {1392, 1500, 2784, 1020}, QString(), kTileFont,
                         QColor(0, 0, 192), Qt::AlignHCenter);
    new Picture(page, "Image3", {5006, 1500, 2784, 1200},
                QStringLiteral(":/assets/tile_green.jpg"));
    txtSahar_ = new Label(page, "txtSahar", {5006, 1500, 2784, 1020}, QString(), kTileFont,
                          QColor(0, 64, 0), Qt::AlignHCenter);
    new Picture(page, "Image2", {8620, 1500, 2784, 1200}, QStringLiteral(":/assets/tile_red.jpg"));
    txtSpirt_ = new Label(page, "txtSpirt", {8620, 1500, 2784, 1020}, QString(), kTileFont,
                          QColor(192, 0, 0), Qt::AlignHCenter);
    new Label(page, "Label2", {612, 3684, 552, 408}, QStringLiteral("BRIX"), kBrixFont, QColor());
    new Label(page, "lblBrix", {864, 3720, 10776, 408},
              QStringLiteral("    0                         5                        10         "
                             "              15                       20                        25"
                             "                      30                        35                  "
                             "    40                       45                      50"),
              kScaleFont, QColor(), Qt::AlignHCenter);
    imgBegun_ = new Picture(page, "imgBegun", {4824, 4032, 120, 576},
                            QStringLiteral(":/assets/slider.jpg"));

    auto hiddenBox = [&](const char* name, const form::Twips& place, QColor color) {
        auto* box = new TextBox(page, name, place, kTileFont, color, kHiddenBoxGrey);
        box->hide();
        return box;
    };
    hiddenBox("txtBrixOld", {1296, 5232, 2784, 1200}, QColor(0, 0, 192))->setMaxLength(4);
    hiddenBox("txtSaharOld", {5004, 5232, 2784, 1200}, QColor(0, 128, 0))->setReadOnly(true);
    hiddenBox("txtSpirtOld", {8592, 5232, 2784, 1200}, QColor(255, 0, 0))->setReadOnly(true);

    // The keys reach the scale through a keyboard stop over it: one pixel of the
    // pointer per arrow key, about one Brix per page key, its ends for Home/End.
    sldBrix_ = new form::KeyboardSlider(page, "sldBrix", {1188, 3684, 10296, 936});
    sldBrix_->setRange(static_cast<int>(kFirstKeyX), static_cast<int>(kLastKeyX));
    sldBrix_->setSingleStep(static_cast<int>(kTwipsPerPixel));
    sldBrix_->setPageStep(static_cast<int>(kTwipsPerPixel) * 13);
    sldBrix_->setReading(
        [](double x) { return (x - calculators::kScaleOriginX) * calculators::kBrixPerTwip; });
    connect(sldBrix_, &form::KeyboardSlider::moved, this, [this](double x) {
        followPointer(Qt::NoButton, Qt::NoModifier, static_cast<float>(x), kKeyY);
    });

    // The headings in Russian for the voice; on screen they stay as they are.
    page->findChild<Label*>(QStringLiteral("LabelUP_1"))
        ->setAccessibleName(QStringLiteral("Брикс, сахар в граммах на литр, спирт в градусах"));
    page->findChild<Label*>(QStringLiteral("Label2"))->setAccessibleName(QStringLiteral("Брикс"));
    sldBrix_->setAccessibleName(QStringLiteral("Шкала Брикс"));
    tabOrder({sldBrix_});
    declareAnswer(
        {txtBrix_, txtSahar_, txtSpirt_},
        {QStringLiteral("Брикс"), QStringLiteral("сахар, г/л:"), QStringLiteral("спирт, °:")});

    connect(tabs, &form::TabControl::pointerMoved, this,
            counted(&RefractometerPage::followPointer));
    describeFollowingPointer();
    buildScale();
}

void RefractometerPage::buildScale() {
    for (int i = 1; i < calculators::kTickCount; ++i) {
        for (form::LineArray* ticks : {&linBSG_, &linBSW_}) {
            form::Line* tick = ticks->create(i);
            const float offset = static_cast<float>(calculators::kTickSpacing * i);
            tick->setX1(ticks->at(0)->x1() + offset);
            tick->setX2(ticks->at(0)->x2() + offset);
            tick->show();
        }
        linBSG_.at(i)->raise();  // above its white twin, as element 0 already is
    }
    imgBegun_->raise();  // the slider passes over the ticks
}

void RefractometerPage::followPointer(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y) {
    imgBegun_->setVisible(tabs_->currentIndex() == pageIndex_);
    if (!calculators::InScaleRegion(x, y)) {
        return;
    }
    imgBegun_->setLeft(calculators::SliderLeft(x, imgBegun_->twipsWidth()));
    sldBrix_->setPosition(x);
    if (const auto captions = calculators::ReadScale(x, context_.separator())) {
        txtBrix_->setText(form::FromUtf8(captions->brix));
        txtSahar_->setText(form::FromUtf8(captions->sugar));
        txtSpirt_->setText(form::FromUtf8(captions->alcohol));
    }
}
