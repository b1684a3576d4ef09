/*
 * Puts the world half of the work scene together in code, one builder for each piece. BuildWorld
 * calls the builders in turn; they create their main objects through Root, hang sprites, child
 * objects and components on them, and record in the shared World struct the pointers that later
 * steps and the caller need. The shopkeeper has to exist before the gains are handed to it. The
 * order of the builder calls also fixes the order of the roots list, while the two gains and the
 * special guest are kept off that list and stay hidden.
 */
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "ui/PopupEffect.h"
#include "ui/TextOutline.h"
#include "work/Bump.h"
#include "work/CarryHighlight.h"
#include "work/FloatMarker.h"
#include "work/GuestPool.h"
#include "work/PlayerControl.h"
#include "work/ShopCat.h"
#include "work/SpecialGuestClass.h"
#include "work/WorkGetDisplayControl.h"
#include "work/WorkSceneParts.h"

namespace WorkSceneParts {
namespace {

// Draws the picture at path on o; a higher order covers a lower one. A picture that cannot be
// loaded is logged and the renderer is returned without a sprite, so the build carries on.
SpriteRenderer* Sprite(GameObject* o, const std::string& path, int order, Color color = {1, 1, 1, 1}) {
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = Runtime::Current()->resources().LoadSprite(path);
  if (!sr->sprite) Log::Error("找不到圖片：" + path);
  sr->sortingOrder = order;
  sr->color = color;
  return sr;
}

// An object built switched off; listed roots are switched on once the whole scene stands.
GameObject* Root(Runtime& rt, World& w, const char* name, Vector3 at, bool listed = true) {
  GameObject* o = rt.CreateObject(name);
  // Switched off before a builder adds anything, so the fields set after each AddComponent are in
  // place by the time the object is switched on.
  o->SetActive(false);
  o->localPosition = at;
  if (listed) w.roots.push_back(o);
  return o;
}

// Order 5 lays the shadow over the floor (-100) but under the cat (9) and the shopkeeper (10).
void AddShadow(GameObject* o, float scale) {
  GameObject* s = o->AddChild("Shadow");
  s->localPosition = {0, -0.1f, 0};
  s->localScale = {scale, scale, 1};
  Sprite(s, "Image/Work/Shadow", 5, {1, 1, 1, 0.6f});
}

// The floor picture fills the view; the collection counter stands behind the delivery point.
void BuildShop(Runtime& rt, World& w) {
  GameObject* floor = Root(rt, w, "Shop_Floor", {0, -5, 5});
  SpriteRenderer* picture = Sprite(floor, "Image/Work/Shop_Floor", -100);
  // Replaces the y of -5 given to Root with a height taken from the picture's own pivot, so it has
  // to come after Sprite has loaded the picture.
  floor->localPosition.y = -SpriteRenderer::PivotBelowCentre(picture->sprite.get(), 1280);
  GameObject* counter = Root(rt, w, "Counter", {0, 0.45f, 0.6f});
  counter->localScale = {0.9f, 0.9f, 1};
  Sprite(counter, "Image/Work/Counter", 10);
  w.counterBump = counter->AddComponent<Bump>();
  w.counterBump->Amount = 0.06f;
}

void BuildPlayer(Runtime& rt, World& w) {
  GameObject* o = Root(rt, w, "Player", kPlayerStart);
  Sprite(o, "Image/Work/Player/Player_Idle_0", 10);
  o->AddComponent<Animator>()->SetController("Prefabs/Anim/Work/Player");
  AddShadow(o, 1.1f);
  w.player = o->AddComponent<PlayerControl>();
  w.player->RangeX = kPlayerRangeX;
  w.player->RangeY = kPlayerRangeY;
  // Over the carried guest's head, which rides at the shopkeeper's shoulder.
  GameObject* arrow = o->AddChild("Carry_Marker");
  arrow->localPosition = {0.55f, 1.6f, 0};
  arrow->localScale = {0.6f, 0.6f, 1};
  // One order above a carried guest, so the marker is not hidden by the guest it points at.
  Sprite(arrow, "Image/Work/Carry_Marker", CarryHighlight::kCarriedOrder + 1);
  arrow->AddComponent<FloatMarker>();
  o->AddComponent<CarryHighlight>()->Marker = arrow;
}

// The gold of the money icon, so a gain reads as money at a glance.
constexpr Color kMoneyInk{1, 0.80f, 0.22f, 1};

// One gain is a parent with an icon and a text beside it; the parent is what moves, so both rise
// together.
WorkGetDisplayControl* BuildGain(Runtime& rt, World& w, const char* name, const char* icon, Vector3 from, Color ink) {
  GameObject* o = Root(rt, w, name, from, false);  // hidden until a guest pays
  GameObject* pic = o->AddChild("Icon");
  pic->localPosition = {-0.56f, -0.26f, 0};
  pic->localScale = {0.44f, 0.44f, 1};
  auto* sr = Sprite(pic, icon, 99);
  auto* label = o->AddChild("Text")->AddComponent<TextMesh>();
  label->fontSize = 54;
  label->color = ink;
  label->outline = true;
  auto* ring = label->gameObject()->AddComponent<TextOutline>();
  ring->pixelSize = 2;
  ring->outlineColor = {0.2f, 0.1f, 0.05f, 1};
  o->AddComponent<PopupEffect>();
  auto* gain = o->AddComponent<WorkGetDisplayControl>();
  gain->Display_txt = label;
  gain->Display_Icon = sr;
  gain->Ink = ink;
  gain->StartPos = from;
  // The rise is relative to the start: from y 1.9 it ends at 3.3, still inside the view, whose top
  // is at 5.
  gain->TargetPos = from + Vector3{0, 1.4f, 0};
  // Finds the PopupEffect added above, so that component must be added first.
  gain->Popup = o->GetComponent<PopupEffect>();
  return gain;
}

// Under the guests, who walk past it.
void BuildCat(Runtime& rt, World& w) {
  // The z is a tenth of the y, as at the spawn points: -0.3 gives -0.03.
  GameObject* o = Root(rt, w, "ShopCat", {-1.5f, -0.3f, -0.03f});
  o->localScale = {0.7f, 0.7f, 1};
  Sprite(o, "Image/Work/Cat/Cat_Sit", 9);
  auto* cat = o->AddComponent<ShopCat>();
  auto& res = rt.resources();
  cat->Sit = res.LoadSprite("Image/Work/Cat/Cat_Sit");
  cat->Nap = res.LoadSprite("Image/Work/Cat/Cat_Nap");
  cat->Steps = {res.LoadSprite("Image/Work/Cat/Cat_Walk_0"), res.LoadSprite("Image/Work/Cat/Cat_Walk_1")};
}

void BuildSpecialGuest(Runtime& rt, World& w) {
  // At x 5 it is well outside the view, whose edge is near 2.81.
  GameObject* o = Root(rt, w, "SpecialGuest", {5, 0, 0}, false);  // hidden until a visit
  Sprite(o, "Image/Work/Special/Special_Walk_0", kSpecialOrder);
  o->AddComponent<Animator>()->SetController("Prefabs/Anim/Work/Special");
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {1.0f, 1.4f};
  // Half the box's height, so the box stands on the feet and reaches from y 0 to 1.4.
  box->offset = {0, 0.7f};
  AddShadow(o, 1.0f);
  GameObject* glow = o->AddChild("Glow");
  glow->localPosition = {0, -0.12f, 0};
  // Glow, guest and marker take orders 19, 20 and 21, so the glow stays behind the body and the
  // marker in front.
  Sprite(glow, "Image/Work/Special_Glow", kSpecialOrder - 1);
  GameObject* marker = o->AddChild("Marker");
  marker->localPosition = {0, 1.6f, 0};
  Sprite(marker, "Image/Work/Special_Marker", kSpecialOrder + 1);
  marker->AddComponent<FloatMarker>();
  w.special = o->AddComponent<SpecialGuestClass>();
  w.special->RangeX = kSpecialRangeX;
  w.special->RangeY = kSpecialRangeY;
  for (size_t i = 0; i < kSpecialSpawnPoints.size(); ++i) {
    // Spawn points only carry a position, so they are made without Root and never enter the roots
    // list.
    GameObject* p = rt.CreateObject("SpecialSpawn_" + std::to_string(i));
    p->localPosition = kSpecialSpawnPoints[i];
    w.special->SpawnPos_Arr.push_back(p);
  }
}

}  // namespace

World BuildWorld(Runtime& rt) {
  World w;
  BuildShop(rt, w);
  BuildPlayer(rt, w);
  BuildCat(rt, w);
  // The gains rise beside the collection counter, where guests pay.
  w.moneyGain = BuildGain(rt, w, "MoneyGet_Display", "Image/UI/Icon_Money", {-0.8f, 1.9f, -1}, kMoneyInk);
  w.achievementGain =
      BuildGain(rt, w, "AchievementGet_Display", "Image/UI/Icon_Achievement", {0.9f, 1.9f, -1}, {0.75f, 0.95f, 1, 1});
  w.player->MoneyGet_Display = w.moneyGain;
  w.player->AchievementGet_Display = w.achievementGain;
  BuildSpecialGuest(rt, w);
  // Last to join the roots, which therefore run floor, counter, shopkeeper, cat, pool.
  w.pool = Root(rt, w, "GuestPool", {0, 0, 0});
  w.pool->AddComponent<GuestPool>();
  for (size_t i = 0; i < kSpawnPoints.size(); ++i) {
    GameObject* p = rt.CreateObject("SpawnPos_" + std::to_string(i));
    p->localPosition = kSpawnPoints[i];
    w.spawns.push_back(p);
  }
  return w;
}

}  // namespace WorkSceneParts
