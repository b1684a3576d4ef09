/*
 * Draws a text's outline with eight child copies made in Awake. LateUpdate gives them the text's
 * content, size and order, then shifts each by whole screen pixels, so the outline keeps its width
 * whatever the camera's zoom.
 */
#include "ui/TextOutline.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/TextMesh.h"

void TextOutline::Awake() {
  textMesh = gameObject()->GetComponent<TextMesh>();
  if (textMesh) textMesh->outline = false;  // the copies are its outline now
  for (int i = 0; i < kCopies; ++i) {
    GameObject* copy = gameObject()->AddChild("outline");
    copy->localScale = {1, 1, 1};
    auto* mesh = copy->AddComponent<TextMesh>();
    mesh->outline = false;
    if (textMesh) mesh->sortingOrder = textMesh->sortingOrder;
  }
}

Vector3 TextOutline::GetOffset(int i) {
  static const Vector3 kWays[kCopies] = {{0, 1, 0},  {1, 1, 0},   {1, 0, 0},  {1, -1, 0},
                                         {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}};
  // Wraps any index into 0..7, negative ones included: 8 gives 0 and -1 gives 7.
  return kWays[((i % kCopies) + kCopies) % kCopies];
}

float TextOutline::Width(int screenWidth, int screenHeight) const {
  // Exactly 1024 still counts as small; 1025 on either side doubles the width.
  const bool large = screenWidth > doubleResolution || screenHeight > doubleResolution;
  return resolutionDependant && large ? pixelSize * 2 : pixelSize;
}

void TextOutline::LateUpdate() {
  Runtime* rt = Runtime::Current();
  Camera* cam = rt->mainCamera();
  if (!textMesh || !cam) return;
  const Vector3 at = gameObject()->position();
  const Vector2 p = cam->WorldToScreenPoint(at);
  Color c = outlineColor;
  // Squared because the copies overlap and add up: a text at 0.5 gets copies at 0.25. The alpha in
  // outlineColor is not used.
  c.a = textMesh->color.a * textMesh->color.a;
  const float w = Width(rt->screen.width, rt->screen.height);
  int i = 0;
  for (const auto& child : gameObject()->children()) {
    auto* mesh = child->GetComponent<TextMesh>();
    if (!mesh) continue;
    mesh->color = c;
    mesh->text = textMesh->text;
    mesh->fontSize = textMesh->fontSize;
    mesh->sortingOrder = textMesh->sortingOrder;
    // Screen y grows downwards, the offsets upwards.
    const Vector3 d = GetOffset(i++);
    Vector3 world = cam->ScreenToWorldPoint({p.x + d.x * w, p.y - d.y * w});
    // Depth comes from the text, not from the screen conversion.
    world.z = at.z + kBehind;
    child->SetPosition(world);
  }
}
