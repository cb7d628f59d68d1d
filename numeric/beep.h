#pragma once

#include <functional>

namespace numeric {

// Where a routine's beep goes. The window passes the platform's beep; tests
// pass a counter.
using BeepSink = std::function<void()>;

}  // namespace numeric
