#include "story/SelectClass.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/StorySelectControl.h"
#include "story/data/StoryDataClass.h"

void SelectClass::Awake() { Btn_txt = gameObject()->GetComponentInChildren<Text>(true); }

void SelectClass::SetData(const StoryDataClass& _Data, const std::string& Str) {
  const bool a = Str == "A";
  if (Btn_txt) Btn_txt->text = a ? _Data.selectA : _Data.selectB;
  beau = a ? _Data.beauA : _Data.beauB;
  Point = a ? _Data.PointA : _Data.PointB;
  Jump = a ? _Data.JumpA : _Data.JumpB;
  Index = a ? 0 : 1;
}

void SelectClass::Click() {
  if (auto* page = Runtime::Current()->Find<StorySelectControl>()) page->ClickSelect(*this);
}
