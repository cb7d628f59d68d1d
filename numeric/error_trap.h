#pragma once

#include "numeric/errors.h"

namespace numeric {

// The error convention of the calculator routines: the body runs with the trap
// armed; any CalcError abandons its remaining steps. The epilogue runs on every
// path with the error number (None on the normal path) and performs the reset
// its routine wants; the failure is consumed and the caller sees a normal return.
template <class Body, class Epilogue>
void WithErrorTrap(Body&& body, Epilogue&& epilogue) {
    ErrorNumber number = ErrorNumber::None;
    try {
        body();
    } catch (const CalcError& error) {
        number = error.number();
    }
    epilogue(number);
}

// The commonest epilogue: any error leaves the empty result, whatever the body
// had written before the failing step.
template <class Result, class Body>
[[nodiscard]] Result EmptyOnError(Body&& body) {
    try {
        return body();
    } catch (const CalcError&) {
        return Result{};
    }
}

}  // namespace numeric
