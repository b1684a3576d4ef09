#include "work/GuestClass.h"

#include <cmath>
#include <cstdio>

#include "core/LocalDataControl.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/JsonRead.h"
#include "platform/Prefab.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "work/GuestControl.h"
#include "work/GuestPool.h"
#include "work/PlayerControl.h"
#include "work/WalkTarget.h"

REGISTER_TEMPLATE_COMPONENT(GuestClass, [](GameObject& o, const Json& j, const JsonRead& r) -> Component* {
  const GuestClass d;
  Vector2 x = d.RangeX, y = d.RangeY;
  if (!(r.Get(j, "RangeX", x) && r.Get(j, "RangeY", y))) return nullptr;
  auto* g = o.AddComponent<GuestClass>();
  g->RangeX = x;
  g->RangeY = y;
  return g;
});

void GuestClass::Awake() {
  FindCollaborators();
  Body = gameObject()->GetComponent<SpriteRenderer>();
  if (Body) BodyOrder = Body->sortingOrder;
}

// A fallen guest lies on top of the crowd, so that the second touch can always reach it.
void GuestClass::LieOnTop(bool on) {
  if (Body) Body->sortingOrder = on ? BodyOrder + 1 : BodyOrder;
}

void GuestClass::FindCollaborators() {
  // A pooled guest asks its pool, which searches once for all of them.
  GameObject* holder = gameObject()->parent();
  if (auto* pool = holder ? holder->GetComponent<GuestPool>() : nullptr) {
    if (!Player_Control) Player_Control = pool->Player();
    if (!Guest_Control) Guest_Control = pool->Spawner();
    return;
  }
  Runtime* rt = Runtime::Current();
  if (!Player_Control) Player_Control = rt->Find<PlayerControl>();
  if (!Guest_Control) Guest_Control = rt->Find<GuestControl>();
}

void GuestClass::Fire(const char* trigger) {
  if (Anim) Anim->SetTrigger(trigger);
}

void GuestClass::SetData(const GuestData& _Data) {
  WorkGuest_Data.Type = _Data.ID;
  gameObject()->SetActive(true);
  FindCollaborators();  // a guest made before the shopkeeper stood finds it here
  Anim = gameObject()->GetComponent<Animator>();
  Guest_Data.Money = _Data.Money;
  Guest_Data.Achievement = _Data.Achievement;
  Timer = 0;
  MoveValue = 0;
  IsDie = false;
  LieOnTop(false);
  gameObject()->rotationZ = 0;
  Walk();
}

void GuestClass::Update() {
  const float dt = Runtime::Current()->time.deltaTime;
  if (IsDie) {
    Timer += dt;
    if (Timer >= kDownSeconds) Revival();
    return;
  }
  if (IsWalk_) {
    Move();
    return;
  }
  Timer += dt;
  if (Timer >= kStandSeconds) {
    Walk();
    Timer = 0;
  }
}

void GuestClass::Walk() {
  TargetPos = RandomPos();
  IsWalk_ = true;
  Fire("Walk");
}

Vector3 GuestClass::RandomPos() { return PickWalkTarget(gameObject(), RangeX, RangeY); }

void GuestClass::Move() {
  if (StepTowards(gameObject(), TargetPos, Speed, MoveValue)) {
    IsWalk_ = false;
    Fire("Idle");
  }
}

void GuestClass::OnPointerDown(Vector2) {
  if (!Player_Control) return;
  Player_Control->AddGuest(this);
  Player_Control->SetIdle();
}

void GuestClass::DoAction() {
  if (!Player_Control) return;
  if (IsDie) {
    Player_Control->ToDrag(this);
    return;
  }
  // Down from this moment: the walk stops and the 20 seconds start before the blow lands.
  IsDie = true;
  Timer = 0;
  LieOnTop(true);
  Player_Control->Atk(this);
}

void GuestClass::Hit() { Fire("Hit"); }

void GuestClass::Revival() {
  Fire("Revival");
  Timer = 0;
  IsWalk_ = false;
  IsDie = false;
  LieOnTop(false);
}

void GuestClass::Clean() {
  gameObject()->SetActive(false);
  if (Guest_Control) Guest_Control->CurrentNum -= 1;
  if (!Player_Control) return;
  // The pay, the crowd without this guest and the work time go into the store together: after a
  // crash the guest is neither paid for twice nor back on the floor unpaid.
  auto* save = Runtime::Current()->Find<LocalDataControl>();
  if (save) save->BeginBatch();
  Player_Control->AddMoney(Guest_Data.Money);
  Player_Control->AddAchievement(Guest_Data.Achievement);
  if (!save) return;
  save->AddGuestServed();
  save->SaveWorkFloor();
  save->CommitBatch();
}

std::string GuestClass::FormatPos(float v) {
  double r = std::round(static_cast<double>(v) * 10.0) / 10.0;
  if (r == 0) r = 0;  // no "-0.0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", r);
  return buf;
}

WorkGuestData& GuestClass::GetTempData() {
  const Vector3 p = gameObject()->position();
  WorkGuest_Data.Pos_X = FormatPos(p.x);
  WorkGuest_Data.Pos_Y = FormatPos(p.y);
  WorkGuest_Data.Pos_Z = FormatPos(p.z);
  WorkGuest_Data.Stauts = IsDie ? 1 : 0;
  return WorkGuest_Data;
}
