/*
 * Switches the gallery page between tabs and refills one shared set of slots for the chosen kind.
 * Awake finds the data controls and the slots, then opens tab 0 through ClickBookMark, which marks
 * the button and passes the tab's kind to Set_Illustrated_Arr_Data. That method pairs slots,
 * catalogue entries and unlock records by position, so their orders have to agree.
 */
#include "gallery/IllustratedGroupControl.h"

#include "core/LocalDataControl.h"
#include "gallery/IllustratedClass.h"
#include "gallery/data/IllustratedDataControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

namespace {
const char* EmptyHint(const std::string& type) {
  if (type == "Girl") return "隨著劇情推進，\n阿星的圖片會一張張收進這裡。";
  if (type == "Guest") return "客人第一次走進店裡，\n他的圖片就會收進這裡。";
  return "這裡還沒有圖片。";
}
}  // namespace

void IllustratedGroupControl::Awake() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  IllustratedData_Control = rt->Find<IllustratedDataControl>();
  Illustrated_Arr.clear();
  // The slots have to be collected before ClickBookMark below, which fills them.
  gameObject()->GetComponentsInChildren(Illustrated_Arr);
  if (BookMark_Arr[kStoryTab]) BookMark_Arr[kStoryTab]->gameObject()->SetActive(StoryTabOpen());
  ClickBookMark(0);
}

bool IllustratedGroupControl::StoryTabOpen() const { return Runtime::Current()->prefs().GetInt("AllStoryOver") == 2; }

void IllustratedGroupControl::ClickBookMark(int index) {
  if (index < 0 || index >= static_cast<int>(BookMarkTag_Arr.size())) return;
  // Hiding the button does not cover a direct call with this index, so the condition is tested
  // here too.
  if (index == kStoryTab && !StoryTabOpen()) {
    Log::Error("劇情圖鑑要在完結篇之後才開放");
    return;
  }
  // Every button goes back to the unselected sprite first, so the earlier tab does not stay marked
  // beside the new one.
  for (Button* b : BookMark_Arr)
    if (b)
      if (auto* img = b->gameObject()->GetComponent<Image>()) img->sprite = BookMark_ImageArr[0];
  if (BookMark_Arr[index])
    if (auto* img = BookMark_Arr[index]->gameObject()->GetComponent<Image>()) img->sprite = BookMark_ImageArr[1];
  current_ = index;
  Set_Illustrated_Arr_Data(BookMarkTag_Arr[index]);
}

void IllustratedGroupControl::Set_Illustrated_Arr_Data(const std::string& _Type) {
  const IllustratedDataControl* lib = IllustratedData_Control;
  if (!lib) return;
  const std::vector<IllustratedDataClass>* entries = nullptr;
  // Stays null without save data, which keeps the Girl and Guest slots hidden; CG does not consult
  // it.
  const std::vector<LocalIllustratedData>* unlocks = nullptr;
  if (_Type == "Girl") {
    entries = &lib->Girl_IllustratedData_List;
    if (LocalData_Control) unlocks = &LocalData_Control->Girl_Illustrated_Data;
  } else if (_Type == "Guest") {
    entries = &lib->Guest_IllustratedData_List;
    if (LocalData_Control) unlocks = &LocalData_Control->Guest_Illustrated_Data;
  } else if (_Type == "CG") {
    entries = &lib->CG_IllustratedData_List;
  } else {
    return;
  }
  int shown = 0;
  for (size_t p = 0; p < Illustrated_Arr.size(); ++p) {
    IllustratedClass* slot = Illustrated_Arr[p];
    // With 20 slots and 15 entries, slots 15 to 19 are hidden. Entries beyond the last slot are
    // not shown.
    bool show = p < entries->size();
    // Unlock records are by position; a record list shorter than the catalogue keeps the rest locked.
    if (show && _Type != "CG") show = unlocks && p < unlocks->size() && (*unlocks)[p].Status == 1;
    slot->gameObject()->SetActive(show);
    if (!show) continue;
    slot->SetData((*entries)[p], _Type, IllustratedData_Control);
    ++shown;
  }
  if (Empty_Txt) {
    Empty_Txt->text = EmptyHint(_Type);
    Empty_Txt->gameObject()->SetActive(shown == 0);
  }
}
