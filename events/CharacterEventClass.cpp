/*
 * Builds one page's event tree from templates, fills it from the save and lays it out in a
 * scrolling column. Awake runs Init for the data, spawns the chapter nodes and, except on page 0,
 * the result node, then calls RePlay, which can be run again whenever the saved look is wanted.
 * PreViewChapter turns the same nodes into the edit look. Both end by stacking the nodes with
 * LayoutGrop, and Reveal relies on the positions it sets. The saved statuses are copied into the
 * event records before the nodes draw from them.
 */
#include "events/CharacterEventClass.h"

#include <algorithm>
#include <utility>

#include "core/LocalDataControl.h"
#include "events/ChapterClass.h"
#include "events/EventBookMarkControl.h"
#include "events/EventClass.h"
#include "events/ResulClass.h"
#include "events/data/EventDataControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/ScrollRect.h"
#include "story/data/StoryDataControl.h"

void CharacterEventClass::Awake() {
  Init();
  // Chapters go in before the result, because LayoutGrop stacks the children in the order Grop
  // holds them. If Init found no data, both spawn methods return early and RePlay walks an empty
  // list.
  SpawnChapter();
  if (Index != 0) {
    SpawnResult();
    gameObject()->SetActive(false);
  }
  RePlay();
}

void CharacterEventClass::Init() {
  Runtime* rt = Runtime::Current();
  EventData_Control = rt->Find<EventDataControl>();
  EventBookMark_Control = rt->Find<EventBookMarkControl>();
  LocalData_Control = rt->Find<LocalDataControl>();
  if (!EventData_Control || Index < 0 || Index >= static_cast<int>(EventData_Control->CharacterEvent_Arr.size())) {
    Log::Error("事件頁 " + std::to_string(Index) + " 找不到事件資料");
    return;
  }
  CharacterEvent_Data = &EventData_Control->CharacterEvent_Arr[Index];
  EventResult_Data = &EventData_Control->EventResultData_Arr[Index];
  CheckCounts();
}

// Content that does not match the story or the save is drawn as far as it goes; each mismatch is
// named once with its file.
void CharacterEventClass::CheckCounts() const {
  const auto& files = EventData_Control->EventDataJson_Arr;
  const std::string file = Index < static_cast<int>(files.size()) ? files[Index].name : std::to_string(Index);
  const int chapters = static_cast<int>(CharacterEvent_Data->ChapterData_List.size());
  if (auto* story = Runtime::Current()->Find<StoryDataControl>())
    if (const auto* list = story->RouteList(Index)) {
      // Each story line whose selectA is not "n" counts as one choice, to be matched by one
      // chapter in the event file.
      int choices = 0;
      for (const auto& chapter : *list)
        for (const auto& line : chapter.StoryData_List) choices += line.selectA != "n";
      if (choices != chapters)
        Log::Error("事件檔 " + file + " 有 " + std::to_string(chapters) + " 章，劇情有 " + std::to_string(choices) +
                   " 個選擇");
    }
  for (const ChapterData& d : CharacterEvent_Data->ChapterData_List)
    if (d.beauA < -1 || d.beauA > 3 || d.beauB < -1 || d.beauB > 3) {
      Log::Error("事件檔 " + file + " 第 " + std::to_string(d.ID) + " 章的選項路線超出範圍，不計分");
      break;
    }
  const auto& results = EventData_Control->EventResultJson_Arr;
  if (Index != 0 && EventResult_Data->Result_List.size() < 2)
    Log::Error("結局檔 " + (Index < static_cast<int>(results.size()) ? results[Index].name : std::to_string(Index)) +
               " 少於兩個結局");
}

void CharacterEventClass::CopySaved(int k) {
  ChapterData& d = CharacterEvent_Data->ChapterData_List[k];
  // Cleared first, so a missing control, an index with no character slot or a short saved list
  // leaves 0 and 0, not an earlier look.
  d.SelectStatus = 0;
  d.OpenStatus = 0;
  if (!LocalData_Control || Index < 0 || Index >= LocalDataControl::kCharacterCount) return;
  const auto& saved = LocalData_Control->LocalGameCharacterData_Arr[Index].LocalEventData_List;
  if (k >= static_cast<int>(saved.size())) return;  // no record: the chapter counts as not reached
  d.SelectStatus = saved[k].SelectStatus;
  d.OpenStatus = saved[k].OpenStatus;
}

