#pragma once
// The choice page: two buttons for the A/B choice that ends a choice line.
#include "platform/Component.h"

class SelectClass;
class StoryPlayer;
class LocalDataControl;
struct StoryDataClass;

class StorySelectControl : public Component {
 public:
  COMPONENT(StorySelectControl)
  SelectClass* Select_A = nullptr;
  SelectClass* Select_B = nullptr;
  StoryPlayer* Story_Player = nullptr;
  LocalDataControl* LocalData_Control = nullptr;

  void Awake() override;
  void ShowSelectPage(const StoryDataClass& _Data);
  // A pick: continue at its line first, then record it (so a jump to the end line saves the
  // chapter before the pick's points count), then close the page.
  void ClickSelect(const SelectClass& _Data);

 private:
  void ResumeReaderModes();
};
