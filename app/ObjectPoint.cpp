#include "app/ObjectPoint.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

namespace ObjectPoint {
bool Of(Runtime& rt, GameObject* o, Vector2& at) {
  if (auto* r = o->GetComponent<RectTransform>()) {
    Rect w = r->WorldRect();
    at = {w.x + w.w / 2, w.y + w.h / 2};
    return true;
  }
  Camera* cam = rt.mainCamera();
  if (!cam) return false;
  Vector3 p = o->position();
  // World objects stand on their position; aim a little above the feet, into the body.
  at = cam->WorldToScreenPoint({p.x, p.y + 0.5f * std::abs(o->lossyScale().y), p.z});
  return true;
}
}  // namespace ObjectPoint
