#include "work/WorkItemControl.h"

#include "core/LocalDataControl.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "widgets/UIControl.h"
#include "work/WorkBuffTimer.h"

void WorkItemControl::Start() { FindCollaborators(); }

void WorkItemControl::FindCollaborators() {
  Runtime* rt = Runtime::Current();
  if (!WorkBuff_Timer) WorkBuff_Timer = rt->Find<WorkBuffTimer>();
  if (!LocalData_Control) LocalData_Control = rt->Find<LocalDataControl>();
  if (!UI_Control) UI_Control = rt->Find<UIControl>();
}

std::string WorkItemControl::CountLabel() const {
  if (ItemIndex == 1) return "消耗業績：" + std::to_string(kDiscountCost);
  const int owned = LocalData_Control ? LocalData_Control->Player_Data.Product : 0;
  return "擁有數量：" + std::to_string(owned) + "張";
}

void WorkItemControl::SetItemIndex(int _Index) {
  if (_Index != 1 && _Index != 2) return;
  FindCollaborators();  // the bookmarks may choose before this page has started
  ItemIndex = _Index;
  if (ItemImage) ItemImage->sprite = ItemImageArr[_Index - 1];
  if (ItemName) ItemName->text = ItemNameArr[_Index - 1];
  if (ItemExp) ItemExp->text = ItemExpArr[_Index - 1];
  if (ItemNum) ItemNum->text = CountLabel();
}

bool WorkItemControl::Usable() const {
  if (!LocalData_Control || !WorkBuff_Timer || WorkBuff_Timer->Workbuff != 0) return false;
  const PlayerData& p = LocalData_Control->Player_Data;
  return ItemIndex == 1 ? p.Achievement >= kDiscountCost : p.Product >= 1;
}

void WorkItemControl::Update() {
  if (Use_Button) Use_Button->SetInteractable(Usable());
}

void WorkItemControl::UseItem() {
  // The button is only usable when the item is; a stray call must not spend what is not there.
  if (!Usable()) return;
  PlayerData& p = LocalData_Control->Player_Data;
  if (ItemIndex == 1)
    p.Achievement -= kDiscountCost;
  else
    p.Product -= 1;
  LocalData_Control->SavePlayerData();
  WorkBuff_Timer->SetBuff(ItemIndex);
  if (UI_Control) UI_Control->RestDisplay();
  if (ItemNum) ItemNum->text = CountLabel();
  gameObject()->SetActive(false);  // out of the way, so the player sees the crowd the coupon brings
}
