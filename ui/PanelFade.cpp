#include "ui/PanelFade.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

void PanelFade::Begin(GameObject* panel) {
  Restore();  // a fade that was running ends first, so its part-clear colours are not kept
  std::vector<Image*> images;
  std::vector<Text*> texts;
  panel->GetComponentsInChildren(images, true);
  panel->GetComponentsInChildren(texts, true);
  for (Image* i : images) faded_.push_back({i, i->color.a});
  for (Text* t : texts) faded_.push_back({t, t->color.a});
  panel_ = panel;
  timer_ = 0;
  Show(0);
}

bool PanelFade::Step(float seconds) {
  if (!panel_) return true;
  timer_ += seconds;
  if (timer_ < kSeconds) {
    Show(timer_ / kSeconds);
    return false;
  }
  Restore();
  return true;
}

// The pictures and texts are looked up in the panel again each time, so one that a page destroyed
// during the fade is never touched; only those found at the start are faded.
void PanelFade::Show(float share) {
  if (!panel_ || faded_.empty()) return;
  auto alphaOf = [&](const Component* c) -> const float* {
    auto f = std::find_if(faded_.begin(), faded_.end(), [&](const Faded& x) { return x.component == c; });
    return f == faded_.end() ? nullptr : &f->alpha;
  };
  std::vector<Image*> images;
  std::vector<Text*> texts;
  panel_->GetComponentsInChildren(images, true);
  panel_->GetComponentsInChildren(texts, true);
  for (Image* i : images)
    if (const float* a = alphaOf(i)) i->color.a = *a * share;
  for (Text* t : texts)
    if (const float* a = alphaOf(t)) t->color.a = *a * share;
}

void PanelFade::Restore() {
  Show(1);
  faded_.clear();
  panel_ = nullptr;
}
