#pragma once

// The one window. Data flow: a box is edited -> its change event -> the page's
// routine -> the numbers layer and the page's formula -> the answer label.
// Pointer moves over the tab control go to the refractometer page.

#include <QWidget>

#include <memory>

#include "form/controls.h"
#include "form/system.h"
#include "form/tab_control.h"
#include "pages/page_context.h"

class DilutionPage;
class BottlingPage;
class MashYieldPage;
class TemperatureCorrectionPage;
class RefractometerPage;
class SweeteningPage;
class PowerRegulatorPage;

struct UserSettings {
    std::function<QString()> decimalSeparator;  // default: the regional settings
    form::BeepSink beep;                        // default: the platform's beep
};

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRefractometerPage = 4;

    explicit MainWindow(UserSettings settings = {});
    ~MainWindow() override;

    [[nodiscard]] form::TabControl* tabs() const { return tabTornik_; }
    [[nodiscard]] form::Picture* startPicture() const { return image1_; }
    // Leaves the start screen; showing the calculators again changes nothing.
    void reveal();
    // Puts the window in the middle of its screen.
    void centreOnScreen();

  protected:
    bool event(QEvent* event) override;

  private:
    void Form_Load();

    PageContext context_;
    form::Picture* image1_;
    form::TabControl* tabTornik_;
    std::unique_ptr<DilutionPage> dilution_;
    std::unique_ptr<BottlingPage> bottling_;
    std::unique_ptr<MashYieldPage> mashYield_;
    std::unique_ptr<TemperatureCorrectionPage> correction_;
    std::unique_ptr<RefractometerPage> refractometer_;
    std::unique_ptr<SweeteningPage> sweetening_;
    std::unique_ptr<PowerRegulatorPage> regulator_;
};
