#pragma once

// The one window. Data flow: a box is edited -> its change event -> the page's
// routine -> the numbers layer and the page's formula -> the answer label.
// Pointer moves over the tab control go to the refractometer page.

#include <QWidget>

#include <memory>
#include <span>
#include <vector>

#include "form/beep.h"
#include "form/picture.h"
#include "form/style.h"
#include "form/tab_control.h"
#include "form/twips.h"
#include "pages/page_binding.h"
#include "pages/page_context.h"

struct PageRow;

struct UserSettings {
    std::function<QString()> decimalSeparator;  // default: the regional settings
    form::BeepSink beep;                        // default: the platform's beep
};

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(UserSettings settings = {});
    // A window of other pages than the program's own, in header order.
    MainWindow(UserSettings settings, std::span<const PageRow> roster);
    ~MainWindow() override;

    [[nodiscard]] form::TabControl* tabs() const { return tabs_; }
    [[nodiscard]] form::Picture* startPicture() const { return startPicture_; }
    // The pages' bindings, in the order of the roster and the headers.
    [[nodiscard]] const std::vector<std::unique_ptr<PageBinding>>& pages() const { return pages_; }
    // Leaves the start screen; showing the calculators again changes nothing.
    void reveal();
    // Puts the window in the middle of its screen.
    void centreOnScreen();

  protected:
    bool event(QEvent* event) override;

  private:
    PageContext context_;
    form::Picture* startPicture_;
    form::TabControl* tabs_;
    std::vector<std::unique_ptr<PageBinding>> pages_;
};
