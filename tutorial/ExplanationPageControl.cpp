/*
 * Opens one gallery entry at a time, either as the detail page or, for type "CG", as a full-screen
 * picture. ShowExplanationPage loads the entry's picture and remembers the entry in shown_, so
 * that the matching close method, or the opening of another entry, can release it.
 */
#include "tutorial/ExplanationPageControl.h"

#include <algorithm>

#include "gallery/IllustratedClass.h"
#include "gallery/IllustratedGroupControl.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void ExplanationPageControl::Awake() { IllustratedGroup_Control = Runtime::Current()->Find<IllustratedGroupControl>(); }

void ExplanationPageControl::ShowExplanationPage(IllustratedClass* _Data) {
  if (!_Data) return;
  // Reopening the same entry keeps its picture; only a change of entry releases the former one.
  if (shown_ && shown_ != _Data) shown_->ReleasePicture();
  shown_ = _Data;
  auto picture = _Data->LoadPicture();
  if (_Data->Type == "CG") {
    if (!Cg_Picture) return;
    Cg_Picture->sprite = picture;
    // The size is worked out from the sprite, so the sprite must be assigned first.
    CoverScreen();
    Cg_Picture->gameObject()->SetActive(true);
    return;
  }
  if (Name) Name->text = _Data->Name;
  if (Explanation) Explanation->text = _Data->Explanation;
  if (Picture) Picture->sprite = picture;
  gameObject()->SetActive(true);
}

// Story pictures are drawn wider and taller than the screen for other aspect ratios: the full-screen
// view fills the screen and lets the margins fall outside it, as the story scene does.
void ExplanationPageControl::CoverScreen() {
  RectTransform* r = Cg_Picture->rect();
  const auto& sprite = Cg_Picture->sprite;
  if (!r || !sprite || sprite->width <= 0 || sprite->height <= 0) return;
  const auto& screen = Runtime::Current()->screen;
  // The larger ratio wins: a 1000 x 1600 sprite on a 720 x 1280 screen gives 0.72 and 0.8, so it
  // is drawn 800 x 1280.
  const float k =
      std::max(screen.width / static_cast<float>(sprite->width), screen.height / static_cast<float>(sprite->height));
  r->size = {sprite->width * k, sprite->height * k};
}

void ExplanationPageControl::CloseExplanationPage() {
  gameObject()->SetActive(false);
  if (Picture) Picture->sprite.reset();
  if (shown_) shown_->ReleasePicture();
  shown_ = nullptr;
  // Comes last, once the image and the entry have been told to let go.
  Runtime::Current()->resources().ReleaseUnused();
}

void ExplanationPageControl::CloseCgPicture() {
  if (Cg_Picture) {
    Cg_Picture->gameObject()->SetActive(false);
    Cg_Picture->sprite.reset();
  }
  if (shown_) shown_->ReleasePicture();
  shown_ = nullptr;
  Runtime::Current()->resources().ReleaseUnused();
}
