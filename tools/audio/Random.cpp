/*
 * Supplies repeatable pseudo-random numbers, with each float helper consuming one step of the
 * shared state.
 */
#include "tools/audio/Random.h"

namespace synth {

// A zero state would stay zero through every shift and xor, so it is replaced.
Random::Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

std::uint64_t Random::seedFrom(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::uint32_t Random::next() {
  // xorshift64*: plenty for noise and humanising.
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<std::uint32_t>((state_ * 2685821657736338717ull) >> 32);
}

// Keeping 24 bits lets a float hold the integer exactly, so the result stays below 1.
float Random::uniform() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
float Random::bipolar() { return uniform() * 2.0f - 1.0f; }
float Random::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

}  // namespace synth
