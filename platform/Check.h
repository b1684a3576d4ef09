#pragma once
// The tier for programming errors: a call the code should never make (a frame stepped inside a
// frame, an object put under itself), as opposed to bad content, a failing disk or a collaborator
// that is missing (Component::Require). Debug builds stop at once with the message so the fault is
// found where it is made; release builds log it and the caller returns, so play goes on.
#include <string>

namespace Check {
// Logs "programming error: FILE:LINE: CONDITION does not hold: what (hint)" and, in debug builds,
// aborts.
void Fail(const char* file, int line, const char* condition, const std::string& what, const std::string& hint);
}  // namespace Check

// CHECK_OR_RETURN(cond, "what went wrong", "how to fix it"[, value to return]);
#define CHECK_OR_RETURN(cond, what, hint, ...)            \
  do {                                                    \
    if (!(cond)) {                                        \
      Check::Fail(__FILE__, __LINE__, #cond, what, hint); \
      return __VA_ARGS__;                                 \
    }                                                     \
  } while (0)
