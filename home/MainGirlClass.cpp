#include "home/MainGirlClass.h"

#include <algorithm>
#include <cmath>

#include "home/GirlTalkData.h"
#include "home/TalkDialog.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void MainGirlClass::init(const std::shared_ptr<AnimationSet>& _Anim, const GirlTalkData& _GirlTalkData) {
  Anim = gameObject()->GetComponent<Animator>();
  // Every look is worn over the base set of the chosen look's controller.
  if (Anim && _Anim) Anim->SetController(_Anim->basePath);
  gameObject()->SetActive(true);
  TalkData.push_back(_GirlTalkData.TalkDataA);
  TalkData.push_back(_GirlTalkData.TalkDataB);
  TalkData.push_back(_GirlTalkData.TalkDataC);
}

void MainGirlClass::Update() {
  GameObject* o = gameObject();
  // She grows as she comes down the floor, towards the viewer.
  SizeValue = (o->position().y + 2.2f) / -10.f + 1.35f;
  const float facing = o->localScale.x > 0 ? 1.f : -1.f;
  o->localScale = {SizeValue * facing, SizeValue, 1};
  if (IsWalk) {
    Move();
    return;
  }
  Timer += Runtime::Current()->time.deltaTime;
  if (Timer >= kStandSeconds) {
    Walk();
    Timer = 0;
  }
}

void MainGirlClass::Move() {
  GameObject* o = gameObject();
  const Vector3 from = o->position();
  const float d = Vector3::Distance(from, TargetPos);
  // Already there: a zero distance would make the step infinite.
  MoveValue = d > 1e-6f ? MoveValue + Speed / d : 1.f;
  o->SetPosition(Vector3::Lerp(from, TargetPos, MoveValue));
  if (MoveValue >= 1) Stop();
}

void MainGirlClass::Stop() {
  MoveValue = 0;
  IsWalk = false;
  if (!Anim) return;
  Anim->SetBool("IsWalk", false);
  Anim->speed = 1;
}

void MainGirlClass::Face(bool right) {
  GameObject* o = gameObject();
  o->localScale.x = (right ? 1.f : -1.f) * SizeValue;
}

void MainGirlClass::Walk() {
  IRandom& rnd = Runtime::Current()->random();
  float x = rnd.Range(RangeX.x, RangeX.y);
  float y = rnd.Range(RangeY.x, RangeY.y);
  TargetPos = {x, y, y / 10.f};
  Face(TargetPos.x > gameObject()->position().x);
  IsWalk = true;
  Speed = kWalkSpeed;
  if (!Anim) return;
  Anim->SetBool("IsWalk", true);
  Anim->speed = 1;
}

void MainGirlClass::Run(Vector3 _Pos) {
  MoveValue = 0;
  // The floor collider reaches the screen's edges and the buttons; she runs to the nearest point of
  // her own floor, where she is seen whole.
  TargetPos = {std::clamp(_Pos.x, RangeX.x, RangeX.y), std::clamp(_Pos.y, RangeY.x, RangeY.y), 0};
  Face(gameObject()->position().x < TargetPos.x);
  IsWalk = true;
  Speed = kRunSpeed;
  Timer = 0;
  if (!Anim) return;
  Anim->SetBool("IsWalk", true);
  Anim->speed = 2;
}

void MainGirlClass::OnPointerDown(Vector2) {
  if (TalkData.empty()) return;
  const int pick = Runtime::Current()->random().Range(0, static_cast<int>(TalkData.size()));
  if (Dialog) Dialog->SetTalkData(TalkData[pick], gameObject());
  Stop();
}
