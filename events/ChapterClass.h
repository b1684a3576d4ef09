#pragma once
// One chapter node of an event tree: the title button, the question, the two answers and the five
// lines that join them to the nodes above and below.
#include <array>
#include <cstdint>

#include "platform/Component.h"

class Button;
class CharacterEventClass;
class EventClass;
class GameObject;
class Image;
struct ChapterData;

class ChapterClass : public Component {
 public:
  COMPONENT(ChapterClass)
  int32_t Characher_Index = 0;  // the page that drew the node
  int32_t Index = 0;            // event index: position of the record in the event file
  CharacterEventClass* CharacterEvent_Class = nullptr;
  ChapterData* Chapter_Data = nullptr;
  Button* Chapter_Button = nullptr;
  GameObject* Question = nullptr;
  Image* Question_Image = nullptr;
  EventClass* SelectA_Button = nullptr;
  EventClass* SelectB_Button = nullptr;
  // 0 into the chapter waiting for a pick (edit look); 1 and 3 answer A's, 2 and 4 answer B's;
  // 3 and 4 lead on to the node below.
  std::array<Image*, 5> Line_Arr{};

  void Awake() override;
  // Fills the node from Chapter_Data and draws the saved look.
  void SetData(int _Characher_Index);
  void SetLine(int _Index);
  // The chapter waiting for a pick in the edit look.
  void SetPreview();

  Image* Line(int i) const { return i >= 0 && i < 5 ? Line_Arr[i] : nullptr; }
  // The last chapter of the common route leads nowhere, so its lines 3 and 4 stay hidden.
  bool IsLastCommon() const;

  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr Color kGrey{0.75f, 0.75f, 0.75f, 1};

 private:
  void Bind();
  void Tint(Color c);
};
