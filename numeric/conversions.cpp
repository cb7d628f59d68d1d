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

// A decimal number as written, split into its parts. The grammar checks are
// ours; std::from_chars only turns checked digits into the nearest double.
struct DecimalText {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool exponentNegative = false;
    std::string exponentDigits;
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

double ToDouble(const DecimalText& d) {
    const double zero = d.negative ? -0.0 : 0.0;
    std::string digits = d.integerDigits + d.fractionDigits;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return zero;
    }
    // Decimal exponent of the first significant digit.
    const long long leadingPosition =
        static_cast<long long>(d.integerDigits.size()) - 1 - static_cast<long long>(first);
    const long long magnitude = leadingPosition + ExponentValue(d);
    if (magnitude > 400) {
        throw CalcError(ErrorNumber::Overflow);
    }
    if (magnitude < -400) {
        return zero;
    }
    // Rewrite as d.ddd...e<magnitude>, which from_chars reads in its own grammar.
    digits.erase(0, first);
    std::string normalized;
    normalized.reserve(digits.size() + 16);
    if (d.negative) {
        normalized += '-';
    }
    normalized += digits[0];
    if (digits.size() > 1) {
        normalized += '.';
        normalized.append(digits, 1, std::string::npos);
    }
    normalized += 'e';
    normalized += std::to_string(magnitude);

    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            throw CalcError(ErrorNumber::Overflow);
        }
        return zero;  // below the smallest subnormal: the nearest double is zero
    }
    if (ec != std::errc() || end != normalized.data() + normalized.size() ||
        !std::isfinite(value)) {
        throw CalcError(ErrorNumber::Overflow);
    }
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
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
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }
    bool seenSeparator = false;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            (seenSeparator ? d.fractionDigits : d.integerDigits) += s[i];
            ++i;
        } else if (!seenSeparator && s.substr(i, separator.size()) == separator) {
            seenSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (d.integerDigits.empty() && d.fractionDigits.empty()) {
        throw CalcError(ErrorNumber::TypeMismatch);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            d.exponentNegative = s[i] == '-';
            ++i;
        }
        while (i < s.size() && IsDigit(s[i])) {
            d.exponentDigits += s[i];
            ++i;
        }
        if (d.exponentDigits.empty()) {
            throw CalcError(ErrorNumber::TypeMismatch);
        }
    }
    if (i != s.size()) {
        throw CalcError(ErrorNumber::TypeMismatch);
    }
    return ToDouble(d);
}

double ValFromText(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            s += c;
        }
    }

    DecimalText d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        d.negative = s[i] == '-';
        ++i;
    }
    bool seenPoint = false;
    while (i < s.size()) {
        if (IsDigit(s[i])) {
            (seenPoint ? d.fractionDigits : d.integerDigits) += s[i];
            ++i;
        } else if (!seenPoint && s[i] == '.') {
            seenPoint = true;
            ++i;
        } else {
            break;
        }
    }
    if (d.integerDigits.empty() && d.fractionDigits.empty()) {
        return 0.0;
    }
    // An exponent counts only when digits follow its letter and sign.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negative = s[j] == '-';
            ++j;
        }
        std::string digits;
        while (j < s.size() && IsDigit(s[j])) {
            digits += s[j];
            ++j;
        }
        if (!digits.empty()) {
            d.exponentNegative = negative;
            d.exponentDigits = std::move(digits);
        }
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
    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    char buffer[40];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string_view sci(buffer, end - buffer);
    const bool negative = sci.front() == '-';
    const auto ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0),
                    expText.data() + expText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out;
    if (negative) {
        out += '-';
    }
    if (exponent >= -4 && exponent <= 14) {
        if (exponent >= 0) {
            const auto integerCount = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerCount) {
                out += digits;
                out.append(integerCount - digits.size(), '0');
            } else {
                out.append(digits, 0, integerCount);
                out += separator;
                out.append(digits, integerCount, std::string::npos);
            }
        } else {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += separator;
        out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
    return out;
}

}  // namespace numeric