// Reads the page's own record, so the value is current only after CopySaved(k).
int CharacterEventClass::SavedOpenStatus(int k) const {
  return CharacterEvent_Data ? CharacterEvent_Data->ChapterData_List[k].OpenStatus : 0;
}

void CharacterEventClass::SpawnChapter() {
  if (!CharacterEvent_Data || !Grop) return;
  const Json* tmpl = EventData_Control->Chapter_Prefab.get();
  if (!tmpl) return;  // the data has logged the missing template
  const int n = static_cast<int>(CharacterEvent_Data->ChapterData_List.size());
  for (int k = 0; k < n; ++k) {
    GameObject* node = Prefab::Instantiate(*tmpl, Grop);
    if (!node) continue;
    node->SetAsLastSibling();
    node->localScale = {1, 1, 1};
    auto* chapter = node->GetComponent<ChapterClass>();
    if (!chapter) {
      Log::Error("事件節點樣板沒有 ChapterClass");
      node->Destroy();
      return;
    }
    chapter->CharacterEvent_Class = this;
    chapter->Index = k;
    // The node points at the page's own record, so what CopySaved writes next is what SetData
    // draws.
    chapter->Chapter_Data = &CharacterEvent_Data->ChapterData_List[k];
    Chapter_List.push_back(chapter);
    CopySaved(k);
    chapter->SetData(Index);
    Name(chapter, k);
  }
}

// Scripts and tests reach a node's title and answers by these names; the parts are bound by their
// template names before this.
void CharacterEventClass::Name(ChapterClass* chapter, int k) const {
  const std::string n = std::to_string(k);
  chapter->gameObject()->SetName("Chapter_" + n);
  if (chapter->Chapter_Button) chapter->Chapter_Button->gameObject()->SetName("EventChapter_" + n);
  if (chapter->SelectA_Button) chapter->SelectA_Button->gameObject()->SetName("EventAnswer_" + n + "_A");
  if (chapter->SelectB_Button) chapter->SelectB_Button->gameObject()->SetName("EventAnswer_" + n + "_B");
}

void CharacterEventClass::SpawnResult() {
  // EventResult_Data is set only when EventData_Control exists, so this test has to come before
  // the one that follows that pointer.
  if (!EventResult_Data || !Grop || !EventData_Control->Result_Prefab) return;
  GameObject* node = Prefab::Instantiate(*EventData_Control->Result_Prefab, Grop);
  if (!node) return;
  node->localScale = {1, 1, 1};
  Result_Class = node->GetComponent<ResulClass>();
  if (!Result_Class) {
    Log::Error("結局節點樣板沒有 ResulClass");
    node->Destroy();
    return;
  }
  Result_Class->Result_Data = EventResult_Data;
  if (LocalData_Control && Index < LocalDataControl::kCharacterCount)
    EventResult_Data->Status = LocalData_Control->LocalGameCharacterData_Arr[Index].EndIndex;
  Result_Class->SetData();
}

void CharacterEventClass::RePlay() {
  for (int k = 0; k < static_cast<int>(Chapter_List.size()); ++k) {
    ChapterClass* node = Chapter_List[k];
    node->CharacterEvent_Class = this;
    node->Chapter_Data = &CharacterEvent_Data->ChapterData_List[k];
    node->Index = k;
    CopySaved(k);
    node->SetData(Index);
    // Chapters not reached are filled but hidden, so PreViewChapter can show them later.
    node->gameObject()->SetActive(SavedOpenStatus(k) > 0);
  }
  if (Index != 0 && Result_Class) {
    Result_Class->SetData();
    Result_Class->gameObject()->SetActive(true);
    if (LocalData_Control) Result_Class->SetStatus(LocalData_Control->Player_Data.IsEnd);
  }
  if (Index == 0 && !Chapter_List.empty()) {
    ChapterClass* last = Chapter_List.back();
    for (int line : {3, 4})
      if (auto* l = last->Line(line)) l->gameObject()->SetActive(false);
  }
  LayoutGrop();
}

