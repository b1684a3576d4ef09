#pragma once
// The name scene: the confirm button is usable while a name is typed; confirming creates the
// player and opens the first chapter.
#include "platform/Component.h"

class IStorySelection;
class LocalDataControl;
class Button;
class Text;
class InputField;

class FirstControl : public Component {
 public:
  COMPONENT(FirstControl)
  IStorySelection* Story_Control = nullptr;
  LocalDataControl* LoaclData_Control = nullptr;
  Button* Btn = nullptr;
  Text* Txt = nullptr;
  InputField* Field = nullptr;  // where the player types; its text is what Txt shows
  void Awake() override;
  void Update() override;
  void ChangeName();
  void JumpToStroy();
  void ChangeScene(int Index);

 private:
  std::string Typed() const;
};
