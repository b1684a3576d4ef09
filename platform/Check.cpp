/*
 * Logs a programming error; debug builds also print it and abort, while with NDEBUG the caller
 * carries on.
 */
#include "platform/Check.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"

void Check::Fail(const std::string& what, const std::string& hint) {
  Log::Error("programming error: " + what + " (" + hint + ")");
#ifndef NDEBUG
  std::fprintf(stderr, "programming error: %s (%s)\n", what.c_str(), hint.c_str());
  std::abort();
#endif
}
