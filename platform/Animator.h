#pragma once
// Sprite animation driven by an animation set (JSON under Prefabs/): named states with frames,
// triggers and bool parameters that move between states, and a playback speed.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/JsonFwd.h"

class SpriteRenderer;

struct AnimationSet {
  struct State {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float fps = 8;
    bool loop = true;
    std::string next;
  };
  struct Transition {
    std::string from, to, trigger, boolName;
    bool value = true;
  };
  std::string path;
  std::string base;  // the set this one overrides, "" for a base set
  std::string defaultState;
  std::vector<State> states;
  std::vector<Transition> transitions;
  const State* FindState(const std::string& name) const;
  // Loads a set and, for an override set, everything it stands on. Null (logged) when unreadable.
  static std::shared_ptr<AnimationSet> Load(const std::string& path);
  // The set at the bottom of the override chain.
  std::string basePath;
};

class Animator : public Component {
 public:
  COMPONENT(Animator)
  void SetController(std::shared_ptr<AnimationSet> set);
  void SetController(const std::string& path) { SetController(AnimationSet::Load(path)); }
  const std::shared_ptr<AnimationSet>& controller() const { return set_; }

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  float speed = 1;

  void Awake() override;
  void Update() override;

 private:
  void Enter(const std::string& state);
  void ApplyTransitions();
  void ShowFrame();
  std::shared_ptr<AnimationSet> set_;
  SpriteRenderer* renderer_ = nullptr;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
  std::string state_;
  // Held so a frame looks nothing up by name: the state entered, and whether anything a transition
  // reads (the state, a bool, a trigger) changed since the transitions last found none to take.
  const AnimationSet::State* current_ = nullptr;
  bool unsettled_ = false;
  float stateTime_ = 0;
};
