#pragma once
// The title button of a chapter node: in edit mode it offers the jump back to that chapter.
#include "platform/Component.h"

class ChapterClass;
class CharacterEventControl;

class ChapterButton : public Component {
 public:
  COMPONENT(ChapterButton)
  ChapterClass* Chapter_Class = nullptr;  // the node the button belongs to (its parent when not set)
  CharacterEventControl* CharacterEvent_Control = nullptr;

  void Awake() override;
  void OnClick();
};
