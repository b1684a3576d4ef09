#include "work/GuestPool.h"

#include "platform/Animator.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Runtime.h"
#include "work/GuestClass.h"
#include "work/GuestControl.h"
#include "work/PlayerControl.h"
#include "work/data/GuestDataControl.h"

namespace {
const char* kPrototype = "Prefabs/Work/Prototype/Prefab";

// The animation set a template's Animator names, or null.
std::shared_ptr<AnimationSet> TemplateController(const std::shared_ptr<const Json>& tmpl) {
  if (!tmpl) return nullptr;
  std::string path = Prefab::ControllerPath(*tmpl);
  return path.empty() ? nullptr : AnimationSet::Load(path);
}
}  // namespace

void GuestPool::Awake() {
  Guest_Prefabs = Runtime::Current()->resources().LoadJson(kPrototype);
  if (!Guest_Prefabs) Log::Error(std::string("找不到客人原型：") + kPrototype);
  GuestData_Control = Runtime::Current()->Find<GuestDataControl>();
  if (GuestData_Control)
    for (auto& tmpl : GuestData_Control->GuestPrefab_Arr) Anim_Arr.push_back(TemplateController(tmpl));
  for (int i = 0; i < kPoolSize; ++i) {
    GameObject* g = MakeGuest();
    if (!g) break;
    Guest_List.push_back(g);
  }
}

GameObject* GuestPool::MakeGuest() {
  if (!Guest_Prefabs) return nullptr;
  GameObject* g = Prefab::Instantiate(*Guest_Prefabs, gameObject(), kPrototype);
  if (!g) return nullptr;
  g->localPosition = {};
  g->rotationZ = 0;
  g->SetActive(false);
  return g;
}

GameObject* GuestPool::GetGuest(int _Index) {
  for (GameObject* g : Guest_List) {
    if (g->activeSelf()) continue;
    g->SetParent(gameObject());
    Dress(g, _Index);
    return g;
  }
  GameObject* g = MakeGuest();
  if (!g) return nullptr;
  Guest_List.push_back(g);
  Dress(g, _Index);
  return g;
}

void GuestPool::Dress(GameObject* guest, int _Index) {
  auto base = GetEffectiveController(_Index);
  if (!base) {
    Log::Error("第 " + std::to_string(_Index) + " 種客人沒有樣板，維持原本的樣子");
    return;
  }
  OverrideAnimationClip(guest, base);
}

std::shared_ptr<AnimationSet> GuestPool::GetEffectiveController(int _Index) const {
  if (_Index < 0 || _Index >= static_cast<int>(Anim_Arr.size()) || !Anim_Arr[_Index]) return nullptr;
  std::shared_ptr<AnimationSet> set = Anim_Arr[_Index];
  // basePath already names the bottom of the chain; load it when this set stands on another.
  if (!set->base.empty()) set = AnimationSet::Load(set->basePath);
  return set;
}

void GuestPool::OverrideAnimationClip(GameObject* guest, const std::shared_ptr<AnimationSet>& base) const {
  auto* anim = guest->GetComponent<Animator>();
  if (!anim || !base) return;
  // An empty override standing on the base, so the template's set is never touched. Made once per
  // look and shared by every guest wearing it: an animator only reads its set, and copying a whole
  // set at every spawn cost more than the rest of the spawn.
  auto& over = Override_Arr[base->path];
  if (!over) {
    over = std::make_shared<AnimationSet>(*base);
    over->base = base->path;
    over->basePath = base->basePath;
  }
  anim->SetController(over);
}

GameObject* GuestPool::GetGuestToList() const {
  GameObject* last = nullptr;
  for (GameObject* g : Guest_List) {
    if (!g->activeSelf()) continue;
    const float x = g->position().x;
    if (x > -kMiddleHalfWidth && x < kMiddleHalfWidth) last = g;
  }
  return last;
}

PlayerControl* GuestPool::Player() const {
  if (!Player_Control) Player_Control = Runtime::Current()->Find<PlayerControl>();
  return Player_Control;
}

GuestControl* GuestPool::Spawner() const {
  if (!Guest_Control) Guest_Control = Runtime::Current()->Find<GuestControl>();
  return Guest_Control;
}

std::vector<WorkGuestData> GuestPool::SaveTempGuestData() const {
  std::vector<WorkGuestData> list;
  for (GameObject* g : Guest_List) {
    if (!g->activeSelf()) continue;
    if (auto* guest = g->GetComponent<GuestClass>()) list.push_back(guest->GetTempData());
  }
  return list;
}
