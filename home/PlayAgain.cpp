/*
 * Opens the replay confirmation, and on agreement finds the save component and has it restart the
 * play-through, or logs an error.
 */
#include "home/PlayAgain.h"

#include "core/LocalDataControl.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "widgets/DialogClass.h"

void PlayAgain::ShowDialog() {
  if (Dialog) Dialog->SetMessage();
}

void PlayAgain::AgainTheGame() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (!LocalData_Control) {
    Log::Error("找不到存檔元件，無法重新開始");
    return;
  }
  LocalData_Control->ReplayGame();
}
