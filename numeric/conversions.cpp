#include "numeric/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "numeric/errors.h"

namespace numeric {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Far beyond any exponent a double can need, and far from overflowing.
constexpr long long kExponentCap = 1'000'000'000LL;

// The power of ten of the first significant digit of a plain number that is not
// zero ("-0012.5e-3"); only a range error needs it.
[[gnu::cold, gnu::noinline]] long long DecimalMagnitude(const char* first, const char* last) {
    if (*first == '-') {
        ++first;
    }
    const char* const exponent =
        std::find_if(first, last, [](char c) { return c == 'e' || c == 'E'; });
    const char* const point = std::find(first, exponent, '.');
    const char* const digit =
        std::find_if(first, exponent, [](char c) { return c >= '1' && c <= '9'; });
    long long magnitude = digit < point ? point - digit - 1 : point - digit;
    if (exponent != last) {
        const bool negative = exponent[1] == '-';
        const bool signed_ = exponent[1] == '-' || exponent[1] == '+';
        long long value = 0;
        for (const char* p = exponent + (signed_ ? 2 : 1); p < last; ++p) {
            value = std::min(kExponentCap, value * 10 + (*p - '0'));
        }
        magnitude += negative ? -value : value;
    }
    return magnitude;
}

// The reading below reports its failures as an error number and only the two
// public functions throw: with no throw in them, the helpers inline into one
// tight function (each box edit reads several numbers).

// The separator at p: one byte compared directly, as nearly every locale's is.
[[gnu::always_inline]] inline bool PointAt(const char* p, const char* end, std::string_view point) {
    if (point.size() == 1) {
        return p < end && *p == point[0];
    }
    return static_cast<std::size_t>(end - p) >= point.size() &&
           std::equal(point.begin(), point.end(), p);
}

// The start of a number of our grammar, or nullptr: from_chars refuses a "+"
// (so it is passed over) and reads "inf" and "nan" (so a digit or the
// separator must follow the sign).
[[gnu::always_inline]] inline const char* NumberStart(const char* p, const char* end,
                                                      std::string_view point) {
    if (p < end && *p == '+') {
        ++p;
        if (p < end && *p == '-') {
            return nullptr;
        }
    }
    const char* const first = p < end && *p == '-' ? p + 1 : p;
    if (first < end && (IsDigit(*first) || PointAt(first, end, point))) {
        return p;
    }
    return nullptr;
}

// std::from_chars on a number with "." for its point, from `first` to where the
// digits, the point and a complete exponent end; `whole` asks that this be
// `last`. A number below the smallest double reads as zero, as the nearest
// double to it is.
[[gnu::always_inline]] inline ErrorNumber ReadPlain(const char* first, const char* last, bool whole,
                                                    double& value) {
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::invalid_argument || (whole && end != last)) [[unlikely]] {
        return ErrorNumber::TypeMismatch;
    }
    if (ec == std::errc::result_out_of_range) [[unlikely]] {
        if (DecimalMagnitude(first, end) >= 0) {
            return ErrorNumber::Overflow;
        }
        value = *first == '-' ? -0.0 : 0.0;
    } else if (!std::isfinite(value)) [[unlikely]] {
        // g++ 12 gives infinity without an error for a number that rounds past
        // the largest double.
        return ErrorNumber::Overflow;
    }
    return ErrorNumber::None;
}

// Box texts are short; a longer one (a pasted text) is copied to the heap.
constexpr std::size_t kShortText = 64;

// All of [p, end) as a number whose separator is not ".": the separator is
// written as "." in a copy, where from_chars stops at a second one; a "." of the
// text is no part of such a number.
[[gnu::noinline]] ErrorNumber ReadLongWithSeparator(const char* p, const char* end,
                                                    std::string_view point, double& value) {
    std::string copy;
    copy.reserve(static_cast<std::size_t>(end - p));
    while (p < end) {
        if (*p == '.') {
            return ErrorNumber::TypeMismatch;
        }
        if (PointAt(p, end, point)) {
            copy += '.';
            p += point.size();
        } else {
            copy += *p++;
        }
    }
    return ReadPlain(copy.data(), copy.data() + copy.size(), true, value);
}

