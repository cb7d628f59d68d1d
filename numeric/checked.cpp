#include "numeric/checked.h"

#include <cmath>

#include "numeric/errors.h"

namespace numeric {
namespace {

double Finite(double result) {
    if (std::isnan(result)) {
        throw CalcError(ErrorNumber::InvalidOperation);
    }
    if (std::isinf(result)) {
        throw CalcError(ErrorNumber::Overflow);
    }
    return result;
}

}  // namespace

double Add(double a, double b) {
    return Finite(Finite(a) + Finite(b));
}
double Sub(double a, double b) {
    return Finite(Finite(a) - Finite(b));
}
double Mul(double a, double b) {
    return Finite(Finite(a) * Finite(b));
}

double Div(double a, double b) {
    Finite(a);
    Finite(b);
    if (b == 0.0) {
        throw CalcError(a == 0.0 ? ErrorNumber::InvalidOperation : ErrorNumber::DivisionByZero);
    }
    return Finite(a / b);
}

double Pow(double base, double exponent) {
    Finite(base);
    Finite(exponent);
    if (base < 0.0 && std::trunc(exponent) != exponent) {
        throw CalcError(ErrorNumber::InvalidOperation);
    }
    return Finite(std::pow(base, exponent));
}

}  // namespace numeric
