/*
 * Turns one answer of a chapter node into a button whose colour shows its state and whose touch,
 * in edit mode, records a pick. The node hands over its data through SetData, and SetStatus sets
 * the colour and whether touches are taken. A touch undoes the sibling answer, adds this item to
 * the page's SelectEvent_List, the shared record of picks, and asks the page for a new preview.
 */
#include "events/EventClass.h"

#include <algorithm>

#include "audio/AudioControl.h"
#include "core/LocalDataControl.h"
#include "events/ChapterClass.h"
#include "events/CharacterEventClass.h"
#include "events/EventPageControl.h"
#include "events/data/ChapterData.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/JsonRead.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

// Both fields are read before the component is added, so data lacking either one leaves the object
// as it was.
REGISTER_TEMPLATE_COMPONENT(EventClass, [](GameObject& o, const Json& j, const JsonRead& r) -> Component* {
  std::string name;
  std::vector<Color> colors;
  if (!(r.Get(j, "SelectName", name) && r.Get(j, "Color_Arr", colors))) return nullptr;
  auto* item = o.AddComponent<EventClass>();
  item->SelectName = name;
  item->Color_Arr = colors;
  return item;
});

void EventClass::Awake() {
  EventPage_Control = Runtime::Current()->Find<EventPageControl>();
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  Bind();
}

// The node fills its answers right after it is built, possibly before this item has woken.
void EventClass::Bind() {
  // Btn doubles as the bound mark: several methods call this, yet the listener is added once, so
  // one touch runs onClick once.
  if (Btn) return;
  Btn = gameObject()->GetComponent<Button>();
  Img = gameObject()->GetComponent<Image>();
  if (!Txt)
    if (GameObject* t = gameObject()->FindChild("Text")) Txt = t->GetComponent<Text>();
  if (!Btn) return;
  Btn->disabledColor = {1, 1, 1, 1};  // the colours of Color_Arr alone tell the answer's state
  Btn->onClick.AddPersistentListener([this] { onClick(); });
}

void EventClass::SetData(const ChapterData& _Data, ChapterClass* _Chapter) {
  Bind();
  myChapter = _Chapter;
  if (SelectName == "A")
    Event_Data = {_Data.beauA, _Data.PointA, _Data.selectA};
  else
    Event_Data = {_Data.beauB, _Data.PointB, _Data.selectB};
  if (Txt) Txt->text = Event_Data.Text;
}

void EventClass::Paint(int index) {
  if (index < 0 || index >= static_cast<int>(Color_Arr.size())) {
    Log::Error("選項顏色只有 " + std::to_string(Color_Arr.size()) + " 種，沒有第 " + std::to_string(index) + " 種");
    return;
  }
  if (Img) Img->color = Color_Arr[index];
}

void EventClass::SetStatus(int _Index) {
  Bind();
  // Looked up again because this can run before Awake; without the control the button takes no
  // touches.
  EventPage_Control = Runtime::Current()->Find<EventPageControl>();
  if (Btn) Btn->SetInteractable(EventPage_Control && EventPage_Control->Mode);
  Paint(_Index);
}

void EventClass::onClick() {
  if (!myChapter) return;
  const bool lastCommon = myChapter->Characher_Index == 0 && myChapter->IsLastCommon();
  if (!EventPage_Control || !EventPage_Control->Mode) return;
  if (auto* audio = Runtime::Current()->Find<AudioControl>()) audio->PlayAudio(kPickSound, 5);

  // A picked answer takes no more touches until it is reset, so it cannot enter the list twice.
  if (Btn) Btn->SetInteractable(false);
  myChapter->SetLine(0);
  auto show = [&](int line, bool on) {
    if (Image* l = myChapter->Line(line)) l->gameObject()->SetActive(on);
  };
  if (SelectName == "A") {
    if (myChapter->SelectB_Button) myChapter->SelectB_Button->ResetClick();
    show(1, true);
    show(3, !lastCommon);
  } else if (SelectName == "B") {
    if (myChapter->SelectA_Button) myChapter->SelectA_Button->ResetClick();
    show(2, true);
    show(4, !lastCommon);
  }
  Paint(2);
  TargetIndex = Event_Data.Beau;
  TempScore = Event_Data.Value;

  CharacterEventClass* page = myChapter->CharacterEvent_Class;
  if (!page) return;
  // The sibling has left the list by now, so a node counts once: with three picks, changing one
  // from A to B takes the size from 3 to 2 and back to 3.
  page->SelectEvent_List.push_back(this);
  page->PreViewChapter(static_cast<int>(page->SelectEvent_List.size()));
}

void EventClass::ResetClick() {
  Bind();
  if (Btn) Btn->SetInteractable(true);
  Paint(0);
  if (!myChapter || !myChapter->CharacterEvent_Class) return;
  auto& list = myChapter->CharacterEvent_Class->SelectEvent_List;
  // Erases nothing when this item was not picked.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}
