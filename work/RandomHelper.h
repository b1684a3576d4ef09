#pragma once
// Draws items from a weighted list. Every item scores its weight + 1 plus one fresh uniform number
// from a range shared by the whole list (0 .. total of weight + 1, exclusive); the highest scores
// win and an equal score goes to the earlier item. This is not a proportional draw on purpose: the
// guest mix of every chapter was tuned with it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace RandomTool {

// The generator of one draw: SplitMix64, eight bytes of state seeded from the draw's 4 strong bytes.
// A draw needs only as many numbers as it has items (at most eight), so a generator that is cheap
// to seed matters more than a long period; std::mt19937 filled 624 words first, three quarters of
// a guest's spawn.
class SplitMix64 {
 public:
  using result_type = uint64_t;
  explicit SplitMix64(uint32_t seed) : state_(seed) {}
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT64_MAX; }
  result_type operator()() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state_;
};

// Base record of everything that can be drawn.
class RandomObject {
 public:
  int32_t Weight = 0;  // larger is likelier; 0 can still be drawn
  int32_t Value = 0;   // the payload (for guests: the guest type)
  RandomObject() = default;
  RandomObject(int32_t weight, int32_t value) : Weight(weight), Value(value) {}
  virtual ~RandomObject() = default;
  // Position of the item in the list of its last draw; 0 until drawn from.
  int32_t Index() const { return Index_; }
  void SetIndex(int32_t _Value) { Index_ = _Value; }

 private:
  int32_t Index_ = 0;
};

class RandomHelper {
 public:
  // 4 strong random bytes read as a little-endian two's-complement integer (may be negative).
  static int32_t GetRandomSeed();

  // The count items drawn, in draw order, each at most once. A count of 0 or less, or one that
  // covers the whole list, gives the list itself back untouched; an absent list gives nothing.
  template <class E>
  using List = std::shared_ptr<std::vector<std::shared_ptr<E>>>;

  template <class E>
  static List<E> GetRandomList(const List<E>& list, int count) {
    static_assert(std::is_base_of_v<RandomObject, E>, "only RandomObject items can be drawn");
    if (!list) return nullptr;
    if (count <= 0 || count >= static_cast<int>(list->size())) return list;
    int32_t total = 0;
    for (size_t i = 0; i < list->size(); ++i) {
      (*list)[i]->SetIndex(static_cast<int32_t>(i));
      total = Add((*list)[i]->Weight, 1, total);
    }
    SplitMix64 gen(static_cast<uint32_t>(GetRandomSeed()));
    std::vector<std::pair<int64_t, size_t>> scored;
    scored.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
      int32_t r = total > 0 ? std::uniform_int_distribution<int32_t>(0, total - 1)(gen) : 0;
      scored.push_back({static_cast<int64_t>((*list)[i]->Weight) + 1 + r, i});
    }
    // Stable: an equal score keeps the earlier item first.
    std::stable_sort(scored.begin(), scored.end(), [](auto& a, auto& b) { return a.first > b.first; });
    auto out = std::make_shared<std::vector<std::shared_ptr<E>>>();
    for (int i = 0; i < count; ++i) out->push_back((*list)[scored[i].second]);
    return out;
  }

 private:
  // 32-bit signed addition that wraps like the platform's integers instead of overflowing.
  static int32_t Add(int32_t a, int32_t b, int32_t total) {
    return static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
};

}  // namespace RandomTool
