#pragma once
// Sets the home girl up when the home page opens: her look from GirlLevel and her lines from the
// current route and chapter, or from the ending reached.
#include <memory>
#include <vector>

#include "platform/Component.h"

class LocalDataControl;
class MainGirlDataControl;
class MainGirlClass;
struct AnimationSet;
struct GirlTalkData;

class MainGirControl : public Component {
 public:
  COMPONENT(MainGirControl)
  LocalDataControl* LocalData_Control = nullptr;
  MainGirlDataControl* MainGirlData_Control = nullptr;
  MainGirlClass* Main_Girl = nullptr;  // design-time
  // By look, one slot per look template; only the look she wears is loaded (every look's frames
  // decoded at once would hold several times the pictures of the one on screen).
  std::vector<std::shared_ptr<AnimationSet>> Anim_Arr;
  int nowChapter = 0;
  int tempLevel = 0;

  void Awake() override;

 private:
  void LoadLook(int look);
  int FirstLineChapter(int route, int storyIndex) const;
  GirlTalkData PickLines(int route, int c);
  void SetAlpha(float a);
};
