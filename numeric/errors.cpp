#include "numeric/errors.h"

namespace numeric {

const char* CalcError::what() const noexcept {
    switch (number_) {
        case ErrorNumber::None:
            return "no error";
        case ErrorNumber::InvalidOperation:
            return "invalid operation";
        case ErrorNumber::Overflow:
            return "overflow";
        case ErrorNumber::DivisionByZero:
            return "division by zero";
        case ErrorNumber::TypeMismatch:
            return "type mismatch";
    }
    return "calculation error";
}

}  // namespace numeric
