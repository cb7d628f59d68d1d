#include "numeric/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "numeric/errors.h"

namespace numeric {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number as written, split into its parts: views into the text. The
// grammar checks are ours; std::from_chars only turns checked digits into the
// nearest double.
struct DecimalText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
    // The whole number as written, when std::from_chars reads it as it stands
    // (a point for the decimal separator and no "+" before the digits).
    std::string_view asWritten;
};

// Saturates far beyond any exponent a double can need.
constexpr long long kExponentCap = 1'000'000'000LL;

long long ExponentValue(const DecimalText& d) {
    long long e = 0;
    for (char c : d.exponentDigits) {
        e = std::min(kExponentCap, e * 10 + (c - '0'));
    }
    return d.exponentNegative ? -e : e;
}

// Writes a signed whole number; returns the end.
char* WriteInteger(char* out, long long value) {
    return std::to_chars(out, out + 24, value).ptr;
}

double ToDouble(const DecimalText& d) {
    const double zero = d.negative ? -0.0 : 0.0;
    // Decimal exponent of the first significant digit.
    long long leadingPosition = 0;
    std::size_t first = d.integerDigits.find_first_not_of('0');
    if (first != std::string_view::npos) {
        leadingPosition = static_cast<long long>(d.integerDigits.size() - first) - 1;
    } else {
        first = d.fractionDigits.find_first_not_of('0');
        if (first == std::string_view::npos) {
            return zero;
        }
        leadingPosition = -static_cast<long long>(first) - 1;
    }
    const long long magnitude = leadingPosition + ExponentValue(d);
    if (magnitude > 400) {
        throw CalcError(ErrorNumber::Overflow);
    }
    if (magnitude < -400) {
        return zero;
    }

    double value = 0.0;
    if (!d.asWritten.empty()) {
        const char* const last = d.asWritten.data() + d.asWritten.size();
        const auto [end, ec] = std::from_chars(d.asWritten.data(), last, value);
        if (ec == std::errc() && end == last && std::isfinite(value)) {
            return value;
        }
        // Out of range or unexpected: decide below on the rewritten text.
    }

    // sign, digits, point, digits, 'e', exponent: from_chars's own grammar.
    std::string longText;
    char shortText[128];
    const std::size_t digitCount = d.integerDigits.size() + d.fractionDigits.size();
    char* out = shortText;
    if (digitCount + 32 > sizeof shortText) {
        longText.resize(digitCount + 32);
        out = longText.data();
    }
    char* const begin = out;
    if (d.negative) {
        *out++ = '-';
    }
    if (d.integerDigits.empty()) {
        *out++ = '0';
    }
    out = std::copy(d.integerDigits.begin(), d.integerDigits.end(), out);
    if (!d.fractionDigits.empty()) {
        *out++ = '.';
        out = std::copy(d.fractionDigits.begin(), d.fractionDigits.end(), out);
    }
    if (!d.exponentDigits.empty()) {
        *out++ = 'e';
        out = WriteInteger(out, ExponentValue(d));
    }

    const auto [end, ec] = std::from_chars(begin, out, value);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            throw CalcError(ErrorNumber::Overflow);
        }
        return zero;  // below the smallest subnormal: the nearest double is zero
    }
    if (ec != std::errc() || end != out || !std::isfinite(value)) {
        throw CalcError(ErrorNumber::Overflow);
    }
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The digits of s from `at` on.
std::string_view DigitsAt(std::string_view s, std::size_t at) {
    std::size_t end = at;
    while (end < s.size() && IsDigit(s[end])) {
        ++end;
    }
    return s.substr(at, end - at);
}

// A sign, digits, and at most one `point` with the digits after it; returns
// where the reading stopped.
std::size_t ReadMantissa(std::string_view s, std::string_view point, DecimalText& d) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }
    d.integerDigits = DigitsAt(s, i);
    i += d.integerDigits.size();
    if (s.substr(i, point.size()) == point) {
        d.fractionDigits = DigitsAt(s, i + point.size());
        i += point.size() + d.fractionDigits.size();
    }
    return i;
}

