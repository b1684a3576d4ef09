#pragma once
// A list of listeners. Design-time listeners are set up by scene builders; listeners added by code
// at run time live apart and RemoveAllListeners() clears only those.
#include <functional>
#include <vector>

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  void AddPersistentListener(Fn fn) { persistent_.push_back(std::move(fn)); }
  void AddListener(Fn fn) { runtime_.push_back(std::move(fn)); }
  void RemoveAllListeners() { runtime_.clear(); }
  void Invoke(Args... args) {
    // Copies: a listener may change the lists (load a scene, add listeners).
    auto p = persistent_;
    auto r = runtime_;
    for (auto& f : p) f(args...);
    for (auto& f : r) f(args...);
  }
  size_t Count() const { return persistent_.size() + runtime_.size(); }

 private:
  std::vector<Fn> persistent_, runtime_;
};
