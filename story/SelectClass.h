#pragma once
// One choice button of the choice page: its label and what the pick scores and where it leads.
#include <cstdint>
#include <string>

#include "platform/Component.h"

class Text;
class StorySelectControl;
struct StoryDataClass;

class SelectClass : public Component {
 public:
  COMPONENT(SelectClass)
  Text* Btn_txt = nullptr;  // the label among the button's children
  int32_t beau = -1;        // route scored, character index minus 1; -1 none
  int32_t Point = 0;
  int32_t Jump = 0;   // line to continue with
  int32_t Index = 0;  // 0 choice A, 1 choice B

  void Awake() override;
  // Fills the button from a choice line: "A" takes the A fields, any other side the B fields.
  void SetData(const StoryDataClass& _Data, const std::string& Str);
  // Bound to the button: hands the pick to the page.
  void Click();
};
