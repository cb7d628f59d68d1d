#include "numeric/checked.h"

#include <cmath>

#include "numeric/errors.h"

namespace numeric {
namespace {

double Checked(double result) {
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
    return Checked(Checked(a) + Checked(b));
}
double Sub(double a, double b) {
    return Checked(Checked(a) - Checked(b));
}
double Mul(double a, double b) {
    return Checked(Checked(a) * Checked(b));
}

double Div(double a, double b) {
    Checked(a);
    Checked(b);
    if (b == 0.0) {
        throw CalcError(a == 0.0 ? ErrorNumber::InvalidOperation : ErrorNumber::DivisionByZero);
    }
    return Checked(a / b);
}

double Pow(double base, double exponent) {
    Checked(base);
    Checked(exponent);
    if (base < 0.0 && std::trunc(exponent) != exponent) {
        throw CalcError(ErrorNumber::InvalidOperation);
    }
    return Checked(std::pow(base, exponent));
}

}  // namespace numeric
