#pragma once

namespace numeric {

// Double-precision arithmetic that fails the way the calculator routines expect
// instead of producing infinities or NaNs. Operands are finite: every number
// comes from a conversion that refuses anything beyond the range of a double.
//   a result beyond the range of a double   -> Overflow (6)
//   a non-zero value divided by zero        -> DivisionByZero (11)
//   0/0, NaN, negative base with a fractional exponent -> InvalidOperation
[[nodiscard]] double Add(double a, double b);
[[nodiscard]] double Sub(double a, double b);
[[nodiscard]] double Mul(double a, double b);
[[nodiscard]] double Div(double a, double b);
[[nodiscard]] double Pow(double base, double exponent);

}  // namespace numeric
