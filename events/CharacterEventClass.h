#pragma once
// One page of the event page: a character's event tree drawn from the node templates, in the saved
// look (what the save holds) or the edit look (picks made again, chapter by chapter).
#include <cstdint>
#include <vector>

#include "platform/Component.h"

class ChapterClass;
class EventBookMarkControl;
class EventClass;
class EventDataControl;
class GameObject;
class LocalDataControl;
class ResulClass;
struct CharacterEventData;
struct EventResultData;

class CharacterEventClass : public Component {
 public:
  COMPONENT(CharacterEventClass)
  int32_t Index = 0;           // design-time: the character index, 0 to 4
  GameObject* Grop = nullptr;  // design-time: holds the nodes, chapters in order, then the result node
  EventDataControl* EventData_Control = nullptr;
  CharacterEventData* CharacterEvent_Data = nullptr;
  EventResultData* EventResult_Data = nullptr;
  EventBookMarkControl* EventBookMark_Control = nullptr;
  std::vector<ChapterClass*> Chapter_List;
  ResulClass* Result_Class = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  std::vector<EventClass*> SelectEvent_List;  // the picks of edit mode, in the order made

  // Design-time: vertical gap between nodes and the margin above the first one (design pixels).
  float NodeSpacing = 0;
  float TopMargin = 24;
  float BottomMargin = 48;

  void Awake() override;
  void Init();
  void SpawnChapter();
  void SpawnResult();
  void RePlay();
  void PreViewChapter(int _Index);
  void PreView();

  // Stacks the shown nodes from the top of Grop and sizes Grop to hold them.
  void LayoutGrop();
  void Reveal(GameObject* node);

 private:
  void CopySaved(int k);
  int SavedOpenStatus(int k) const;
  void CheckCounts() const;
  void Name(ChapterClass* chapter, int k) const;
};
