#pragma once
// Story selection: decides which chapter the story scene plays next and what it costs, from the
// player's progress, and keeps it prepared in StoryPlayer_Data across the scene change.
#include <cstdint>
#include <vector>

#include "core/SaveHooks.h"
#include "platform/Component.h"
#include "story/data/StoryPlayerData.h"

class LocalDataControl;
class StoryDataControl;
struct CharacterStoryData;

class StoryControl : public Component, public IStorySelection {
 public:
  COMPONENT(StoryControl)

  LocalDataControl* LocalData_Control = nullptr;
  StoryDataControl* StoryData_Control = nullptr;
  StoryPlayerData StoryPlayer_Data;
  // Price slots: common chapters by the last finished chapter number, route chapters by their
  // number less the route's offset (8 upward), endings 10 (A), 9 (B, C), 8 (D).
  std::vector<int32_t> Price_Arr;

  void Awake() override;

  // The next chapter of the current route, or its ending once one is due.
  void SetStoryData() override;
  // What SetStoryData would prepare, written into a copy of the prepared chapter; nothing is
  // prepared and nothing logged. False when there is no next chapter to offer.
  bool PeekStoryData(StoryPlayerData& out) const;
  bool HasStoryLines() const override { return StoryPlayer_Data.Story_Data && !StoryPlayer_Data.Story_Data->empty(); }
  // The all-routes story; the other fields keep the last chapter prepared.
  void SetAllOverStoryData();
  // The chapter numbered _Index of route _Characher_Index (the event page's jump back).
  void JumpStoryPlayerData(int _Characher_Index, int _Index);
  // Same, from an event-page chapter item (anything with Characher_Index and Index).
  template <class ChapterItem>
  void JumpStoryPlayerData(const ChapterItem& _ChapterClass) {
    JumpStoryPlayerData(_ChapterClass.Characher_Index, _ChapterClass.Index);
  }

  // The table used when the economy file is missing: 18 slots rising from 20.
  static std::vector<int32_t> DefaultPrices();

 private:
  void LoadPrices();
  int32_t PriceAt(int slot, bool quiet = false) const;
  // SetStoryData's choice, into `into`; `quiet` keeps the log out of it.
  bool Choose(StoryPlayerData& into, bool quiet) const;
  static void Prepare(StoryPlayerData& into, const CharacterStoryData& chapter, int route, int next);
};
