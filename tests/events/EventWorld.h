#pragma once
// The home scene with its event page over the packaged content: a save prepared in memory before
// the page opens, helpers to open it, switch modes, pick answers and confirm the jump back.
#include <stdexcept>
#include <string>

#include "core/LocalDataControl.h"
#include "events/ChapterClass.h"
#include "events/CharacterEventClass.h"
#include "events/CharacterEventControl.h"
#include "events/EventBookMarkControl.h"
#include "events/EventClass.h"
#include "events/EventPageControl.h"
#include "events/ResulClass.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "tests/story/StoryPlayerWorld.h"
#include "widgets/DialogClass.h"

struct EventWorld : StoryPlayerWorld {
  explicit EventWorld(std::string content = DefaultContent()) : StoryPlayerWorld(std::move(content)) {
    save->Player_Data.Money = 4321;
    save->Player_Data.Achievement = 87;
    // Past both tutorials, as a player who reaches the event page is; the tutorial tests set their own.
    save->Player_Data.Tutorial_Index = 2;
    save->SavePlayerData();
    prefs.SetInt("IsEvent", 1);
  }

  // Saved answer state of common event record k.
  void Saved(int character, int k, int select, int open) {
    auto& e = save->LocalGameCharacterData_Arr[character].LocalEventData_List.at(k);
    e.SelectStatus = select;
    e.OpenStatus = open;
  }
  void ReachAllCommon() {
    for (int k = 0; k < 8; ++k) Saved(0, k, 1, 1);
  }

  void Open() {
    rt->LoadScene("Main");
    Frame();
    Press("Event_Button");
    Frame();
    pages = rt->Find<CharacterEventControl>();
    modes = rt->Find<EventPageControl>();
    marks = rt->Find<EventBookMarkControl>();
  }
  GameObject* Object(const std::string& name) const { return rt->FindObject(name); }
  // A press as the player makes it: nothing happens on an unusable button; a missing object fails
  // the test (gtest reports the exception).
  void Press(const std::string& name) {
    GameObject* o = Object(name);
    if (!o) throw std::runtime_error("no active object named " + name);
    if (auto* b = o->GetComponent<Button>()) b->OnClick();
    if (auto* t = o->GetComponent<Toggle>()) t->OnClick();
  }
  void Edit(bool on) {
    modes->Mode_Toggle->SetIsOn(on);
    Frame();
  }

  CharacterEventClass* Page(int i) const { return pages->CharacterEvent_Arr.at(i); }
  ChapterClass* Node(int k, int page = 0) const { return Page(page)->Chapter_List.at(k); }
  EventClass* Answer(int k, char ab, int page = 0) const {
    return ab == 'A' ? Node(k, page)->SelectA_Button : Node(k, page)->SelectB_Button;
  }
  void Pick(int k, char ab) {
    if (Button* b = Answer(k, ab)->Btn) b->OnClick();
  }
  DialogClass* Dialog() const { return pages->Event_Dialog; }
  std::string DialogText() const { return Dialog()->Dialog_Txt->text; }
  bool DialogShown() const { return Dialog()->gameObject()->activeSelf(); }
  void Yes() { Dialog()->SelectA->OnClick(); }
  void No() { Dialog()->SelectB->OnClick(); }

  PlayerData Stored() const {
    PlayerData p;
    std::string error;
    JsonCodec::FromText(prefs.GetString("PlayerData"), p, "PlayerData", error);
    return p;
  }
  LocalGameCharacherData StoredRecord(int i) const {
    LocalGameCharacherData r;
    std::string error;
    JsonCodec::FromText(prefs.GetString(LocalDataControl::CharacterKey(i)), r, "record", error);
    return r;
  }

  CharacterEventControl* pages = nullptr;
  EventPageControl* modes = nullptr;
  EventBookMarkControl* marks = nullptr;
};
