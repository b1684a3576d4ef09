/*
 * Keeps the two tabs and WorkItemControl in step: OnClick resets both tab pictures, marks the
 * chosen one and passes the choice on.
 */
#include "work/WorkBookMarkControl.h"

#include "platform/Image.h"
#include "platform/Runtime.h"
#include "work/WorkItemControl.h"

void WorkBookMarkControl::Start() {
  WorkItem_Control = Runtime::Current()->Find<WorkItemControl>();
  OnClick(0);
}

void WorkBookMarkControl::OnClick(int _Index) {
  if (_Index < 0 || _Index >= 2) return;
  for (Image* mark : WorkBookMark_Arr)
    if (mark) mark->sprite = BookMarkImage_Arr[0];
  if (WorkBookMark_Arr[_Index]) WorkBookMark_Arr[_Index]->sprite = BookMarkImage_Arr[1];
  if (!WorkItem_Control) WorkItem_Control = Runtime::Current()->Find<WorkItemControl>();
  // Tabs count from 0 and items from 1, so tab 1 selects item 2.
  if (WorkItem_Control) WorkItem_Control->SetItemIndex(_Index + 1);
}
