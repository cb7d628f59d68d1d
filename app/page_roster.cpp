#include "app/page_roster.h"

#include <array>

#include "pages/bottling_page.h"
#include "pages/column_page.h"
#include "pages/cuts_page.h"
#include "pages/dilution_page.h"
#include "pages/fermentation_page.h"
#include "pages/heating_page.h"
#include "pages/mash_yield_page.h"
#include "pages/mixing_page.h"
#include "pages/power_regulator_page.h"
#include "pages/refractometer_page.h"
#include "pages/sugar_wash_page.h"
#include "pages/sweetening_page.h"
#include "pages/temperature_correction_page.h"

namespace {

// A page is added with its row here; its header takes the next free place, in
// a new header row when the last one is full.
const std::array kPages{
    PageRow{MakePage<DilutionPage>},
    PageRow{MakePage<BottlingPage>},
    PageRow{MakePage<MashYieldPage>},
    PageRow{MakePage<TemperatureCorrectionPage>},
    PageRow{MakePage<RefractometerPage>, true},
    PageRow{MakePage<SweeteningPage>},
    PageRow{MakePage<PowerRegulatorPage>},
    PageRow{MakePage<MixingPage>},
    PageRow{MakePage<CutsPage>},
    PageRow{MakePage<SugarWashPage>},
    PageRow{MakePage<FermentationPage>},
    PageRow{MakePage<HeatingPage>},
    PageRow{MakePage<ColumnPage>},
};

}  // namespace

std::span<const PageRow> PageRoster() {
    return kPages;
}
