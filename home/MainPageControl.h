#pragma once
// The home page: buys the next chapter with money, starts the all-routes story once every ending
// has been seen, sends the player to work, and shows the end-of-play-through messages on opening.
#include <string>

#include "core/SaveHooks.h"
#include "platform/Component.h"

class GameObject;
class DialogClass;
class SystemDialogControl;
class StoryControl;
class LocalDataControl;
class BGMControl;
class Text;
struct StoryPlayerData;
struct PlayerData;

class MainPageControl : public Component, public ISceneChange {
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
  // Beside the price message (design-time): the chapter's title, and a line on the price (what is
  // missing, or that a paid chapter costs nothing this time).
  Text* StoryTitle_txt = nullptr;
  Text* StoryNote_txt = nullptr;

  void Awake() override;
  // Prepares the next chapter and asks for its price.
  void ShowStory();
  void Spend();
  void JumpToStroy();
  void JumpToAllOverStroy();
  void ChangeScene(int Index) override;
  void setWorkBGM();

  static constexpr int kStoryScene = 2;
  static constexpr int kAllStoryScene = 5;
  static constexpr const char* kFreeNote = "這一章已經付過錢，這次免費";

  // The title of the chapter now prepared: the event page's chapter title, or for a route's ending
  // the ending's name; "" when the content has none.
  std::string PreparedTitle() const;
  // The same for any chapter chosen from the player's progress (the next-chapter card's peek).
  static std::string TitleOf(const StoryPlayerData& s, const PlayerData& p);

 private:
  bool HasLines() const;
  void ShowPriceNotes(bool free, int price);
};
