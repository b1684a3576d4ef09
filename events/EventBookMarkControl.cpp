/*
 * Colours the bookmark row from the save's open routes and, in edit mode, from forecast scores. A
 * forecast needs ResetPreview, one SetPreview per pick, then ConfirmPreview, which turns the sums
 * into a route.
 */
#include "events/EventBookMarkControl.h"

#include "core/LocalDataControl.h"
#include "core/RouteChoice.h"
#include "events/EventBookMarkClass.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

void EventBookMarkControl::Awake() {
  EventBookMark_Arr.clear();
  gameObject()->GetComponentsInChildren(EventBookMark_Arr, true);
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  SetBookMark(0);
  ResetPreview();
}

bool EventBookMarkControl::IsOpen(int i) const {
  return LocalData_Control && i >= 0 && i < LocalDataControl::kCharacterCount &&
         LocalData_Control->LocalGameCharacterData_Arr[i].IsOpen;
}

Color EventBookMarkControl::ColorAt(int i) const {
  if (i >= 0 && i < static_cast<int>(EventBookMarkColor_Arr.size())) return EventBookMarkColor_Arr[i];
  return {1, 1, 1, 1};
}

void EventBookMarkControl::DrawOpenClosed(int from) {
  for (int i = from; i < static_cast<int>(EventBookMark_Arr.size()); ++i) {
    if (IsOpen(i))
      EventBookMark_Arr[i]->SetStatus(1, ColorAt(1));
    else
      EventBookMark_Arr[i]->SetStatus(2, ColorAt(2));
  }
}

void EventBookMarkControl::SetBookMark(int Index) {
  DrawOpenClosed(0);
  // Drawn last, so that the shown page's colour covers its open or closed one.
  if (Index >= 0 && Index < static_cast<int>(EventBookMark_Arr.size()))
    EventBookMark_Arr[Index]->SetStatus(0, ColorAt(0));
}

void EventBookMarkControl::ClickBookMark(int Index) {
  SetBookMark(Index);
  TempIndex = Index;
}

void EventBookMarkControl::ResetPreview() { CharacherScore_Preview.fill(0); }

void EventBookMarkControl::SetPreview(int _Index, int _Score) {
  // An answer with route -1 scores for nobody.
  if (_Index == -1) return;
  if (_Index < -1 || _Index + 1 >= static_cast<int>(CharacherScore_Preview.size())) {
    Log::Error("路線預測：沒有路線 " + std::to_string(_Index) + "，不計分");
    return;
  }
  // Routes arrive as character index minus 1: route 2 with 3 points adds 3 to slot 3.
  CharacherScore_Preview[_Index + 1] += _Score;
}

int EventBookMarkControl::OpenBookMark() {
  const int a = CharacherScore_Preview[1], b = CharacherScore_Preview[2], c = CharacherScore_Preview[3];
  const int route = RouteFromScores(a, b, c);
  Log::Info("要開啟腳色：" + std::to_string(route));
  return route;
}

void EventBookMarkControl::ConfirmPreview() {
  // Starts at 1 so that bookmark 0 keeps its look.
  DrawOpenClosed(1);
  const int r = OpenBookMark();
  // Only the colour changes; Status and touch stay as drawn for open or closed.
  if (r < static_cast<int>(EventBookMark_Arr.size()) && EventBookMark_Arr[r]->Img)
    EventBookMark_Arr[r]->Img->color = ColorAt(3);
}
