#pragma once
// The shopkeeper: strolls while idle, keeps a queue of touched guests and serves them in touch
// order. A standing guest is knocked down; a fallen one is carried to the delivery point, where it
// pays money (times the bonus earned by finishing the story) and achievement.
#include <vector>

#include "platform/Component.h"

class UIControl;
class LocalDataControl;
class Animator;
class AudioControl;
class GuestClass;
class WorkGetDisplayControl;

class PlayerControl : public Component {
 public:
  COMPONENT(PlayerControl)
  static constexpr float kStrollSpeed = 0.0005f;
  static constexpr float kAttackSpeed = 0.15f;
  static constexpr float kDragSpeed = 0.015f;
  static constexpr float kIdleSeconds = 3.f;
  static constexpr Vector3 kDeliveryPoint{0, 0.7f, 0.5f};

  int BehaviourStatus = 0;  // 0 stroll, 1 going to attack, 2 going to drag, 3 carrying
  float Speed = kStrollSpeed;
  float Timer = 0;  // seconds stood ready with an empty queue
  Vector2 RangeX{-2.2f, 2.2f};
  Vector2 RangeY{-3.2f, -0.8f};
  GuestClass* Target = nullptr;
  std::vector<GuestClass*> Target_List;
  WorkGetDisplayControl* MoneyGet_Display = nullptr;
  WorkGetDisplayControl* AchievementGet_Display = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  void AddGuest(GuestClass* _Guest);
  void SetIdle();
  void Atk(GuestClass* _Target);
  void ToDrag(GuestClass* _Target);
  void Drag(GuestClass* _Target);
  void CleanTarget();
  void AddMoney(int _Value);
  void AddAchievement(int _Value);
  void Walk();
  void Move();
  Vector3 RandomPos();

  int bonus() const { return BonusValue; }
  int moveStatus() const { return MoveStatus; }
  Vector3 targetPos() const { return TargetPos; }

 private:
  void Fire(const char* trigger);
  void Approach(GuestClass* _Target);
  void Arrive();
  UIControl* UI_Control = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  Animator* Anim = nullptr;
  int MoveStatus = -1;  // 0 moving, -1 ready
  float Space = 0.5f;   // gap kept from a guest walked up to; the carried guest's local x
  Vector3 TargetPos{};
  float MoveValue = 0;
  AudioControl* Audio_Control = nullptr;
  int BonusValue = 1;
};
