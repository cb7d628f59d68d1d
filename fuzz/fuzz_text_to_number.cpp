// NumFromText and ValFromText on any text, under both separators, checked
// against an independent reading with std::regex and strtod in the C locale;
// NumFromText's shortcut for short numbers against its general reading; and the
// routines that answer with a figure, a reason or nothing (mixing, cuts, sugar
// wash, fermentation, heating and boiling, the column) with the text in each of
// their boxes; and the equilibrium's routines with the text's number.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "alcoholometry/equilibrium.h"
#include "calculators/column.h"
#include "calculators/cuts.h"
#include "calculators/fermentation.h"
#include "calculators/heating.h"
#include "calculators/mixing.h"
#include "calculators/sugar_wash.h"
#include "numeric/conversions.h"
#include "numeric/errors.h"

using numeric::CalcError;
using numeric::ErrorNumber;

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

// strtod's reading of a decimal number with "." as its point, or an overflow.
struct Reference {
    double value;
    bool overflow;
};

Reference ReadWithStrtod(const std::string& plain) {
    errno = 0;
    const double value = std::strtod(plain.c_str(), nullptr);
    return {value, errno == ERANGE && std::isinf(value)};
}

void CheckStrict(const std::string& text, const std::string& sep) {
    const std::string s = sep == "." ? "\\." : sep;
    static const std::regex* comma =
        new std::regex("^[ \\t]*([+-]?)([0-9]+(,[0-9]*)?|,[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$");
    static const std::regex* point =
        new std::regex("^[ \\t]*([+-]?)([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$");
    std::smatch m;
    const bool valid = std::regex_match(text, m, sep == "," ? *comma : *point);
    try {
        const double value = numeric::NumFromText(text, sep);
        if (!valid) {
            Fail("NumFromText accepted a text that is no number", text);
        }
        std::string plain = m[1].str() + m[2].str() + m[4].str();
        for (char& c : plain) {
            if (c == ',') {
                c = '.';
            }
        }
        const Reference ref = ReadWithStrtod(plain);
        if (ref.overflow || value != ref.value || std::signbit(value) != std::signbit(ref.value)) {
            Fail("NumFromText read another value than strtod", text);
        }
    } catch (const CalcError& e) {
        if (e.number() == ErrorNumber::TypeMismatch) {
            if (valid) {
                Fail("NumFromText refused a number", text);
            }
        } else if (e.number() == ErrorNumber::Overflow) {
            if (!valid) {
                Fail("NumFromText overflowed on a text that is no number", text);
            }
        } else {
            Fail("NumFromText failed with neither 13 nor 6", text);
        }
    }
}

void CheckLenient(const std::string& text) {
    std::string squeezed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            squeezed += c;
        }
    }
    static const std::regex* prefix =
        new std::regex("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    std::smatch m;
    const bool number = std::regex_search(squeezed, m, *prefix);
    try {
        const double value = numeric::ValFromText(text);
        const double expected = number ? ReadWithStrtod(m.str()).value : 0.0;
        if (number && ReadWithStrtod(m.str()).overflow) {
            Fail("ValFromText read a number beyond the range of a double", text);
        }
        if (value != expected) {
            Fail("ValFromText read another value than strtod", text);
        }
    } catch (const CalcError& e) {
        if (e.number() != ErrorNumber::Overflow) {
            Fail("ValFromText failed with another error than 6", text);
        }
        if (!number || !ReadWithStrtod(m.str()).overflow) {
            Fail("ValFromText overflowed on a number within range", text);
        }
    }
}

// What a strict reading gives: the value's bits, or the error number.
struct Outcome {
    std::uint64_t bits = 0;
    int error = 0;
    bool operator==(const Outcome&) const = default;
};

template <class Read>
Outcome OutcomeOf(Read read) {
    Outcome outcome;
    try {
        const double value = read();
        std::memcpy(&outcome.bits, &value, sizeof value);
    } catch (const CalcError& e) {
        outcome.error = static_cast<int>(e.number());
    }
    return outcome;
}

