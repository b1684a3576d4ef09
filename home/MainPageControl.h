#pragma once
// The home page: buys the next chapter with money, starts the all-routes story once every ending
// has been seen, sends the player to work, and shows the end-of-play-through messages on opening.
#include "platform/Component.h"

class GameObject;
class DialogClass;
class SystemDialogControl;
class StoryControl;
class LocalDataControl;
class BGMControl;

class MainPageControl : public Component {
 public:
  COMPONENT(MainPageControl)
  GameObject* StoryPage = nullptr;  // holds the story dialog (design-time)
  DialogClass* Dialog = nullptr;    // the story-entry dialog (design-time)
  SystemDialogControl* SystemDialog_Control = nullptr;
  StoryControl* Story_Control = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  BGMControl* BGM_Control = nullptr;
  GameObject* AllOver_Btn = nullptr;         // plays the all-routes story again (design-time)
  GameObject* Cg_Illustrated_Btn = nullptr;  // opens the story-picture gallery (design-time)

  void Awake() override;
  // Prepares the next chapter and asks for its price.
  void ShowStory();
  void Spend();
  void JumpToStroy();
  void JumpToAllOverStroy();
  void ChangeScene(int Index);
  void setWorkBGM();

  static constexpr int kStoryScene = 2;
  static constexpr int kAllStoryScene = 5;

 private:
  bool HasLines() const;
};
