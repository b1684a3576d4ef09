/*
 * Runs the shopkeeper as a small state machine stepped once a frame: MoveStatus tells whether a
 * move is under way, BehaviourStatus what reaching its end means. Update moves, and once ready
 * gives the front guest its turn or counts towards the next stroll. Atk and ToDrag set up a move
 * through Approach, Move notices its end and Arrive branches on its kind. CleanTarget closes a
 * service and leaves the shopkeeper ready for the next guest.
 */
#include "work/PlayerControl.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "core/LocalDataControl.h"
#include "core/Saturate.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "widgets/UIControl.h"
#include "work/GuestClass.h"
#include "work/WalkTarget.h"
#include "work/WorkGetDisplayControl.h"

void PlayerControl::Awake() {
  Runtime* rt = Runtime::Current();
  // Finishing one ending doubles the money; finishing the all-routes story makes it tenfold.
  BonusValue = rt->prefs().GetInt("OneStoryOver") > 0 ? 2 : 1;
  // Checked second so that ten replaces the two; the bonuses do not multiply to twenty.
  if (rt->prefs().GetInt("AllStoryOver") >= 2) BonusValue = 10;
  UI_Control = rt->Find<UIControl>();
  LocalData_Control = rt->Find<LocalDataControl>();
  Audio_Control = rt->Find<AudioControl>();
  Anim = gameObject()->GetComponent<Animator>();
  // Without the save, every delivered guest would pay into nothing.
  Require({{LocalData_Control, "LocalDataControl"}});
}

void PlayerControl::Start() {
  MoveStatus = -1;
  Walk();
}

void PlayerControl::Fire(const char* trigger) {
  if (Anim) Anim->SetTrigger(trigger);
}

void PlayerControl::Update() {
  if (MoveStatus == 0) Move();
  // A move that ended in the step above is followed up in the same frame: the next guest of the
  // queue is taken up at once, or the idle count starts.
  if (MoveStatus != -1) return;
  if (!Target_List.empty()) {
    Target_List.front()->DoAction();
    return;
  }
  // Serving a guest does not reset the count: 2 seconds ready before it and 1 after are enough to
  // start a stroll.
  Timer += Runtime::Current()->time.deltaTime;
  if (Timer >= kIdleSeconds) {
    Walk();
    Timer = 0;
  }
}

void PlayerControl::AddGuest(GuestClass* _Guest) {
  if (!_Guest) return;
  // A guest being served stays in the list until CleanTarget, so adding it again meanwhile gives
  // it no second turn.
  if (std::find(Target_List.begin(), Target_List.end(), _Guest) == Target_List.end()) Target_List.push_back(_Guest);
}

void PlayerControl::SetIdle() {
  // With a Target set the move must run on to Arrive; only a stroll can be cut short here.
  if (!Target) MoveStatus = -1;
}

void PlayerControl::Walk() {
  TargetPos = RandomPos();
  MoveStatus = 0;
  Speed = kStrollSpeed;
  Fire("Walk");
}

Vector3 PlayerControl::RandomPos() { return PickWalkTarget(gameObject(), RangeX, RangeY); }

void PlayerControl::Approach(GuestClass* _Target) {
  Target = _Target;
  const Vector3 me = gameObject()->position();
  const Vector3 guest = _Target->gameObject()->position();
  // An equal x counts as left. From x 0, a guest at x 1 gives a stop at 0.5 facing right, one at
  // -1 a stop at -0.5 facing left.
  const bool right = guest.x > me.x;
  // Stop beside the guest on the side the shopkeeper comes from.
  TargetPos = right ? guest - Vector3{Space, 0, 0} : guest + Vector3{Space, 0, 0};
  gameObject()->localScale = {right ? 1.f : -1.f, 1, 1};
}

void PlayerControl::Atk(GuestClass* _Target) {
  Approach(_Target);
  BehaviourStatus = 1;
  MoveStatus = 0;
  Speed = kAttackSpeed;
  if (!Anim || Anim->currentState() != "Walk") Fire("Walk");
}

void PlayerControl::ToDrag(GuestClass* _Target) {
  Approach(_Target);
  Speed = kDragSpeed;
  BehaviourStatus = 2;
  MoveStatus = 0;
}

void PlayerControl::Move() {
  if (StepTowards(gameObject(), TargetPos, Speed, MoveValue)) Arrive();
}

void PlayerControl::Arrive() {
  switch (BehaviourStatus) {
    case 0:
      Fire("Idle");
      MoveStatus = -1;
      break;
    case 1: {
      Fire("Attack");
      GuestClass* guest = Target;
      if (guest) guest->Hit();
      // The struck guest leaves the queue here, so it takes a new AddGuest before it can be
      // fetched.
      CleanTarget();
      if (Audio_Control) Audio_Control->PlayAudio("Hit", 2);
      break;
    }
    case 2:
      Fire("Drag");
      // No CleanTarget yet: the guest keeps its place in the queue while Drag starts the second
      // leg, which ends in case 3.
      Drag(Target);
      break;
    case 3: {
      Fire("Idle");
      GuestClass* guest = Target;
      if (guest) guest->Clean();
      CleanTarget();
      if (Audio_Control) Audio_Control->PlayAudio("Get", 1);
      break;
    }
    default:
      MoveStatus = -1;
      break;
  }
}

void PlayerControl::Drag(GuestClass* _Target) {
  Target = _Target;
  TargetPos = kDeliveryPoint;
  BehaviourStatus = 3;
  MoveStatus = 0;
  Speed = kDragSpeed;
  Fire("Drag");
  if (!_Target) return;
  GameObject* g = _Target->gameObject();
  g->SetParent(gameObject());
  g->localScale = {1, 1, 1};
  // Relative to the shopkeeper, so set after the parent: his x scale of 1 or -1 mirrors the offset
  // and keeps the guest on the side he faces.
  g->localPosition = {Space, 0.25f, 0};
  g->rotationZ = -25;
}

void PlayerControl::CleanTarget() {
  Target_List.erase(std::remove(Target_List.begin(), Target_List.end(), Target), Target_List.end());
  Target = nullptr;
  BehaviourStatus = 0;
  MoveStatus = -1;
}

void PlayerControl::AddMoney(int _Value) {
  // The popup shows this gain, the label the new total: a value of 30 at bonus 10 pops up as 300.
  const int amount = Saturate::Mul(_Value, BonusValue);
  LocalData_Control->AddMoney(amount);
  if (UI_Control && UI_Control->Money_txt)
    UI_Control->Money_txt->text = std::to_string(LocalData_Control->Player_Data.Money);
  if (MoneyGet_Display) MoneyGet_Display->ShowGetDisplay(amount);
}

void PlayerControl::AddAchievement(int _Value) {
  LocalData_Control->AddAchievement(_Value);
  if (UI_Control && UI_Control->Achievement_txt)
    UI_Control->Achievement_txt->text = std::to_string(LocalData_Control->Player_Data.Achievement);
  if (AchievementGet_Display) AchievementGet_Display->ShowGetDisplay(_Value);
}