void CharacterEventClass::PreViewChapter(int _Index) {
  const int n = static_cast<int>(Chapter_List.size());
  // With 5 chapters and _Index 2, chapters 0 and 1 stay as they are, 2 becomes the one to pick and
  // 3 and 4 are hidden. An _Index of 5 hides no chapter and, on a page other than 0, offers the
  // result.
  for (int k = std::max(_Index, 0); k < n; ++k) Chapter_List[k]->gameObject()->SetActive(false);
  if (_Index >= 0 && _Index < n) {
    Chapter_List[_Index]->gameObject()->SetActive(true);
    Chapter_List[_Index]->SetPreview();
    LayoutGrop();
    Reveal(Chapter_List[_Index]->gameObject());
    return;
  }
  if (Index != 0 && Result_Class) {
    Result_Class->gameObject()->SetActive(true);
    Result_Class->SetData();
    LayoutGrop();
    Reveal(Result_Class->gameObject());
    return;
  }
  LayoutGrop();
}

void CharacterEventClass::PreView() {
  if (!EventBookMark_Control) EventBookMark_Control = Runtime::Current()->Find<EventBookMarkControl>();
  if (!EventBookMark_Control) return;
  // Starts over and feeds in every pick, rather than adding the latest one to the last preview.
  EventBookMark_Control->ResetPreview();
  for (EventClass* p : SelectEvent_List) EventBookMark_Control->SetPreview(p->TargetIndex, p->TempScore);
  EventBookMark_Control->ConfirmPreview();
}

void CharacterEventClass::LayoutGrop() {
  if (!Grop) return;
  auto* box = Grop->GetComponent<RectTransform>();
  if (!box) box = Grop->AddComponent<RectTransform>();
  // y grows downwards and child positions count from the centre of Grop. With margins 24 and 48,
  // no spacing and two nodes of 200, height ends at 472; the centres, 124 and 324 from the top,
  // become -112 and 88.
  float height = TopMargin;
  std::vector<std::pair<GameObject*, float>> placed;
  for (const auto& child : Grop->children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    auto* r = child->GetComponent<RectTransform>();
    const float h = r ? r->size.y : 0;
    placed.push_back({child.get(), height + h / 2});
    height += h + NodeSpacing;
  }
  height += BottomMargin;
  // Keep the top edge where it is, so the tree does not jump while it is scrolled, but never leave
  // a gap under a tree that got shorter.
  float top = Grop->localPosition.y - box->size.y / 2;
  box->size.y = height;
  if (auto* view = gameObject()->GetComponent<RectTransform>()) {
    const float viewTop = -view->size.y / 2;
    // In a view 1000 tall, a tree of 1500 may have its top anywhere from -1000 to -500; a tree of
    // 400 is pinned to -500.
    top = std::clamp(top, std::min(viewTop, viewTop + view->size.y - height), viewTop);
  }
  Grop->localPosition.y = top + height / 2;
  for (auto& [child, y] : placed) child->localPosition.y = y - height / 2;
}

// Scrolls just far enough that the node offered for a pick stands whole on the page.
void CharacterEventClass::Reveal(GameObject* node) {
  auto* view = gameObject()->GetComponent<RectTransform>();
  auto* r = node->GetComponent<RectTransform>();
  if (!view || !r || !Grop) return;
  // Both positions are added to get from Grop's space to the view's, so LayoutGrop must have
  // placed the node first.
  const float bottom = Grop->localPosition.y + node->localPosition.y + r->size.y / 2;
  const float top = bottom - r->size.y;
  const float viewTop = -view->size.y / 2, viewBottom = view->size.y / 2;
  // The shift stops where the node's top meets the view's top, so a node taller than the view
  // shows its start: in a view 1000 tall, a node from -400 to 800 moves up 100, not 300.
  if (bottom > viewBottom)
    Grop->localPosition.y -= std::min(bottom - viewBottom, top - viewTop);
  else if (top < viewTop)
    Grop->localPosition.y += viewTop - top;
  // Stops a running scroll, which would carry the node away again.
  if (auto* scroll = gameObject()->GetComponent<ScrollRect>()) scroll->velocity = 0;
}
