#pragma once
// The pages of the event page, edit mode and the jump back: the picks of the common route are
// replayed into the save in one store transaction and the story opens on the chapter after them
// (or on the first chapter of the route they choose).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"

class ChapterClass;
class CharacterEventClass;
class DialogClass;
class EventPageControl;
class LocalDataControl;
class ISceneChange;
class StoryControl;

// What a jump reads of its target: a chapter node's route, chapter and page, or the very start of
// the common route when nothing has been picked.
struct ChapterReference {
  int32_t Characher_Index = 0;
  int32_t Index = 0;
  CharacterEventClass* CharacterEvent_Class = nullptr;
};

class CharacterEventControl : public Component {
 public:
  COMPONENT(CharacterEventControl)
  LocalDataControl* LocalData_Control = nullptr;
  EventPageControl* EventPage_Control = nullptr;
  std::vector<CharacterEventClass*> CharacterEvent_Arr;  // the pages below, hidden ones too
  DialogClass* Event_Dialog = nullptr;                   // design-time: SelectA confirms, SelectB cancels
  std::optional<ChapterReference> Chapter_Class;         // the pending jump's target
  StoryControl* Story_Control = nullptr;
  ISceneChange* MainPage_Control = nullptr;
  int32_t CurrentPage_Index = 0;

  void Awake() override;
  void SetEditMode();
  void ReplayEventPage(int _Index);
  void EventPageChange(int _Index);
  void GetEventEditorStatus();
  void setButtonEvent(const ChapterClass& _ChapterClass);
  void setButtonEvent(const ChapterReference& target);
  void EventClickAction_A();
  void EventClickAction_B();
  void EventClickAction_C();
  void JumpStory();

  // True once a jump has been carried out: the scene is about to change and nothing more is taken.
  bool jumped() const { return jumped_; }

  static constexpr const char* kFirstText = "要讓時光回溯，\n回到故事的這一刻嗎？";
  static constexpr const char* kSecondText = "金錢跟業績會被繼承，但當前紀錄不會保存喔!";
  static constexpr int kCommonChapters = 8;
  static constexpr int kStoryScene = 2;

 private:
  CharacterEventClass* Page(int i) const;
  bool PrepareJump(ChapterReference& t);
  void ClearDialog();
  bool jumped_ = false;
};
