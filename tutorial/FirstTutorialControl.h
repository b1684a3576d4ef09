#pragma once
// The first-run tutorial: steps of a picture, a text and a next button shown over the home and the
// work scene. It lives under the persistent object, moves under each scene's "Canvas" as the scene
// loads, lays its own buttons over the scene's work and home buttons, and waits in the shop until
// the player has earned a little money. Finishing it sets Tutorial_Index to 1 and removes it.
//
// Broken content never holds the game: an unreadable file ends the tutorial unshown (Tutorial_Index
// kept, so a mended file shows it next time), a missing picture leaves the picture area empty, and a
// step pointing at a button the scene lacks becomes an ordinary step with its next button usable.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "tutorial/TutorialData.h"

class BGMControl;
class Button;
class Image;
class LocalDataControl;
class Text;

class FirstTutorialControl : public Component {
 public:
  COMPONENT(FirstTutorialControl)
  static constexpr const char* kFile = "TextAsset/Tutorial/TutorialData_Main";
  static constexpr const char* kPictures = "Image/Tutorial/Main";
  static constexpr int kWaitMoney = 20;

  GameObject* TutorialGroup = nullptr;  // design-time
  std::optional<std::string> TutorialData_Json;
  std::vector<TutorialData> TutorialData_List;
  std::vector<std::shared_ptr<Sprite>> Pic_Library;
  LocalDataControl* LocalData_Control = nullptr;
  BGMControl* BGM_Control = nullptr;
  int CurrentNum = 0;
  Button* Btn = nullptr;                   // design-time: the next-step button
  Image* Pic = nullptr;                    // design-time
  Text* Txt = nullptr;                     // design-time
  GameObject* Mask = nullptr;              // design-time: shown while waiting for money
  Button* ToWork_Button = nullptr;         // design-time
  Button* BackMain_Button = nullptr;       // design-time
  GameObject* Counters_Pointer = nullptr;  // design-time: points at the counters the first step speaks of
  bool IsWait = false;
  bool IsInit = false;

  void Awake() override;
  void Update() override;
  void OnSceneLoaded(const std::string& scene) override;
  void Init();
  void SettingTutorial(int _Index);
  void ShowNextTutorial();
  std::shared_ptr<Sprite> GetPic(const std::string& _Name) const;
  void Action_0();
  void Action_1();
  void Action_2();
  void Action_0_Click();
  void Action_2_Click();

 private:
  // Lays a tutorial button over the scene's button of that name; false when the scene has none.
  bool LayOver(Button* own, const char* sceneButton);
  // A card's buttons ignore taps for a moment after it appears (TutorialTapGuard).
  static void Guard(Button* b);
  static void Usable(Button* b, bool on);
  void ToPersistent();
  void FadeTo(const char* clip);
  void Remove();
};
