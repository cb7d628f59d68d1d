// TextFromNum and RoundToInt16 on any double, checking their properties.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numeric/conversions.h"
#include "numeric/errors.h"

using numeric::CalcError;
using numeric::ErrorNumber;

namespace {

// Up to this size every 15-digit text lies within a double; above it, the text
// of a number may round up past the largest double and read back as overflow.
constexpr double kLargestReadBack = 1.79769313486231E+308;

[[noreturn]] void Fail(const char* what, double x, const std::string& text = {}) {
    std::fprintf(stderr, "%s: %.17g \"%s\"\n", what, x, text.c_str());
    std::abort();
}

void CheckText(double x, const char* sep) {
    if (!std::isfinite(x)) {
        return;  // the checked arithmetic never hands these to the format
    }
    const std::string text = numeric::TextFromNum(x, sep);
    if (text.empty() || text == "-0" || text.find(' ') != std::string::npos) {
        Fail("TextFromNum wrote a blank, nothing or -0", x, text);
    }
    for (char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'E' || c == *sep;
        if (!allowed) {
            Fail("TextFromNum wrote a character outside the general format", x, text);
        }
    }
    try {
        const double back = numeric::NumFromText(text, sep);
        // Half a unit in the 15th digit (at most 5e-15 of x) plus the rounding
        // of the read-back to a double.
        if (std::fabs(back - x) > std::fabs(x) * 5.2e-15 + 5e-324) {
            Fail("NumFromText(TextFromNum(x)) lost more than 15 digits", x, text);
        }
    } catch (const CalcError& e) {
        if (std::fabs(x) <= kLargestReadBack || e.number() != ErrorNumber::Overflow) {
            Fail("TextFromNum wrote a text NumFromText refuses", x, text);
        }
    }
}

void CheckRounding(double x) {
    try {
        const int r = numeric::RoundToInt16(x);
        const double diff = x - r;
        if (std::isnan(x) || std::fabs(diff) > 0.5 || (std::fabs(diff) == 0.5 && r % 2 != 0)) {
            Fail("RoundToInt16 is not the nearest integer with ties to even", x);
        }
    } catch (const CalcError& e) {
        if (e.number() != ErrorNumber::Overflow) {
            Fail("RoundToInt16 failed with another error than 6", x);
        }
        const double nearest = std::nearbyint(x);
        if (!std::isnan(x) && nearest >= -32768 && nearest <= 32767) {
            Fail("RoundToInt16 refused a value that rounds into 16 bits", x);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    double x = 0;
    if (size >= sizeof x) {
        std::memcpy(&x, data, sizeof x);
    } else {
        // Short inputs give small numbers near the interesting edges.
        std::int64_t n = 0;
        std::memcpy(&n, data, size);
        x = static_cast<double>(n % 70000) / 2.0;
    }
    CheckText(x, ",");
    CheckText(x, ".");
    CheckRounding(x);
    return 0;
}
