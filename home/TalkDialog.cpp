#include "home/TalkDialog.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void TalkDialog::SetTalkData(const std::string& _str, GameObject* _Tra) {
  target = _Tra;
  timer = 0;
  if (Dialog_txt) Dialog_txt->text = _str;
  gameObject()->SetActive(true);
  Follow();
}

void TalkDialog::Update() {
  timer += Runtime::Current()->time.deltaTime;
  Follow();
  if (timer >= ShowSeconds) gameObject()->SetActive(false);
}

// The bubble is a UI panel: the world point above her is turned into design pixels, kept on screen
// so a line said at the edge of the floor stays readable. The tail tip goes to the point beside her
// (on her right, or on her left on the right half of the screen) and the bubble reaches back over
// her head, toward the middle of the page.
void TalkDialog::Follow() {
  Runtime* rt = Runtime::Current();
  Camera* cam = rt->mainCamera();
  if (!target || !cam) return;
  const bool toLeft = OpenLeft && cam->WorldToScreenPoint(target->position()).x > rt->screen.width / 2.f;
  Vector3 offset = Offset;
  if (toLeft) offset.x = -offset.x;
  Vector2 p = cam->WorldToScreenPoint(target->position() + offset);
  auto* picture = gameObject()->GetComponent<Image>();
  if (picture && (toLeft ? OpenLeft : OpenRight)) picture->sprite = toLeft ? OpenLeft : OpenRight;
  if (auto* r = gameObject()->GetComponent<RectTransform>()) {
    float hw = r->size.x / 2, hh = r->size.y / 2;
    // The point is where the tail tip goes, a fifth of the way in from the bubble's lower right
    // (lower left when mirrored).
    const float tail = hw - r->size.x * kTailFromLeft;
    p.x += toLeft ? tail : -tail;
    p.y -= hh;
    p.x = std::clamp(p.x, hw, rt->screen.width - hw);
    p.y = std::clamp(p.y, hh, rt->screen.height - hh);
  }
  gameObject()->SetPosition({p.x, p.y, 0});
}
