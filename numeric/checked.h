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

// A double whose every operation is checked as above, so a formula reads as the
// formula: `9.0044 * b + 0.0511 * Pow(b, 2) - 8.0607`. Each operator checks its
// own step, so an error is raised at the same step as with the calls above,
// evaluated left to right as written.
class Checked {
  public:
    // Implicit, so that a plain number enters a formula as it is written.
    constexpr Checked(double value) : value_(value) {}

    [[nodiscard]] constexpr double value() const { return value_; }
    constexpr explicit operator double() const { return value_; }

    friend Checked operator+(Checked a, Checked b) { return numeric::Add(a.value_, b.value_); }
    friend Checked operator-(Checked a, Checked b) { return numeric::Sub(a.value_, b.value_); }
    friend Checked operator*(Checked a, Checked b) { return numeric::Mul(a.value_, b.value_); }
    friend Checked operator/(Checked a, Checked b) { return numeric::Div(a.value_, b.value_); }
    friend Checked Pow(Checked base, double exponent) {
        return numeric::Pow(base.value_, exponent);
    }

  private:
    double value_;
};

}  // namespace numeric
