#include "tutorial/ExplanationPageControl.h"

#include "gallery/IllustratedClass.h"
#include "gallery/IllustratedGroupControl.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void ExplanationPageControl::Awake() { IllustratedGroup_Control = Runtime::Current()->Find<IllustratedGroupControl>(); }

void ExplanationPageControl::ShowExplanationPage(IllustratedClass* _Data) {
  if (!_Data) return;
  if (shown_ && shown_ != _Data) shown_->ReleasePicture();
  shown_ = _Data;
  auto picture = _Data->LoadPicture();
  if (_Data->Type == "CG") {
    if (!Cg_Picture) return;
    Cg_Picture->sprite = picture;
    Cg_Picture->gameObject()->SetActive(true);
    return;
  }
  if (Name) Name->text = _Data->Name;
  if (Explanation) Explanation->text = _Data->Explanation;
  if (Picture) Picture->sprite = picture;
  gameObject()->SetActive(true);
}

void ExplanationPageControl::CloseExplanationPage() {
  gameObject()->SetActive(false);
  if (Picture) Picture->sprite.reset();
  if (shown_) shown_->ReleasePicture();
  shown_ = nullptr;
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
