#include "platform/Animator.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"

const AnimationSet::State* AnimationSet::FindState(const std::string& name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

static std::vector<std::shared_ptr<Sprite>> LoadFrames(const Json& frames, const std::string& set) {
  std::vector<std::shared_ptr<Sprite>> out;
  auto& res = Runtime::Current()->resources();
  for (auto& f : frames) {
    if (!f.is_string()) continue;
    auto s = res.LoadSprite(f.get<std::string>());
    if (!s) Log::Error("找不到圖片：" + f.get<std::string>() + " (" + set + ")");
    out.push_back(s);
  }
  return out;
}

std::shared_ptr<AnimationSet> AnimationSet::Load(const std::string& path) {
  auto j = Runtime::Current()->resources().LoadJson(path);
  if (!j || !j->is_object()) {
    Log::Error("animation set missing or not an object: " + path);
    return nullptr;
  }
  auto set = std::make_shared<AnimationSet>();
  set->path = path;
  set->basePath = path;
  set->base = j->value("overrides", "");
  if (!set->base.empty()) {
    if (set->base == path) {
      Log::Error("animation set overrides itself: " + path);
      return nullptr;
    }
    auto base = Load(set->base);
    if (base) {
      set->states = base->states;
      set->transitions = base->transitions;
      set->defaultState = base->defaultState;
      set->basePath = base->basePath;
    }
  }
  if (j->contains("default") && (*j)["default"].is_string()) set->defaultState = (*j)["default"];
  for (auto& sj : j->value("states", Json::array())) {
    if (!sj.is_object()) continue;
    State st;
    st.name = sj.value("name", "");
    State* existing = nullptr;
    for (auto& s : set->states)
      if (s.name == st.name) existing = &s;
    State& target = existing ? *existing : st;
    if (sj.contains("frames")) target.frames = LoadFrames(sj["frames"], path);
    if (sj.contains("fps") && sj["fps"].is_number()) target.fps = sj["fps"];
    if (sj.contains("loop") && sj["loop"].is_boolean()) target.loop = sj["loop"];
    if (sj.contains("next") && sj["next"].is_string()) target.next = sj["next"];
    if (!existing) set->states.push_back(std::move(st));
  }
  for (auto& tj : j->value("transitions", Json::array())) {
    if (!tj.is_object()) continue;
    Transition t;
    t.from = tj.value("from", "*");
    t.to = tj.value("to", "");
    t.trigger = tj.value("trigger", "");
    t.boolName = tj.value("bool", "");
    t.value = tj.value("value", true);
    set->transitions.push_back(t);
  }
  if (set->defaultState.empty() && !set->states.empty()) set->defaultState = set->states[0].name;
  return set;
}

void Animator::SetController(std::shared_ptr<AnimationSet> set) {
  set_ = std::move(set);
  triggers_.clear();
  state_.clear();
  if (set_) Enter(set_->defaultState);
}

void Animator::Awake() { renderer_ = gameObject()->GetComponent<SpriteRenderer>(); }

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
  int n = static_cast<int>(st->frames.size());
  int i = static_cast<int>(std::floor(stateTime_ * st->fps));
  i = st->loop ? i % n : std::min(i, n - 1);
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
