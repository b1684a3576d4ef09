#include "work/WorkGetDisplayControl.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "ui/PopupEffect.h"
#include "work/CoinFlight.h"

namespace {
Color Mix(Color a, Color b, float t) {
  // The last frame can carry timer past 1; without the clamp alpha would drop below 0.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
const Color kWhite{1, 1, 1, 1};
}  // namespace

void WorkGetDisplayControl::Awake() { SetEnabled(false); }

void WorkGetDisplayControl::ShowGetDisplay(int _Value) {
  speed = 0;
  if (Display_txt) {
    Display_txt->text = "+" + std::to_string(_Value);
    Display_txt->color = Ink;
  }
  if (Coin_Flight) Coin_Flight->Launch();
  if (Display_Icon) Display_Icon->color = kWhite;
  if (Popup) Popup->SetPopup(false);
  timer = 0;
  gameObject()->SetPosition(StartPos);
  gameObject()->SetActive(true);
  SetEnabled(true);
}

void WorkGetDisplayControl::Update() {
  // timer grows by the running sum of frame times, so the rise speeds up (about 110 frames at 60).
  speed += Runtime::Current()->time.deltaTime / 10;
  timer += speed / 10;
  gameObject()->SetPosition(Vector3::Lerp(StartPos, TargetPos, timer));
  if (Display_Icon) Display_Icon->color = Mix(kWhite, {1, 1, 1, 0}, timer);
  // Fades out in its own ink: fading toward black greyed the gain as it rose.
  if (Display_txt) Display_txt->color = Mix(Ink, {Ink.r, Ink.g, Ink.b, 0}, timer);
  if (timer >= 1) {
    SetEnabled(false);
    gameObject()->SetActive(false);
  }
}