void CheckShortcut(const std::string& text, const char* sep) {
    if (OutcomeOf([&] { return numeric::NumFromText(text, sep); }) !=
        OutcomeOf([&] { return numeric::detail::NumFromTextWithoutShortcut(text, sep); })) {
        Fail("NumFromText's shortcut and its general reading differ", text);
    }
}

// The routines of the pages whose answers follow the typing, each with its
// boxes' opening texts (decimals with a comma) and, for each of its answers,
// the boxes that answer reads.
using Texts = std::vector<std::string>;
using Answers = std::vector<calculators::Answer<>>;

struct Routine {
    Texts opening;
    Answers (*answer)(const Texts& boxes, const std::string& sep);
    std::vector<unsigned> reads;  // one bit a box, for each answer
    // Whether a box that is no number gets a reason naming it, rather than
    // hiding the answers.
    bool namesBoxes = true;
};

constexpr unsigned kEveryBox = ~0U;

const Routine kRoutines[] = {
    {{"1000", "96", "1000", "40"},
     [](const Texts& b, const std::string& sep) {
         return Answers{calculators::BlendAnswer(
             {.firstMl = b[0], .firstStrength = b[1], .secondMl = b[2], .secondStrength = b[3]},
             sep)};
     },
     {kEveryBox}},
    {{"1000", "35", "96", "40"},
     [](const Texts& b, const std::string& sep) {
         return Answers{calculators::StrengtheningAnswer({.mixtureMl = b[0],
                                                          .mixtureStrength = b[1],
                                                          .spiritStrength = b[2],
                                                          .targetStrength = b[3]},
                                                         sep)};
     },
     {kEveryBox}},
    {{"700", "40", "96"},
     [](const Texts& b, const std::string& sep) {
         return Answers{calculators::MakingAnswer(
             {.drinkMl = b[0], .targetStrength = b[1], .spiritStrength = b[2]}, sep)};
     },
     {kEveryBox}},
    {{"10", "40", "10", "80", "10", "30", "70", "40"},
     [](const Texts& b, const std::string& sep) {
         const auto a = calculators::CutsAnswer({.rawLitres = b[0],
                                                 .rawStrength = b[1],
                                                 .headsShare = b[2],
                                                 .headsStrength = b[3],
                                                 .tailsShare = b[4],
                                                 .tailsStrength = b[5],
                                                 .heartsStrength = b[6],
                                                 .drinkStrength = b[7]},
                                                sep);
         return Answers{a.cuts, a.drink};
     },
     // The cuts do not read the drink's strength (box 7).
     {kEveryBox & ~(1U << 7), kEveryBox}},
    {{"5", "20", "90", "95", "40"},
     [](const Texts& b, const std::string& sep) {
         const auto a = calculators::SugarWashAnswer({.sugarKg = b[0],
                                                      .waterLitres = b[1],
                                                      .fermentationEfficiency = b[2],
                                                      .recovery = b[3],
                                                      .rawStrength = b[4]},
                                                     sep);
         return Answers{a.wash, a.yeast, a.raw, a.warning};
     },
     {kEveryBox, kEveryBox, kEveryBox, kEveryBox}},
    {{"20", "9", "1,04"},
     [](const Texts& b, const std::string& sep) {
         return Answers{calculators::RefractometerStrengthAnswer(
             {.brixBefore = b[0], .brixAfter = b[1], .wortFactor = b[2]}, sep)};
     },
     {kEveryBox}},
    {{"1,080", "1,010"},
     [](const Texts& b, const std::string& sep) {
         return Answers{calculators::HydrometerStrengthAnswer(
             {.gravityBefore = b[0], .gravityAfter = b[1]}, sep)};
     },
     {kEveryBox}},
    // The time does not read the minutes (box 5), the power not the watts (box 3).
    {{"30", "20", "92", "3000", "90", "60"},
     [](const Texts& b, const std::string& sep) {
         const auto a = calculators::HeatingAnswer({.washLitres = b[0],
                                                    .fromCelsius = b[1],
                                                    .toCelsius = b[2],
                                                    .heaterWatts = b[3],
                                                    .efficiency = b[4],
                                                    .minutes = b[5]},
                                                   sep);
         return Answers{a.time, a.power};
     },
     {kEveryBox & ~(1U << 5), kEveryBox & ~(1U << 3)}},
    {{"92", "760"},
     [](const Texts& b, const std::string& sep) {
         return Answers{
             calculators::BoilingAnswer({.potCelsius = b[0], .pressureMmHg = b[1]}, sep)};
     },
     {kEveryBox}},
    // The vapour reads the power and the losses (boxes 0 and 1), the take-off
    // the reflux and the raw spirit too (2 to 5), the water the warming (6).
    {{"2000", "10", "3", "20", "40", "10", "20"},
     [](const Texts& b, const std::string& sep) {
         const auto a = calculators::ColumnAnswer({.watts = b[0],
                                                   .lossPercent = b[1],
                                                   .refluxRatio = b[2],
                                                   .rawLitres = b[3],
                                                   .rawPercent = b[4],
                                                   .headsPercent = b[5],
                                                   .waterRiseDegrees = b[6]},
                                                  sep);
         return Answers{a.vapour, a.hearts, a.heads, a.water};
     },
     {0x03U, 0x3FU, 0x3FU, 0x43U}},
};

