#pragma once

#include <exception>

namespace numeric {

// Run-time error numbers of the calculator routines. A routine's error epilogue
// tells 13, 11 and everything else apart; it never needs more detail than that.
enum class ErrorNumber : int {
    None = 0,
    // An invalid floating-point operation: 0/0, a power of a negative number
    // with a fractional exponent, a result that is not a number.
    InvalidOperation = 5,
    // A number beyond the range of a double, or a whole number beyond the
    // 16-bit range that RoundToInt16 allows.
    Overflow = 6,
    // A non-zero value divided by zero.
    DivisionByZero = 11,
    // A text that is not a number where a number is needed.
    TypeMismatch = 13,
};

// Thrown by the conversions and the checked arithmetic; caught by WithErrorTrap
// or by a page that decides itself what a failure leaves on screen.
class CalcError : public std::exception {
  public:
    explicit CalcError(ErrorNumber number) : number_(number) {}
    [[nodiscard]] ErrorNumber number() const { return number_; }
    [[nodiscard]] const char* what() const noexcept override;

  private:
    ErrorNumber number_;
};

}  // namespace numeric
