#include "story/NamePlate.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Grapheme.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

void NamePlate::Awake() {
  auto* plate = gameObject()->GetComponent<RectTransform>();
  plateSize_ = plate ? plate->size : Vector2{};
  plateY_ = gameObject()->localPosition.y;
  if (auto* r = Name_Txt ? Name_Txt->rect() : nullptr) textSize_ = r->size;
}

void NamePlate::LateUpdate() {
  if (!Name_Txt || textSize_.x <= 0) return;
  const size_t perLine = std::max<size_t>(1, static_cast<size_t>(textSize_.x / kFloor));
  const size_t count = Grapheme::Count(Name_Txt->text);
  const size_t lines = std::max(kPlateLines, (count + perLine - 1) / perLine);
  if (lines == lines_) return;
  lines_ = lines;
  const float extra = static_cast<float>(lines - kPlateLines) * kLineStep;
  if (auto* plate = gameObject()->GetComponent<RectTransform>()) plate->size = {plateSize_.x, plateSize_.y + extra};
  Name_Txt->rect()->size = {textSize_.x, textSize_.y + extra};
  gameObject()->localPosition.y = plateY_ - extra / 2;
}