Texts WithSeparator(Texts texts, const std::string& sep) {
    for (std::string& text : texts) {
        const std::size_t comma = text.find(',');
        if (comma != std::string::npos) {
            text.replace(comma, 1, sep);
        }
    }
    return texts;
}

// What each routine answers with its opening texts under `sep`, in the order
// of kRoutines; worked out once for each separator.
const std::vector<Answers>& OpeningAnswers(const std::string& sep) {
    const auto answer = [](const std::string& separator) {
        auto* answers = new std::vector<Answers>;
        for (const Routine& routine : kRoutines) {
            answers->push_back(
                routine.answer(WithSeparator(routine.opening, separator), separator));
        }
        return answers;
    };
    static const std::vector<Answers>* comma = answer(",");
    static const std::vector<Answers>* point = answer(".");
    return sep == "," ? *comma : *point;
}

// With the text in one box and the opening texts in the others: an answer
// that does not read the box stays as it opens; of those that do, the first
// shows a figure or a reason when the text is a number, and a reason when it
// is none (unless the box is empty or holds a sign alone, or its page hides
// instead), every other one hides when the text is no number; a shown answer
// has a text, a hidden one none, and no text ever holds an infinity, a NaN or
// an exponent.
void CheckRoutines(const std::string& text, const std::string& sep) {
    using calculators::AnswerChange;
    bool isNumber = true;
    try {
        static_cast<void>(numeric::NumFromText(text, sep));
    } catch (const CalcError& e) {
        isNumber = e.number() != ErrorNumber::TypeMismatch;
    }
    const std::size_t first = text.find_first_not_of(" \t");
    const bool begun = first == std::string::npos || (text.find_last_not_of(" \t") == first &&
                                                      (text[first] == '-' || text[first] == '+'));
    for (std::size_t r = 0; r < std::size(kRoutines); ++r) {
        const Routine& routine = kRoutines[r];
        const Texts opening = WithSeparator(routine.opening, sep);
        const Answers& untouched = OpeningAnswers(sep)[r];
        for (std::size_t box = 0; box < opening.size(); ++box) {
            Texts boxes = opening;
            boxes[box] = text;
            const Answers answers = routine.answer(boxes, sep);
            bool firstReader = true;
            for (std::size_t i = 0; i < answers.size(); ++i) {
                const calculators::Answer<>& answer = answers[i];
                const bool hidden = answer.change == AnswerChange::Hide;
                if (!hidden && answer.change != AnswerChange::Show) {
                    Fail("an answer neither shows nor hides", text);
                }
                if (answer.text.empty() != hidden) {
                    Fail("an answer's text does not match what becomes of it", text);
                }
                for (const char* bad : {"inf", "nan", "INF", "NAN", "Inf", "NaN", "E+", "E-"}) {
                    if (answer.text.find(bad) != std::string::npos) {
                        Fail("an answer shows an infinity or a NaN", text);
                    }
                }
                if ((routine.reads[i] & (1U << box)) == 0) {
                    if (answer.change != untouched[i].change || answer.text != untouched[i].text) {
                        Fail("a box changes an answer that does not read it", text);
                    }
                    continue;
                }
                const bool named = routine.namesBoxes && firstReader && !begun;
                if (!isNumber && !named && !hidden) {
                    Fail("an answer shows for a box without a number", text);
                }
                if (!isNumber && named && answer.text.find("не число") == std::string::npos) {
                    Fail("a box without a number gets no reason that names it", text);
                }
                if (isNumber && firstReader && hidden) {
                    Fail("a number hides the first answer that reads it", text);
                }
                firstReader = false;
            }
        }
    }
}

