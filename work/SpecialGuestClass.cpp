/*
 * Moves the special guest between standing and walking, and pays out its coupon. Spwan puts the
 * guest on the floor and starts a walk; from then on Update either counts the standing time or
 * lets Move take one step. Walk asks the visit timer whether the visit still runs: if so the
 * target is a random point, otherwise the exit. A touch reaches AddCoupon, which ends the visit,
 * turns the guest toward the exit and saves the coupon.
 */
#include "work/SpecialGuestClass.h"

#include "core/LocalDataControl.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "widgets/DialogClass.h"
#include "work/WalkTarget.h"
#include "work/data/SpecialGuestTimer.h"

void SpecialGuestClass::Awake() { Col2D = gameObject()->GetComponent<BoxCollider2D>(); }

void SpecialGuestClass::Fire(const char* trigger) {
  if (Anim) Anim->SetTrigger(trigger);
}

bool SpecialGuestClass::VisitRunning() const { return SpecialGuest_Timer && SpecialGuest_Timer->IsSpwan; }

void SpecialGuestClass::Spwan(SpecialGuestTimer* _SpecialGuestTimer) {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (LocalData_Control) LocalData_Control->OpenIllustrated(0, 8);
  gameObject()->SetActive(true);
  Anim = gameObject()->GetComponent<Animator>();
  if (!SpawnPos_Arr.empty()) {
    const int i = Runtime::Current()->random().Range(0, static_cast<int>(SpawnPos_Arr.size()));
    gameObject()->SetPosition(SpawnPos_Arr[i]->position());
  }
  SpecialGuest_Timer = _SpecialGuestTimer;
  // The last way out left the collider off, and OnPointerDown ignores touches while it is off.
  if (Col2D) Col2D->SetEnabled(true);
  Timer = 0;
  MoveValue = 0;
  Walk();
}

void SpecialGuestClass::Walk() {
  if (VisitRunning())
    TargetPos = RandomPos();
  else
    SetOutPos();
  IsWalk = true;
  Fire("Walk");
}

Vector3 SpecialGuestClass::RandomPos() { return PickWalkTarget(gameObject(), RangeX, RangeY); }

void SpecialGuestClass::SetOutPos() {
  TargetPos = kExit;
  // Faces the exit by mirroring the x scale: 1 when the guest stands left of it, otherwise -1.
  gameObject()->localScale = {gameObject()->position().x < kExit.x ? 1.f : -1.f, 1, 1};
  if (Col2D && Col2D->enabled()) Col2D->SetEnabled(false);
}

void SpecialGuestClass::Update() {
  if (!IsWalk) {
    Timer += Runtime::Current()->time.deltaTime;
    if (Timer >= kStandSeconds) {
      Walk();
      Timer = 0;
    }
    return;
  }
  Move();
}

void SpecialGuestClass::Move() {
  if (!StepTowards(gameObject(), TargetPos, Speed, MoveValue)) return;
  IsWalk = false;
  Fire("Idle");
  if (!VisitRunning()) gameObject()->SetActive(false);  // it has left the shop
}

void SpecialGuestClass::OnPointerDown(Vector2) {
  if (Col2D && !Col2D->enabled()) return;
  AddCoupon();
}

void SpecialGuestClass::AddCoupon() {
  if (Col2D) Col2D->SetEnabled(false);
  // Ends the visit at the timer's next frame. Once the visit is over the timer already counts
  // toward the next try; zeroing it then would call the next visit at once.
  if (VisitRunning()) {
    SpecialGuest_Timer->Timer = 0;
    SpecialGuest_Timer->IsStop = false;
  }
  Timer = 2.9f;  // sets off 0.1 seconds later, by then toward the exit
  // A standing guest turns now and sets off once Timer reaches 3; one caught in mid-walk does not
  // use Timer and heads for the exit from its next step.
  SetOutPos();
  if (Dialog_Arr.size() > 1 && Dialog_Arr[1]) {
    if (auto* d = Dialog_Arr[1]->GetComponent<DialogClass>())
      d->SetMessage();
    else
      Dialog_Arr[1]->SetActive(true);
  }
  if (!LocalData_Control) LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (!LocalData_Control) return;
  LocalData_Control->Player_Data.Product += 1;
  LocalData_Control->SavePlayerData();
}
