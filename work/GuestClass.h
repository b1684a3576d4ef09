#pragma once
// One pooled guest: wanders the floor, stands, falls when the shopkeeper's blow lands, gets up if
// nobody collects it within 20 seconds, and pays when it is delivered. A touch only queues it with
// the shopkeeper.
#include "core/WorkGuestData.h"
#include "platform/Component.h"
#include "work/data/GuestData.h"

class Animator;
class PlayerControl;
class GuestControl;
class SpriteRenderer;

class GuestClass : public Component {
 public:
  COMPONENT(GuestClass)
  static constexpr float kStandSeconds = 3.f;
  static constexpr float kDownSeconds = 20.f;

  bool IsDie = false;
  Vector3 TargetPos{};
  Vector2 RangeX{-1.9f, 1.9f};  // world x of a walk's end point, both ends included
  Vector2 RangeY{-2.6f, -0.6f};

  void Awake() override;
  void Update() override;
  void OnPointerDown(Vector2 screen) override;

  void SetData(const GuestData& _Data);
  WorkGuestData& GetTempData();
  void DoAction();
  void Hit();
  void Revival();
  void Clean();
  void Walk();
  void Move();
  Vector3 RandomPos();

  bool IsWalk() const { return IsWalk_; }
  const GuestData& Data() const { return Guest_Data; }
  // Text of a world coordinate as the saved crowd keeps it: one decimal, half away from zero.
  static std::string FormatPos(float v);

 private:
  void Fire(const char* trigger);
  void FindCollaborators();
  void LieOnTop(bool on);
  SpriteRenderer* Body = nullptr;
  int BodyOrder = 0;
  PlayerControl* Player_Control = nullptr;
  GuestControl* Guest_Control = nullptr;
  GuestData Guest_Data;
  WorkGuestData WorkGuest_Data;
  Animator* Anim = nullptr;
  bool IsWalk_ = false;
  float Speed = 0.0005f;
  float Timer = 0;
  float MoveValue = 0;
};