// The equilibrium with the text's number as a temperature, a pressure and a
// mole fraction, alone and beside ordinary values: a refusal, or a boiling
// liquid and vapour between water and the azeotrope at that pressure, with
// mole fractions between 0 and 1; never a NaN, and always an end (the
// searches are bounded, so a hang is a fault the fuzzer reports as a timeout).
void CheckEquilibrium(const std::string& text) {
    double value = 0;
    try {
        value = numeric::NumFromText(text, ".");
    } catch (const CalcError&) {
        return;
    }
    const auto fraction = [&text](double x) {
        if (!(x >= 0 && x <= 1)) {
            Fail("the equilibrium gives a mole fraction outside 0 to 1", text);
        }
    };
    // The ranges at the ordinary pressures once; at the text's own only when
    // the model takes it (the search is the costly part).
    static const alcoholometry::BoilingRange kRanges[] = {alcoholometry::BoilingRangeAt(600),
                                                          alcoholometry::BoilingRangeAt(760),
                                                          alcoholometry::BoilingRangeAt(800)};
    const double pressures[] = {600, 760, 800, value};
    for (std::size_t p = 0; p < std::size(pressures); ++p) {
        const double mmHg = pressures[p];
        const alcoholometry::BoilingRange range =
            p < std::size(kRanges) ? kRanges[p] : alcoholometry::BoilingRangeAt(mmHg);
        if (range.ok() && !(range.azeotropeCelsius < range.waterCelsius)) {
            Fail("the azeotrope boils above water", text);
        }
        for (const alcoholometry::Equilibrium& e :
             {alcoholometry::BoilingAt(value, mmHg), alcoholometry::BoilingAt(90, mmHg),
              alcoholometry::BubblePoint(value, mmHg), alcoholometry::BubblePoint(0.1, mmHg)}) {
            if (!e.ok()) {
                continue;
            }
            fraction(e.liquidMoleFraction);
            fraction(e.vapourMoleFraction);
            if (!range.ok() || !(e.celsius >= range.azeotropeCelsius - 1e-6 &&
                                 e.celsius <= range.waterCelsius + 1e-6)) {
                Fail("the equilibrium boils outside its range", text);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckStrict(text, ",");
    CheckStrict(text, ".");
    CheckShortcut(text, ",");
    CheckShortcut(text, ".");
    CheckShortcut(text, "\u066B");  // a separator of two bytes
    CheckLenient(text);
    CheckRoutines(text, ",");
    CheckRoutines(text, ".");
    CheckEquilibrium(text);
    return 0;
}
