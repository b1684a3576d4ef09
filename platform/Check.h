#pragma once
// The tier for programming errors (a call the code should never make, as opposed to bad content or
// a failing disk): debug builds stop at once with the message so the fault is found where it is
// made; release builds log the message with its hint and the caller returns, so play goes on.
#include <string>

namespace Check {
// Logs "programming error: what (hint)" and, in debug builds, aborts.
void Fail(const std::string& what, const std::string& hint);
}  // namespace Check

// CHECK_OR_RETURN(cond, "what went wrong", "how to fix it"[, value to return]);
#define CHECK_OR_RETURN(cond, what, hint, ...) \
  do {                                         \
    if (!(cond)) {                             \
      Check::Fail(what, hint);                 \
      return __VA_ARGS__;                      \
    }                                          \
  } while (0)
