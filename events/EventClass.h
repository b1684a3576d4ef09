#pragma once
// One answer item of a chapter node: shows the answer, takes its colour from the saved or edited
// state, and in edit mode is the pick that the jump back and the route forecast count.
#include <cstdint>
#include <string>
#include <vector>

#include "events/data/EventData.h"
#include "platform/Component.h"

class Button;
class ChapterClass;
class EventPageControl;
class Image;
class LocalDataControl;
class Text;
struct ChapterData;

class EventClass : public Component {
 public:
  COMPONENT(EventClass)
  EventPageControl* EventPage_Control = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  std::string SelectName;  // "A" on the first answer of a node, "B" on the second (design-time)
  ChapterClass* myChapter = nullptr;
  EventData Event_Data;
  Button* Btn = nullptr;
  Image* Img = nullptr;
  int32_t TargetIndex = -1;  // route of the last pick, as character index minus 1
  int32_t TempScore = 0;     // points of the last pick
  Text* Txt = nullptr;       // design-time: the child text "Text" when not set
  // Design-time: 0 not picked, 1 picked in the saved play-through, 2 picked in edit mode.
  std::vector<Color> Color_Arr;

  void Awake() override;
  void SetData(const ChapterData& _Data, ChapterClass* _Chapter);
  void SetStatus(int _Index);
  void onClick();
  void ResetClick();

  static constexpr const char* kPickSound = "Click";

 private:
  void Bind();
  void Paint(int index);
};
