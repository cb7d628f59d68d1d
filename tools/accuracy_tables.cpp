// The comparison tables of docs/accuracy.md, computed from the pages' own
// formulas and the alcoholometry module, so the notes and the program cannot
// disagree.
//   accuracy_tables --check FILE   exit 1 if a table in FILE is not what the code gives
//   accuracy_tables --write FILE   rewrite the tables in FILE
// A table stands between "<!-- generated: NAME -->" and "<!-- end generated -->".

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "alcoholometry/alcoholometry.h"
#include "calculators/bottling.h"
#include "calculators/dilution.h"
#include "calculators/exact_figures.h"
#include "calculators/temperature_correction.h"
#include "numeric/conversions.h"

namespace {

std::string Fixed(double value, int decimals) {
    return numeric::TextWithDecimals(value, decimals, ".");
}

std::string DilutionTable() {
    std::string table =
        "| Spirit | Wanted | Page: drink, water | Exact: drink, water | Water short by |\n"
        "|---|---|---:|---:|---:|\n";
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
        table += std::string("| 1000 ml of ") + row.spirit + " % | " + row.target + " % | " +
                 std::to_string(fields.drinkMl) + " ml, " + std::to_string(fields.waterMl) +
                 " ml | " + Fixed(exact.drinkMl, 0) + " ml, " + Fixed(exact.waterMl, 0) + " ml | " +
                 Fixed(exact.waterMl - fields.waterMl, 0) + " ml |\n";
    }
    return table;
}

std::string BottlingTable() {
    std::string table =
        "| Bottle | Page: spirit + water | Exact: spirit + water |\n"
        "|---|---:|---:|\n";
    // Both columns as the window writes them, less the line's name and the
    // tooltip's opening words.
    const auto page = calculators::BottlingTable("96", "40", ".");
    const auto exact = calculators::BottlingExactFigures("96", "40", ".");
    const auto after = [](const std::string& text, const std::string& mark) {
        return text.substr(text.find(mark) + mark.size());
    };
    for (std::size_t row = 0; row < calculators::kBottleCount; row += 3) {
        table += "| " + std::to_string(calculators::kBottles[row].volumeMl) + " ml | " +
                 after(page.text[row], "): ") + " | " + after(exact[row], "°C): ") + " |\n";
    }
    return table;
}

std::string TemperatureTable() {
    std::string table =
        "| Reading | Temperature | Page says | True strength at 20 °C |\n"
        "|---|---|---|---|\n";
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
            page = "“такой не бывает”";
        }
        const alcoholometry::Figure exact = alcoholometry::TrueStrength(
            numeric::NumFromText(row.reading, "."), numeric::NumFromText(row.celsius, "."));
        table += std::string("| ") + row.reading + " % | " + row.celsius + " °C | " + page + " | " +
                 Fixed(exact.value, 2) + " % |\n";
    }
    return table;
}

const std::map<std::string, std::function<std::string()>> kTables{
    {"dilution", DilutionTable},
    {"bottling", BottlingTable},
    {"temperature", TemperatureTable},
};

// The file with every generated table as the code gives it now.
std::string Regenerate(const std::string& text, int& tables) {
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
                                      : table->second();
        ++tables;
        at = close;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::string(argv[1]) != "--check" && std::string(argv[1]) != "--write")) {
        std::fprintf(stderr, "usage: accuracy_tables --check|--write FILE\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    int tables = 0;
    const std::string fresh = Regenerate(text, tables);
    if (std::string(argv[1]) == "--write") {
        std::ofstream(argv[2], std::ios::binary) << fresh;
        std::printf("%s: %d tables written\n", argv[2], tables);
        return 0;
    }
    if (tables != static_cast<int>(kTables.size())) {
        std::printf("%s: %d of %zu tables found\n", argv[2], tables, kTables.size());
        return 1;
    }
    if (fresh != text) {
        std::printf("%s: the tables differ from what the code gives; run make accuracy-docs\n",
                    argv[2]);
        return 1;
    }
    std::printf("1 passed, 0 failed\n");
    return 0;
}
