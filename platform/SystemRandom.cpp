#include "platform/SystemRandom.h"

#include <unistd.h>

#include <algorithm>

#include "platform/Log.h"

SystemRandom::SystemRandom() : gen_(std::random_device{}()) {}
SystemRandom::SystemRandom(uint32_t seed) : gen_(seed) {}

int SystemRandom::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float SystemRandom::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(gen_);
}

void SystemRandom::StrongBytes(uint8_t* out, size_t n) {
  if (repeatableStrong_) {
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(gen_() >> 24);
    return;
  }
  // getentropy: the kernel's getrandom on Linux, the browser's crypto.getRandomValues under
  // WebAssembly; at most 256 bytes a call.
  size_t got = 0;
  while (got < n) {
    const size_t chunk = std::min<size_t>(256, n - got);
    if (getentropy(out + got, chunk) != 0) {
      // The kernel always has entropy once booted; fall back to the device rather than fail.
      Log::Error("getentropy failed; using std::random_device");
      std::random_device rd;
      for (; got < n; ++got) out[got] = static_cast<uint8_t>(rd());
      return;
    }
    got += chunk;
  }
}
