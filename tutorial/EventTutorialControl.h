#pragma once
// The event page's own tutorial: shown once, the first time the page opens after the first-run
// tutorial; its last step raises Tutorial_Index to 2.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "tutorial/TutorialData.h"

class Button;
class GameObject;
class Image;
class LocalDataControl;
class Text;

class EventTutorialControl : public Component {
 public:
  COMPONENT(EventTutorialControl)
  GameObject* TutorialGroup = nullptr;  // design-time: picture, text and the button to go on
  std::optional<std::string> TutorialData_Json;
  std::vector<TutorialData> TutorialData_List;
  LocalDataControl* LocalData_Control = nullptr;
  std::vector<std::shared_ptr<Sprite>> Pic_Library;
  int32_t CurrentNum = 0;
  Button* Btn = nullptr;       // design-time
  Image* Pic = nullptr;        // design-time
  Text* Txt = nullptr;         // design-time
  GameObject* Mask = nullptr;  // design-time

  void Awake() override;
  void Init();
  void SettingTutorial(int _Index);
  void ShowNextTutorial();
  std::shared_ptr<Sprite> GetPic(const std::string& _Name) const;

  static constexpr const char* kFile = "TextAsset/Tutorial/TutorialData_Event";
  static constexpr const char* kPictures = "Image/Tutorial/Event";

 private:
  void Finish();
};
