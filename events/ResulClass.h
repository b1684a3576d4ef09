#pragma once
// The result node at the foot of a route page: the route's two endings, shown once reached, the
// ending of the current play-through highlighted.
#include "platform/Component.h"

class Button;
struct EventResultData;

class ResulClass : public Component {
 public:
  COMPONENT(ResulClass)
  EventResultData* Result_Data = nullptr;
  Button* SelectA_Button = nullptr;  // ending entry 0
  Button* SelectB_Button = nullptr;  // ending entry 1

  void Awake() override;
  void SetData();
  void SetStatus(int _Value);
  // Replaying an ending from here is switched off.
  void JumpToStory(int _Resul_Index);

  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr Color kGrey{0.75f, 0.75f, 0.75f, 1};

 private:
  void Bind();
};
