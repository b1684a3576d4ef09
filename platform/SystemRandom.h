#pragma once
// Uniform numbers from a seeded generator; strong bytes from the operating system.
#include <random>

#include "platform/Services.h"

class SystemRandom : public IRandom {
 public:
  SystemRandom();                        // seeded from the OS
  explicit SystemRandom(uint32_t seed);  // repeatable runs
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  void StrongBytes(uint8_t* out, size_t n) override;
  // Tests want repeatable worlds: the strong bytes then come from the seeded generator as well.
  void SetRepeatableStrongBytes(bool on) { repeatableStrong_ = on; }

 private:
  std::mt19937 gen_;
  bool repeatableStrong_ = false;
};
