#include "app/page_roster.h"

#include <array>

#include "pages/bottling_page.h"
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

// A page is added with its row here; its header takes the next free place.
const std::array kPages{
    PageRow{"Разведение спирта", MakePage<DilutionPage>},
    PageRow{"Бутылирование", MakePage<BottlingPage>},
    PageRow{"Выход спирта из браги", MakePage<MashYieldPage>},
    PageRow{"Коррекция спиртуозности по Т°", MakePage<TemperatureCorrectionPage>},
    PageRow{"Рефрактометр", MakePage<RefractometerPage>, true},
    PageRow{"Подслащение сока", MakePage<SweeteningPage>},
    PageRow{"Регулятор мощности РМ-2", MakePage<PowerRegulatorPage>},
    PageRow{"Смешивание спирта", MakePage<MixingPage>},
    PageRow{"Дробная перегонка", MakePage<CutsPage>},
    PageRow{"Сахарная брага", MakePage<SugarWashPage>},
    PageRow{"Брожение", MakePage<FermentationPage>},
    PageRow{"Нагрев и кипение", MakePage<HeatingPage>},
};

}  // namespace

std::span<const PageRow> PageRoster() {
    return kPages;
}
