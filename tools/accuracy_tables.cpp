// The comparison tables of docs/accuracy.md and of its Russian twin
// docs/accuracy.ru.md, computed from the pages' own formulas and the
// alcoholometry module, so the notes and the program cannot disagree.
//   accuracy_tables --check FILE...   exit 1 if a table in a FILE is not what the code gives
//   accuracy_tables --write FILE...   rewrite the tables in each FILE
// A table stands between "<!-- generated: NAME -->" and "<!-- end generated -->".
// A file whose name ends in ".ru.md" gets its tables in Russian, with the
// decimal comma; any other in English.

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "alcoholometry/alcoholometry.h"
#include "alcoholometry/equilibrium.h"
#include "alcoholometry/published_equilibrium.h"
#include "calculators/bottling.h"
#include "calculators/dilution.h"
#include "calculators/exact_figures.h"
#include "calculators/mash_yield.h"
#include "calculators/temperature_correction.h"
#include "numeric/conversions.h"

namespace {

enum class Language { English, Russian };

// The English text or the Russian one.
const char* In(Language language, const char* english, const char* russian) {
    return language == Language::Russian ? russian : english;
}

std::string Fixed(double value, int decimals, Language language) {
    return numeric::TextWithDecimals(value, decimals, In(language, ".", ","));
}

std::string DilutionTable(Language language) {
    std::string table =
        In(language,
           "| Spirit | Wanted | Page: drink, water | Exact: drink, water | Water short by |\n",
           "| Спирт | Нужно | Вкладка: напиток, вода | Точно: напиток, вода | Воды не хватает |\n");
    table += "|---|---|---:|---:|---:|\n";
    const std::string ml = In(language, " ml", " мл");
    struct Row {
        const char* spirit;
        const char* target;
    };
    for (const Row row : {Row{"96", "40"}, Row{"96", "45"}, Row{"96", "50"}, Row{"90", "40"},
                          Row{"70", "40"}, Row{"40", "20"}}) {
        calculators::DilutionFields fields;
        (void)calculators::DilutionAnswer({"1000", row.spirit, row.target}, ".", fields);
        const alcoholometry::Dilution exact = alcoholometry::Dilute(
            1000, numeric::NumFromText(row.spirit, "."), numeric::NumFromText(row.target, "."));
        table += std::string("| 1000") + In(language, " ml of ", " мл ") + row.spirit + " % | " +
                 row.target + " % | " + std::to_string(fields.drinkMl) + ml + ", " +
                 std::to_string(fields.waterMl) + ml + " | " + Fixed(exact.drinkMl, 0, language) +
                 ml + ", " + Fixed(exact.waterMl, 0, language) + ml + " | " +
                 Fixed(exact.waterMl - fields.waterMl, 0, language) + ml + " |\n";
    }
    return table;
}

std::string BottlingTable(Language language) {
    std::string table = In(language, "| Bottle | Page: spirit + water | Exact: spirit + water |\n",
                           "| Бутылка | Вкладка: спирт + вода | Точно: спирт + вода |\n");
    table += "|---|---:|---:|\n";
    // Both columns as the window writes them, less the line's name and the
    // note's opening word.
    const auto page = calculators::BottlingTable("96", "40", ".");
    const auto exact = calculators::BottlingExactNotes("96", "40", ".");
    const auto after = [](const std::string& text, const std::string& mark) {
        return text.substr(text.find(mark) + mark.size());
    };
    for (std::size_t row = 0; row < calculators::kBottleCount; row += 3) {
        table += "| " + std::to_string(calculators::kBottles[row].volumeMl) +
                 In(language, " ml | ", " мл | ") + after(page.text[row], "): ") + " | " +
                 after(exact[row], ": ") + " |\n";
    }
    return table;
}

std::string TemperatureTable(Language language) {
    std::string table =
        In(language, "| Reading | Temperature | Page says | True strength at 20 °C |\n",
           "| Показание | Температура | Вкладка пишет | Истинная крепость при 20 °C |\n");
    table += "|---|---|---|---|\n";
    struct Row {
        const char* reading;
        const char* celsius;
    };
    for (const Row row : {Row{"40", "10"}, Row{"40", "20"}, Row{"40", "30"}, Row{"70", "10"},
                          Row{"70", "30"}, Row{"96", "15"}, Row{"96", "25"}}) {
        std::string page = calculators::CorrectionAnswer(row.reading, row.celsius, ".").text;
        const std::string prefix = "Крепость напитка - ";
        if (page.rfind(prefix, 0) == 0) {
            page = page.substr(prefix.size());
        } else {
            page = In(language, "“такой не бывает”", "«такой не бывает»");
        }
        const alcoholometry::Figure exact = alcoholometry::TrueStrength(
            numeric::NumFromText(row.reading, "."), numeric::NumFromText(row.celsius, "."));
        table += std::string("| ") + row.reading + " % | " + row.celsius + " °C | " + page + " | " +
                 Fixed(exact.value, 2, language) + " % |\n";
    }
    return table;
}

// What fermentation can give at most: each hexose (glucose, fructose) gives two
// ethanol molecules; sucrose first takes up water and splits into two hexoses.
// Set against the yield page's two figures per kilogram.
std::string YieldTable(Language language) {
    constexpr double kCarbon = 12.011;
    constexpr double kHydrogen = 1.008;
    constexpr double kOxygen = 15.999;
    constexpr double kEthanol = 2 * kCarbon + 6 * kHydrogen + kOxygen;
    constexpr double kHexose = 6 * kCarbon + 12 * kHydrogen + 6 * kOxygen;
    constexpr double kSucrose = 12 * kCarbon + 22 * kHydrogen + 11 * kOxygen;
    // Pure ethanol at 20 °C, kg/m³, which is grams per litre.
    const double ethanolGramsPerLitre = alcoholometry::DensityAt20(100).value;

    std::string table =
        In(language,
           "| Sugar | Ethanol in theory, per kg | The page's 623 ml is | The page's 550 ml is |\n",
           "| Сахар | Спирта в теории на 1 кг | 623 мл вкладки — это | 550 мл вкладки — это |\n");
    table += "|---|---:|---:|---:|\n";
    struct Row {
        const char* english;
        const char* russian;
        double ethanolPerSugar;  // molecules of ethanol per molecule of sugar
        double sugarMolarMass;
    };
    for (const Row row :
         {Row{"glucose or fructose, C₆H₁₂O₆", "глюкоза или фруктоза, C₆H₁₂O₆", 2, kHexose},
          Row{"sucrose (household sugar), C₁₂H₂₂O₁₁", "сахароза (обычный сахар), C₁₂H₂₂O₁₁", 4,
              kSucrose}}) {
        const double grams = 1000 * row.ethanolPerSugar * kEthanol / row.sugarMolarMass;
        const double millilitres = 1000 * grams / ethanolGramsPerLitre;
        table += std::string("| ") + In(language, row.english, row.russian) + " | " +
                 Fixed(grams, 0, language) + In(language, " g = ", " г = ") +
                 Fixed(millilitres, 0, language) + In(language, " ml", " мл") + " | " +
                 Fixed(100 * calculators::kMaximalYieldMl / millilitres, 1, language) + " % | " +
                 Fixed(100 * calculators::kSatisfactoryYieldMl / millilitres, 1, language) +
                 " % |\n";
    }
    return table;
}

// Strength by volume at 20 °C of a mole fraction.
double Strength(double moleFraction) {
    return alcoholometry::PercentByVolumeOfMoles(moleFraction).value;
}

// Appended rather than "+" + text: MinGW's g++ 12 warns falsely (-Wrestrict)
// on a literal prepended to a temporary string at -O3.
std::string Signed(double value, int decimals, Language language) {
    std::string text = value >= 0 ? "+" : "";
    text += Fixed(value, decimals, language);
    return text;
}

// Each published row against the model: the liquid that boils at the row's
// temperature (what a pot thermometer tells), and the vapour over the row's
// liquid and where that liquid boils.
template <std::size_t N>
std::string EquilibriumRows(const std::array<alcoholometry::PublishedRow, N>& rows, double mmHg,
                            Language language) {
    std::string table = In(language,
                           "| °C | Liquid, % vol: data, model | Vapour, % vol: data, model | "
                           "Bubble point, °C: model |\n",
                           "| °C | Жидкость, % об.: данные, модель | Пар, % об.: данные, модель | "
                           "Кипение, °C: модель |\n");
    table += "|---:|---:|---:|---:|\n";
    for (const alcoholometry::PublishedRow& row : rows) {
        const auto pot = alcoholometry::BoilingAt(row.celsius, mmHg);
        const auto bubble = alcoholometry::BubblePoint(row.liquid, mmHg);
        const double liquid = Strength(row.liquid);
        const double vapour = Strength(row.vapour);
        const std::string potModel =
            pot.ok() ? Fixed(Strength(pot.liquidMoleFraction), 1, language) + " (" +
                           Signed(Strength(pot.liquidMoleFraction) - liquid, 1, language) + ")"
                     : In(language, "below the azeotrope", "ниже азеотропа");
        table += "| " + Fixed(row.celsius, 2, language) + " | " + Fixed(liquid, 1, language) +
                 ", " + potModel + " | " + Fixed(vapour, 1, language) + ", " +
                 Fixed(Strength(bubble.vapourMoleFraction), 1, language) + " (" +
                 Signed(Strength(bubble.vapourMoleFraction) - vapour, 1, language) + ") | " +
                 Fixed(bubble.celsius, 2, language) + " (" +
                 Signed(bubble.celsius - row.celsius, 2, language) + ") |\n";
    }
    return table;
}

std::string CareyAndLewisTable(Language language) {
    return EquilibriumRows(alcoholometry::kCareyAndLewis, alcoholometry::kCareyAndLewisMmHg,
                           language);
}

std::string KirschbaumAndGerstnerTable(Language language) {
    return EquilibriumRows(alcoholometry::kKirschbaumAndGerstner,
                           alcoholometry::kKirschbaumAndGerstnerMmHg, language);
}

// Where water and the azeotrope boil, and what a wash and a raw spirit start
// to boil at, at the pressures the page takes.
std::string BoilingRangeTable(Language language) {
    std::string table =
        In(language,
           "| mm Hg | Water boils | Azeotrope boils | 10 % wash boils | 40 % spirit boils |\n",
           "| мм рт. ст. | Вода кипит | Азеотроп кипит | Брага 10 % кипит | Спирт 40 % кипит |\n");
    table += "|---:|---:|---:|---:|---:|\n";
    const std::string celsius = " °C";
    for (const double mmHg : {600.0, 650.0, 700.0, 740.0, 760.0, 800.0}) {
        const auto range = alcoholometry::BoilingRangeAt(mmHg);
        const auto at = [mmHg](double percent) {
            return alcoholometry::BubblePoint(alcoholometry::MoleFractionOfPercent(percent).value,
                                              mmHg);
        };
        const auto wash = at(10);
        const auto spirit = at(40);
        table += "| " + Fixed(mmHg, 0, language) + " | " + Fixed(range.waterCelsius, 2, language) +
                 celsius + " | " + Fixed(range.azeotropeCelsius, 2, language) + celsius + " | " +
                 Fixed(wash.celsius, 1, language) + celsius + In(language, ", vapour ", ", пар ") +
                 Fixed(Strength(wash.vapourMoleFraction), 1, language) + " % | " +
                 Fixed(spirit.celsius, 1, language) + celsius +
                 In(language, ", vapour ", ", пар ") +
                 Fixed(Strength(spirit.vapourMoleFraction), 1, language) + " % |\n";
    }
    return table;
}

const std::map<std::string, std::function<std::string(Language)>> kTables{
    {"dilution", DilutionTable},
    {"bottling", BottlingTable},
    {"temperature", TemperatureTable},
    {"yield", YieldTable},
    {"boiling-carey-lewis", CareyAndLewisTable},
    {"boiling-kirschbaum-gerstner", KirschbaumAndGerstnerTable},
    {"boiling-range", BoilingRangeTable},
};

// The file with every generated table as the code gives it now.
std::string Regenerate(const std::string& text, Language language, int& tables) {
    const std::string begin = "<!-- generated: ";
    const std::string end = "<!-- end generated -->";
    std::string out;
    std::size_t at = 0;
    tables = 0;
    while (true) {
        const std::size_t open = text.find(begin, at);
        if (open == std::string::npos) {
            return out + text.substr(at);
        }
        const std::size_t nameEnd = text.find(" -->\n", open);
        const std::size_t close = text.find(end, nameEnd);
        if (nameEnd == std::string::npos || close == std::string::npos) {
            return out + text.substr(at);
        }
        const std::string name = text.substr(open + begin.size(), nameEnd - open - begin.size());
        const auto table = kTables.find(name);
        out += text.substr(at, nameEnd + 5 - at);
        out += table == kTables.end() ? text.substr(nameEnd + 5, close - nameEnd - 5)
                                      : table->second(language);
        ++tables;
        at = close;
    }
}

// Checks or rewrites one file; false when a check finds a difference.
bool Process(bool write, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("cannot read %s\n", path.c_str());
        return false;
    }
    const std::string russianSuffix = ".ru.md";
    const bool russian =
        path.size() >= russianSuffix.size() &&
        path.compare(path.size() - russianSuffix.size(), russianSuffix.size(), russianSuffix) == 0;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    int tables = 0;
    const std::string fresh =
        Regenerate(text, russian ? Language::Russian : Language::English, tables);
    if (write) {
        std::ofstream(path, std::ios::binary) << fresh;
        std::printf("%s: %d tables written\n", path.c_str(), tables);
        return true;
    }
    if (tables != static_cast<int>(kTables.size())) {
        std::printf("%s: %d of %zu tables found\n", path.c_str(), tables, kTables.size());
        return false;
    }
    if (fresh != text) {
        std::printf("%s: the tables differ from what the code gives; run make accuracy-docs\n",
                    path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || (std::string(argv[1]) != "--check" && std::string(argv[1]) != "--write")) {
        std::fprintf(stderr, "usage: accuracy_tables --check|--write FILE...\n");
        return 2;
    }
    const bool write = std::string(argv[1]) == "--write";
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        ok = Process(write, argv[i]) && ok;
    }
    if (!write) {
        std::printf(ok ? "1 passed, 0 failed\n" : "0 passed, 1 failed\n");
    }
    return ok ? 0 : 1;
}
