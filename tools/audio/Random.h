#pragma once
#include <cstdint>
#include <string_view>

namespace synth {

// Deterministic generator so every build renders the same bytes.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  static std::uint64_t seedFrom(std::string_view text);

  std::uint32_t next();
  float uniform();                  // [0, 1)
  float bipolar();                  // [-1, 1)
  float range(float lo, float hi);  // [lo, hi)

 private:
  std::uint64_t state_;
};

}  // namespace synth
