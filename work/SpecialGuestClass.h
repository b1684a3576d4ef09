#pragma once
// The special guest: wanders while its visit runs; a touch gives one product coupon and sends it
// out to the exit, where it hides. Once the visit ends it leaves by itself after its current walk.
#include <vector>

#include "platform/Component.h"

class LocalDataControl;
class SpecialGuestTimer;
class Animator;
class BoxCollider2D;
class GameObject;

// The special guest's record; it pays in coupons, so there is nothing to keep yet.
struct SpecialGuestData {};

class SpecialGuestClass : public Component {
 public:
  COMPONENT(SpecialGuestClass)
  static constexpr Vector3 kExit{5, 0, 0};
  static constexpr float kStandSeconds = 3.f;

  std::vector<GameObject*> Dialog_Arr;  // [1]: the message shown when the coupon is given
  SpecialGuestTimer* SpecialGuest_Timer = nullptr;
  std::vector<GameObject*> SpawnPos_Arr;
  Vector3 TargetPos{};
  Vector2 RangeX{-2.f, 2.f};
  Vector2 RangeY{-3.f, -1.f};

  void Awake() override;
  void Update() override;
  void OnPointerDown(Vector2 screen) override;
  void Spwan(SpecialGuestTimer* _SpecialGuestTimer);
  void AddCoupon();
  void Walk();
  void Move();
  Vector3 RandomPos();
  void SetOutPos();
  bool isWalking() const { return IsWalk; }

 private:
  bool VisitRunning() const;
  void Fire(const char* trigger);
  LocalDataControl* LocalData_Control = nullptr;
  SpecialGuestData Guest_Data;
  Animator* Anim = nullptr;
  BoxCollider2D* Col2D = nullptr;
  bool IsWalk = false;
  bool IsDie = false;
  float Speed = 0.0005f;
  float Timer = 0;
  float MoveValue = 0;
};
