#pragma once
// The home girl: wanders the floor on her own, runs where the floor is touched, and says one of her
// lines when touched herself. Moves are counted in frames: each frame covers a growing share of
// the way, so she eases in and out.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

class Animator;
struct AnimationSet;
class TalkDialog;
struct GirlTalkData;

class MainGirlClass : public Component {
 public:
  COMPONENT(MainGirlClass)
  Animator* Anim = nullptr;
  bool IsWalk = false;
  bool IsDie = false;
  float Speed = kWalkSpeed;
  float Timer = 0;
  Vector3 TargetPos{};
  Vector2 RangeX{-2, 2};  // floor x from RangeX.x to RangeX.y (design-time)
  Vector2 RangeY{-3.4f, -0.8f};
  float MoveValue = 0;
  float SizeValue = 1;
  TalkDialog* Dialog = nullptr;
  std::vector<std::string> TalkData;

  void init(const std::shared_ptr<AnimationSet>& _Anim, const GirlTalkData& _GirlTalkData);
  void Update() override;
  void OnPointerDown(Vector2 screen) override;
  void Walk();
  void Run(Vector3 _Pos);

  static constexpr float kWalkSpeed = 0.00025f;
  static constexpr float kRunSpeed = 0.0015f;
  static constexpr float kStandSeconds = 3;

 private:
  void Move();
  void Face(bool right);
  void Stop();
};
