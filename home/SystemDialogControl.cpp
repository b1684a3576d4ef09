/*
 * Runs a chain of messages through one shared dialog: Show sets the text and makes the confirm
 * button call the next member function, until HideDialog closes the dialog or SetAllOverMessage
 * sends the main page on. OneStoryOver decides whether the chain has one message or three.
 */
#include "home/SystemDialogControl.h"

#include "home/MainPageControl.h"
#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "widgets/DialogClass.h"

void SystemDialogControl::Show(const char* message, void (SystemDialogControl::*next)()) {
  if (!Dialog) return;
  Log::Info(std::string("系統訊息：") + message);
  Dialog->SetMessage(message);
  if (!Dialog->SelectA) return;
  // The button is shared by all messages, so a listener left from the previous one would run its
  // step again.
  Dialog->SelectA->onClick.RemoveAllListeners();
  Dialog->SelectA->onClick.AddListener([this, next] { (this->*next)(); });
}

void SystemDialogControl::FirstOneOverMessage() {
  IPrefStore& prefs = Runtime::Current()->prefs();
  // The first completed ending also announces what it opened, once.
  if (prefs.GetInt("OneStoryOver") == 1) {
    // Stored before showing, so a later call reads 2 and takes the short branch.
    prefs.SetInt("OneStoryOver", 2);
    Show("恭喜你完成本輪遊戲", &SystemDialogControl::SetMessageA);
  } else {
    Show("恭喜你完成本輪遊戲", &SystemDialogControl::HideDialog);
  }
}

void SystemDialogControl::SetMessageA() {
  Show("時光回溯功能開啟\n 金錢獲得量兩倍", &SystemDialogControl::SetMessageB);
}

void SystemDialogControl::SetMessageB() { Show("旅行功能開啟", &SystemDialogControl::HideDialog); }

void SystemDialogControl::AllOverMessage() { Show("恭喜你完成所有劇情", &SystemDialogControl::SetAllOverMessage); }

void SystemDialogControl::SetAllOverMessage() {
  if (auto* page = Runtime::Current()->Find<MainPageControl>()) page->JumpToAllOverStroy();
}

void SystemDialogControl::HideDialog() {
  if (!Dialog) return;
  if (Dialog->SelectA) Dialog->SelectA->onClick.RemoveAllListeners();
  Dialog->Close();
}
