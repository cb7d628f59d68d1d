#include "pages_under_test.h"

#include <QByteArray>

#include <deque>
#include <string_view>
#include <utility>

#include "app/main_window.h"

namespace {

using S = UseStep;

// A typical use of each page, by its key: what the screenshots show.
const std::vector<std::pair<const char*, std::vector<UseStep>>>& TypicalUses() {
    static const std::vector<std::pair<const char*, std::vector<UseStep>>> uses{
        {"dilution",
         {{S::Type, "txtMlS", "1000"}, {S::Type, "txtDegrS", "96"}, {S::Type, "txtDegrR", "40"}}},
        {"bottling", {{S::Type, "txtBefore", "96"}, {S::Type, "txtAfter", "40"}}},
        {"mash-yield", {{S::Press, "cmdGooo"}}},
        {"temperature-correction", {{S::Type, "txtGrad", "40"}, {S::Type, "txtTemp", "10"}}},
        // Brix 20 lies at 5348 twips.
        {"refractometer", {{S::PointAt, nullptr, "", 5348}}},
        {"sweetening",
         {{S::Type, "txtJuiceVol", "1000"},
          {S::Type, "txtJuicePerc", "10"},
          {S::Type, "txtMashVol", "1500"},
          {S::Type, "txtMashPerc", "20"},
          {S::Press, "cmdGoSaharJuice"}}},
        {"power-regulator", {{S::Scroll, "scrPowerNeed", "", 1475}}},
        {"mixing", {{S::Press, "cmdMix"}}},
        {"cuts", {{S::Type, "txtCutVol", "20"}, {S::Type, "txtHeadsShare", "12"}}},
        {"sugar-wash", {{S::Type, "txtSugar", "7"}}},
        {"fermentation", {{S::Press, "cmdFerment"}}},
        {"heating", {{S::Type, "txtHeatVol", "40"}, {S::Type, "txtPotTemp", "88"}}},
        {"pot-still", {{S::Type, "txtRunVol", "40"}, {S::Type, "txtRunStop", "20"}}},
        {"column", {{S::Type, "txtColPower", "3000"}, {S::Type, "txtReflux", "4"}}},
    };
    return uses;
}

// The texts the descriptions hand over, kept for the life of the program.
const char* Kept(const QString& text) {
    static std::deque<QByteArray> kept;
    if (text.isEmpty()) {
        return "";
    }
    return kept.emplace_back(text.toUtf8()).constData();
}

std::vector<const char*> Names(const QStringList& names) {
    std::vector<const char*> kept;
    for (const QString& name : names) {
        kept.push_back(Kept(name));
    }
    return kept;
}

std::vector<UseStep> TypicalUse(const QString& key) {
    for (const auto& [page, steps] : TypicalUses()) {
        if (key == QLatin1String(page)) {
            return steps;
        }
    }
    qFatal("no typical use of the page %s", qPrintable(key));
}

std::vector<PageUnderTest> Describe() {
    const MainWindow window;
    std::vector<PageUnderTest> pages;
    for (const auto& binding : window.pages()) {
        const PageDescription& page = binding->description();
        std::vector<BoxUnderTest> boxes;
        for (const BoxDescription& box : page.boxes) {
            boxes.push_back({Kept(box.name), box.sentence.isEmpty() ? nullptr : Kept(box.sentence),
                             Kept(box.sample), box.occurrence, box.recalculates, box.role});
        }
        pages.push_back({Kept(page.key), Kept(page.caption), std::move(boxes),
                         Names(page.keyboardOrder),
                         page.calculate.isEmpty() ? nullptr : Kept(page.calculate),
                         Names(page.answers), TypicalUse(page.key), page.followsPointer});
    }
    return pages;
}

}  // namespace

const std::vector<PageUnderTest>& PagesUnderTest() {
    static const std::vector<PageUnderTest> pages = Describe();
    return pages;
}

int PageIndex(const char* key) {
    const std::vector<PageUnderTest>& pages = PagesUnderTest();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (std::string_view(pages[i].key) == key) {
            return int(i);
        }
    }
    qFatal("no page %s", key);
}
