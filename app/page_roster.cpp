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
#include "pages/pot_still_page.h"
#include "pages/power_regulator_page.h"
#include "pages/refractometer_page.h"
#include "pages/sugar_wash_page.h"
#include "pages/sweetening_page.h"
#include "pages/temperature_correction_page.h"

namespace {

// A page is added with its row here; its header takes the next free place, in
// a new header row when the last one is full.
const std::array kPages{
    Row<DilutionPage>(),
    Row<BottlingPage>(),
    Row<MashYieldPage>(),
    Row<TemperatureCorrectionPage>(),
    Row<RefractometerPage>(true),
    Row<SweeteningPage>(),
    Row<PowerRegulatorPage>(),
    Row<MixingPage>(),
    Row<CutsPage>(),
    Row<SugarWashPage>(),
    Row<FermentationPage>(),
    Row<HeatingPage>(),
    Row<PotStillPage>(),
    Row<ColumnPage>(),
};

}  // namespace

std::span<const PageRow> PageRoster() {
    return kPages;
}
