#pragma once
// The row of five bookmarks over the event page, one per character index: open or closed routes,
// the page shown, and in edit mode the route that the picks would lead to.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

class EventBookMarkClass;
class LocalDataControl;

class EventBookMarkControl : public Component {
 public:
  COMPONENT(EventBookMarkControl)
  LocalDataControl* LocalData_Control = nullptr;
  std::vector<EventBookMarkClass*> EventBookMark_Arr;  // found below on creation, in scene order
  // Design-time: 0 the page shown, 1 an open route, 2 a closed route, 3 the forecast route.
  std::vector<Color> EventBookMarkColor_Arr;
  std::array<int32_t, 5> CharacherScore_Preview{};
  int32_t TempIndex = 0;  // the bookmark touched last

  void Awake() override;
  void SetBookMark(int Index);
  void ClickBookMark(int Index);
  void ResetPreview();
  void SetPreview(int _Index, int _Score);
  void ConfirmPreview();
  // The route the forecast scores lead to, 1 to 4.
  int OpenBookMark();

 private:
  bool IsOpen(int i) const;
  Color ColorAt(int i) const;
  void DrawOpenClosed(int from);
};