// "E" or "e", an optional sign and digits, from i on; returns where they end,
// or i itself when no digits follow.
std::size_t ReadExponent(std::string_view s, std::size_t i, DecimalText& d) {
    if (i >= s.size() || (s[i] != 'e' && s[i] != 'E')) {
        return i;
    }
    std::size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
        negative = s[j] == '-';
        ++j;
    }
    const std::string_view digits = DigitsAt(s, j);
    if (digits.empty()) {
        return i;
    }
    d.exponentNegative = negative;
    d.exponentDigits = digits;
    return j + digits.size();
}

}  // namespace

double NumFromText(std::string_view text, std::string_view separator) {
    if (separator.empty()) {
        separator = ".";
    }
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    const std::string_view s = text.substr(begin, end - begin);

    DecimalText d;
    std::size_t i = ReadMantissa(s, separator, d);
    if (d.integerDigits.empty() && d.fractionDigits.empty()) {
        throw CalcError(ErrorNumber::TypeMismatch);
    }
    i = ReadExponent(s, i, d);
    if (i != s.size()) {
        throw CalcError(ErrorNumber::TypeMismatch);  // letters, a second separator, a bare "e"
    }
    if (s.front() != '+') {
        d.asWritten = s;  // from_chars stops early on a "," and the slow path takes over
    }
    return ToDouble(d);
}

double ValFromText(std::string_view text) {
    // Blanks count nowhere, not even between digits; copy only when there are any.
    std::string squeezed;
    std::string_view s = text;
    if (std::any_of(text.begin(), text.end(), [](char c) { return IsBlank(c) || c == '\n'; })) {
        squeezed.reserve(text.size());
        for (char c : text) {
            if (c != ' ' && c != '\t' && c != '\n') {
                squeezed += c;
            }
        }
        s = squeezed;
    }

    DecimalText d;
    std::size_t i = ReadMantissa(s, ".", d);
    if (d.integerDigits.empty() && d.fractionDigits.empty()) {
        return 0.0;
    }
    // An exponent counts only when digits follow its letter and sign.
    i = ReadExponent(s, i, d);
    if (s.front() != '+') {
        d.asWritten = s.substr(0, i);
    }
    return ToDouble(d);
}

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) {
        throw CalcError(ErrorNumber::Overflow);
    }
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1.0;
    }
    // The range test is on the rounded value, before any cast.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        throw CalcError(ErrorNumber::Overflow);
    }
    return static_cast<std::int16_t>(rounded);
}

std::int16_t RoundToInt16(std::string_view text, std::string_view separator) {
    return RoundToInt16(NumFromText(text, separator));
}

double FixToInt(double value) {
    return std::trunc(value);
}

std::string TextFromInt(std::int16_t value) {
    char buffer[8];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string TextFromNum(double value, std::string_view separator) {
    if (value == 0.0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    // 15 significant digits, correctly rounded: [-]d.dddddddddddddde±x
    char sci[40];
    const char* const sciEnd =
        std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14).ptr;
    const bool negative = sci[0] == '-';
    const char* const e = std::find(static_cast<const char*>(sci), sciEnd, 'e');
    char digits[16];
    int count = 0;
    for (const char* p = sci + (negative ? 1 : 0); p < e; ++p) {
        if (IsDigit(*p)) {
            digits[count++] = *p;
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), sciEnd, exponent);

    std::string out;
    out.reserve(24 + 2 * separator.size());
    if (negative) {
        out += '-';
    }
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const int integerCount = exponent + 1;
            out.append(digits, static_cast<std::size_t>(std::min(count, integerCount)));
            if (count <= integerCount) {
                out.append(static_cast<std::size_t>(integerCount - count), '0');
            } else {
                out += separator;
                out.append(digits + integerCount, static_cast<std::size_t>(count - integerCount));
            }
        } else {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(digits, static_cast<std::size_t>(count));
        }
        return out;
    }
    out += digits[0];
    if (count > 1) {
        out += separator;
        out.append(digits + 1, static_cast<std::size_t>(count - 1));
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    char expText[8];
    out.append(expText, std::to_chars(expText, expText + sizeof expText, magnitude).ptr);
    return out;
}

}  // namespace numeric
