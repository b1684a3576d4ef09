/*
 * Logs the broken condition first, so the message is handed over before a debug build aborts; with
 * NDEBUG control returns to the caller.
 */
#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

void Check::Fail(const char* file, int line, const char* condition, const std::string& what, const std::string& hint) {
  const std::string message = "programming error: " + std::string(file) + ":" + std::to_string(line) + ": " +
                              condition + " does not hold: " + what + " (" + hint + ")";
  Log::Error(message);
#ifndef NDEBUG
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
#endif
}
