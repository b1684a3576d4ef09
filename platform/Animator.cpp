#include "platform/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/JsonRead.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

const AnimationSet::State* AnimationSet::FindState(const std::string& name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

namespace {
// Sprite paths of a state's frames; false (logged) when the list holds anything but paths.
bool ReadFrames(const Json& state, const JsonRead& r, std::optional<std::vector<std::shared_ptr<Sprite>>>& out) {
  const Json* frames = nullptr;
  if (!r.Array(state, "frames", frames)) return false;
  if (!frames) return true;
  std::vector<std::shared_ptr<Sprite>> sprites;
  auto& res = Runtime::Current()->resources();
  for (const Json& f : *frames) {
    if (!f.is_string()) return r.Fail("frames", "an array of picture paths");
    auto sprite = res.LoadSprite(f.get<std::string>());
    if (!sprite) Log::Error("找不到圖片：" + f.get<std::string>() + " (" + r.file() + ")");
    sprites.push_back(sprite);
  }
  out = std::move(sprites);
  return true;
}

// Adds a state, or changes the inherited state of the same name; a state with a bad value is left out.
void ReadState(AnimationSet& set, const Json& sj, const JsonRead& r) {
  if (!r.Object(sj)) return;
  std::string name;
  if (!r.Get(sj, "name", name)) return;
  AnimationSet::State* existing = nullptr;
  for (auto& s : set.states)
    if (s.name == name) existing = &s;
  AnimationSet::State st = existing ? *existing : AnimationSet::State{};
  st.name = name;
  std::optional<std::vector<std::shared_ptr<Sprite>>> frames;
  if (!(r.Get(sj, "fps", st.fps) && r.Get(sj, "loop", st.loop) && r.Get(sj, "next", st.next) &&
        ReadFrames(sj, r, frames)))
    return;
  // Frames are counted from the state's time: a rate of zero or below has no frame to show.
  if (!(st.fps > 0) || !std::isfinite(st.fps)) {
    r.Fail("fps", "a number above 0");
    return;
  }
  if (frames) st.frames = std::move(*frames);
  if (existing)
    *existing = std::move(st);
  else
    set.states.push_back(std::move(st));
}

void ReadTransition(AnimationSet& set, const Json& tj, const JsonRead& r) {
  if (!r.Object(tj)) return;
  AnimationSet::Transition t;
  t.from = "*";
  if (!(r.Get(tj, "from", t.from) && r.Get(tj, "to", t.to) && r.Get(tj, "trigger", t.trigger) &&
        r.Get(tj, "bool", t.boolName) && r.Get(tj, "value", t.value)))
    return;
  set.transitions.push_back(std::move(t));
}

// chain: the sets that stand on this one, nearest last. A set that comes round again is a cycle:
// every set on it is refused, since none of them has a base to stand on.
std::shared_ptr<AnimationSet> LoadChain(const std::string& path, std::vector<std::string>& chain, bool& cycle) {
  if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
    std::string loop;
    for (auto& p : chain) loop += p + " -> ";
    Log::Error("animation sets override each other, refused: " + loop + path);
    cycle = true;
    return nullptr;
  }
  auto j = Runtime::Current()->resources().LoadJson(path);
  if (!j || !j->is_object()) {
    Log::Error("animation set missing or not an object: " + path);
    return nullptr;
  }
  JsonRead r(path);
  auto set = std::make_shared<AnimationSet>();
  set->path = path;
  set->basePath = path;
  if (!r.Get(*j, "overrides", set->base)) set->base.clear();
  if (!set->base.empty()) {
    chain.push_back(path);
    auto base = LoadChain(set->base, chain, cycle);
    chain.pop_back();
    if (cycle) return nullptr;
    if (base) {
      set->states = base->states;
      set->transitions = base->transitions;
      set->defaultState = base->defaultState;
      set->basePath = base->basePath;
    }
  }
  r.Get(*j, "default", set->defaultState);
  const Json* states = nullptr;
  r.Array(*j, "states", states);
  for (size_t i = 0; states && i < states->size(); ++i)
    ReadState(*set, (*states)[i], r.At("states[" + std::to_string(i) + "]"));
  const Json* transitions = nullptr;
  r.Array(*j, "transitions", transitions);
  for (size_t i = 0; transitions && i < transitions->size(); ++i)
    ReadTransition(*set, (*transitions)[i], r.At("transitions[" + std::to_string(i) + "]"));
  if (set->defaultState.empty() && !set->states.empty()) set->defaultState = set->states[0].name;
  return set;
}
}  // namespace

std::shared_ptr<AnimationSet> AnimationSet::Load(const std::string& path) {
  std::vector<std::string> chain;
  bool cycle = false;
  return LoadChain(path, chain, cycle);
}

void Animator::SetController(std::shared_ptr<AnimationSet> set) {
  set_ = std::move(set);
  triggers_.clear();
  state_.clear();
  if (set_) Enter(set_->defaultState);
}

// Frames are shown on the object's sprite; without one there is nothing to animate. (Frames shown
// before waking, while a template is still being built, wait for the renderer.)
void Animator::Awake() {
  renderer_ = gameObject()->GetComponent<SpriteRenderer>();
  Require({{renderer_, "SpriteRenderer"}});
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
  ApplyTransitions();
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
  triggers_.insert(name);
  ApplyTransitions();
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::Play(const std::string& state) { Enter(state); }

void Animator::Enter(const std::string& state) {
  if (!set_) return;
  if (!set_->FindState(state)) {
    Log::Error("animation state " + state + " missing in " + set_->path);
    return;
  }
  state_ = state;
  stateTime_ = 0;
  ShowFrame();
}

void Animator::ApplyTransitions() {
  if (!set_) return;
  // A few hops at most, so two bool transitions that point at each other cannot loop forever.
  for (int hop = 0; hop < 4; ++hop) {
    const AnimationSet::Transition* taken = nullptr;
    for (auto& t : set_->transitions) {
      if (t.from != "*" && t.from != state_) continue;
      if (!t.trigger.empty()) {
        if (triggers_.count(t.trigger) && !(t.from == "*" && t.to == state_ && false)) {
          taken = &t;
          break;
        }
      } else if (!t.boolName.empty() && GetBool(t.boolName) == t.value && t.to != state_) {
        taken = &t;
        break;
      }
    }
    if (!taken) return;
    if (!taken->trigger.empty()) triggers_.erase(taken->trigger);
    Enter(taken->to);
  }
}

void Animator::ShowFrame() {
  if (!renderer_ || !set_) return;
  const auto* st = set_->FindState(state_);
  if (!st || st->frames.empty()) return;
  const int n = static_cast<int>(st->frames.size());
  // Counted in double and folded into range before it becomes an index: a high rate held for a
  // long time runs past any int.
  double shown = std::floor(static_cast<double>(stateTime_) * st->fps);
  if (!std::isfinite(shown) || shown < 0) shown = 0;
  const int i = static_cast<int>(st->loop ? std::fmod(shown, n) : std::min(shown, n - 1.0));
  if (st->frames[i]) renderer_->sprite = st->frames[i];
}

void Animator::Update() {
  if (!set_) return;
  stateTime_ += Runtime::Current()->time.deltaTime * speed;
  const auto* st = set_->FindState(state_);
  if (st && !st->loop && !st->next.empty() && !st->frames.empty() &&
      stateTime_ * st->fps >= static_cast<float>(st->frames.size())) {
    Enter(st->next);
  }
  ApplyTransitions();
  ShowFrame();
}
