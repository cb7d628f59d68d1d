#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numeric {

// Conversions between the texts of the boxes and labels (UTF-8) and numbers.
// `separator` is the user's decimal separator, passed at every call: the caller
// reads it from the regional settings each time, nothing here caches it.
//
// The routines read a box's text again wherever the page's steps do (the yield
// reads both boxes twice, the correction reads the strength twice, the
// refractometer reads its Brix caption for every term). That is on purpose:
// every number travels as text, and a second reading is the step as given, not
// a slip to be cached away.

// Strict, locale-aware: blanks around the number, an optional sign, digits with
// at most one `separator` among them, an optional exponent (E or e, sign,
// digits). Throws CalcError: TypeMismatch (13) for anything else, Overflow (6)
// for a number beyond the range of a double. A number too small for a double
// reads as zero. The grammar is checked here; std::from_chars turns the digits
// into the nearest double, except for a short number without an exponent, which
// is exact by a shortcut (see conversions.cpp).
[[nodiscard]] double NumFromText(std::string_view text, std::string_view separator);

// Lenient, locale-independent: drops every blank, tab and line feed, then reads
// the longest leading number (sign, digits, at most one ".", exponent); reads 0
// when no digit comes first. Throws only Overflow (6), for a number beyond the
// range of a double.
[[nodiscard]] double ValFromText(std::string_view text);

// Rounds half to even (std::nearbyint in the default rounding mode), as the
// 16-bit fields need, and throws Overflow (6) when the rounded value lies
// outside -32768..32767 (NaN counts as outside).
[[nodiscard]] std::int16_t RoundToInt16(double value);
// NumFromText first, with its failures, then rounds as above.
[[nodiscard]] std::int16_t RoundToInt16(std::string_view text, std::string_view separator);

// Drops the fractional part, toward zero; the result stays a double.
[[nodiscard]] double FixToInt(double value);

// Plain decimal digits with a leading "-" for a negative value.
[[nodiscard]] std::string TextFromInt(std::int16_t value);

// The general number format: std::to_chars with 15 significant digits, the
// separator and "E" written in: plain notation for decimal exponents -4..14,
// otherwise 1E+15 / 1,5E-05 form; no grouping; a negative zero is written 0.
[[nodiscard]] std::string TextFromNum(double value, std::string_view separator);

// A number rounded to `decimals` places and written with all of them (44,0),
// with the separator; no grouping, and no sign on a zero.
[[nodiscard]] std::string TextWithDecimals(double value, int decimals, std::string_view separator);

namespace detail {

// NumFromText without its shortcut for short numbers: the general reading
// alone, which the fuzz target holds the shortcut against.
[[nodiscard]] double NumFromTextWithoutShortcut(std::string_view text, std::string_view separator);

}  // namespace detail

}  // namespace numeric
