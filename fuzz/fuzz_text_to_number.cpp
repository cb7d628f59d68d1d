// NumFromText and ValFromText on any text, under both separators, checked
// against an independent reading with std::regex and strtod in the C locale;
// NumFromText's shortcut for short numbers against its general reading; and the
// mixing page's routines with the text in each of their boxes.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "calculators/mixing.h"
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

// With the text in one box and the page's opening values in the others: a text
// that is no number hides the answer, a number gives a figure or a reason, and
// no figure ever shows an infinity or a NaN.
void CheckMixing(const std::string& text, const char* sep) {
    using calculators::AnswerChange;
    bool isNumber = true;
    try {
        static_cast<void>(numeric::NumFromText(text, sep));
    } catch (const CalcError& e) {
        isNumber = e.number() != ErrorNumber::TypeMismatch;
    }
    const auto check = [&](const calculators::Answer<>& answer) {
        const bool hidden = answer.change == AnswerChange::Hide;
        if (hidden == isNumber || (!hidden && answer.change != AnswerChange::Show)) {
            Fail("a mixing answer hides for a number or shows for no number", text);
        }
        if (answer.text.empty() != hidden) {
            Fail("a mixing answer's text does not match what becomes of it", text);
        }
        for (const char* bad : {"inf", "nan", "INF", "NAN", "Inf", "NaN"}) {
            if (answer.text.find(bad) != std::string::npos) {
                Fail("a mixing answer shows an infinity or a NaN", text);
            }
        }
    };
    const std::string volume = "1000";
    const std::string strength = "40";
    for (int box = 0; box < 4; ++box) {
        std::string boxes[4] = {volume, "96", volume, strength};
        boxes[box] = text;
        check(calculators::BlendAnswer({boxes[0], boxes[1], boxes[2], boxes[3]}, sep));
        std::string up[4] = {volume, "35", "96", strength};
        up[box] = text;
        check(calculators::StrengtheningAnswer({up[0], up[1], up[2], up[3]}, sep));
        if (box < 3) {
            std::string make[3] = {"700", strength, "96"};
            make[box] = text;
            check(calculators::MakingAnswer({make[0], make[1], make[2]}, sep));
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
    CheckMixing(text, ",");
    CheckMixing(text, ".");
    return 0;
}