[[gnu::always_inline]] inline ErrorNumber ReadWithSeparator(const char* p, const char* end,
                                                            std::string_view point, double& value) {
    const auto size = static_cast<std::size_t>(end - p);
    if (point.size() != 1 || size > kShortText) [[unlikely]] {
        return ReadLongWithSeparator(p, end, point, value);
    }
    char copy[kShortText];
    const char separator = point[0];
    for (std::size_t i = 0; i < size; ++i) {
        if (p[i] == '.') {
            return ErrorNumber::TypeMismatch;
        }
        copy[i] = p[i] == separator ? '.' : p[i];
    }
    return ReadPlain(copy, copy + size, true, value);
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen{
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// The shortcut for what people type into a box: a sign, at most 15 significant
// digits and a separator, no exponent. Such digits make a whole number a
// double holds exactly, and so is every power of ten up to 1e22, so one
// division of the two is correctly rounded: the nearest double, as
// std::from_chars gives it (which takes the same shortcut itself, Clinger's
// fast path, once the text is in its grammar). False leaves the text to the
// general reading, which decides everything else.
[[gnu::always_inline]] inline bool ReadShortNumber(const char* p, const char* end,
                                                   std::string_view point, double& value) {
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool anyDigit = false;
    bool inFraction = false;
    for (; p < end; ++p) {
        if (IsDigit(*p)) {
            anyDigit = true;
            decimals += inFraction ? 1 : 0;
            if (digits == 0 && *p == '0') {
                continue;  // a leading zero is no significant digit
            }
            if (++significant > 15) {
                return false;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        } else if (!inFraction && PointAt(p, end, point)) {
            inFraction = true;
            p += point.size() - 1;
        } else {
            return false;
        }
    }
    if (!anyDigit || decimals >= static_cast<int>(kExactPowersOfTen.size())) {
        return false;
    }
    const double magnitude =
        static_cast<double>(digits) / kExactPowersOfTen[static_cast<std::size_t>(decimals)];
    value = negative ? -magnitude : magnitude;
    return true;
}

ErrorNumber ReadStrict(std::string_view text, std::string_view separator, double& value,
                       bool shortcut) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && IsBlank(*begin)) {
        ++begin;
    }
    while (end > begin && IsBlank(end[-1])) {
        --end;
    }
    if (shortcut && ReadShortNumber(begin, end, separator, value)) {
        return ErrorNumber::None;
    }
    // Anything else is no number: no digit, letters after the number, a second
    // separator, a bare "e", a point that is not the separator.
    const char* const start = NumberStart(begin, end, separator);
    if (start == nullptr) [[unlikely]] {
        return ErrorNumber::TypeMismatch;
    }
    if (separator.size() == 1 && separator[0] == '.') {
        return ReadPlain(start, end, true, value);
    }
    return ReadWithSeparator(start, end, separator, value);
}

double Strict(std::string_view text, std::string_view separator, bool shortcut) {
    double value = 0.0;
    const ErrorNumber error =
        ReadStrict(text, separator.empty() ? "." : separator, value, shortcut);
    if (error != ErrorNumber::None) [[unlikely]] {
        throw CalcError(error);
    }
    return value;
}

}  // namespace

double NumFromText(std::string_view text, std::string_view separator) {
    return Strict(text, separator, true);
}

double detail::NumFromTextWithoutShortcut(std::string_view text, std::string_view separator) {
    return Strict(text, separator, false);
}

double ValFromText(std::string_view text) {
    // Blanks count nowhere, not even between digits; copy only when there are any.
    const auto blank = [](char c) { return IsBlank(c) || c == '\n'; };
    std::string squeezed;
    if (std::any_of(text.begin(), text.end(), blank)) {
        squeezed = text;
        squeezed.erase(std::remove_if(squeezed.begin(), squeezed.end(), blank), squeezed.end());
        text = squeezed;
    }
    const char* const end = text.data() + text.size();
    const char* const start = NumberStart(text.data(), end, ".");
    double value = 0.0;
    // The longest number at the start; none reads as 0.
    if (start != nullptr && ReadPlain(start, end, false, value) == ErrorNumber::Overflow) {
        throw CalcError(ErrorNumber::Overflow);
    }
    return value;
}

std::int16_t RoundToInt16(double value) {
    // The default rounding mode sends a tie to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The range test is on the rounded value, before any cast; NaN fails it.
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
    return {buffer, end};
}

std::string TextFromNum(double value, std::string_view separator) {
    if (value == 0.0) {
        return "0";  // also for a negative zero
    }
    // %.15g: plain for decimal exponents -4..14, else d.ddde+XX with at least
    // two exponent digits; trailing zeros dropped.
    char buffer[32];
    char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    char* point = end;
    for (char* c = buffer; c < end; ++c) {
        if (*c == '.') {
            point = c;
        } else if (*c == 'e') {
            *c = 'E';
        }
    }
    if (point == end) {
        return {buffer, end};
    }
    if (separator.size() == 1) {
        *point = separator[0];
        return {buffer, end};
    }
    std::string text(buffer, point);
    text.append(separator);
    text.append(point + 1, end);
    return text;
}

std::string TextWithDecimals(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value)) {
        return TextFromNum(value, separator);
    }
    char buffer[400];  // room for the largest double in plain digits
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::fixed, std::clamp(decimals, 0, 17));
    if (ec != std::errc()) {
        return TextFromNum(value, separator);
    }
    const char* begin = buffer;
    // "-0,0" for a small negative value: no sign on a zero.
    if (*begin == '-' && std::all_of(begin + 1, static_cast<const char*>(end),
                                     [](char c) { return c == '0' || c == '.'; })) {
        ++begin;
    }
    std::string text;
    for (const char* c = begin; c < end; ++c) {
        if (*c == '.') {
            text.append(separator);
        } else {
            text += *c;
        }
    }
    return text;
}

}  // namespace numeric
