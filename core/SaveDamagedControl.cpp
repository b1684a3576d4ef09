/*
 * Runs the choice offered for an unreadable save, with the path in CopyPath deciding what the
 * player may do. That path is one static string shared by all instances, so it has to be filled in
 * before Start reads it.
 */
#include "core/SaveDamagedControl.h"

#include <filesystem>

#include "platform/Button.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

std::string& SaveDamagedControl::CopyPath() {
  static std::string path;
  return path;
}

std::string SaveDamagedControl::MessageFor(const std::string& copy) {
  if (copy.empty())
    return "存檔已損壞，無法讀取。\n\n也無法把它另存一份，為了不弄丟它，\n現在不能開始新遊戲。請先離開遊戲。";
  return "存檔已損壞，無法讀取。\n\n整個存檔已另存一份：\n" + std::filesystem::path(copy).filename().string() +
         "\n\n你可以開始新遊戲（另存的那份會保留），\n或先離開遊戲。";
}

void SaveDamagedControl::Start() {
  if (Message_Txt) Message_Txt->text = MessageFor(CopyPath());
  if (NewGame_Btn) NewGame_Btn->SetInteractable(!CopyPath().empty());
}

void SaveDamagedControl::NewGame() {
  // Repeats the test behind the button state in Start, so a call from elsewhere cannot start over
  // without a copy either.
  if (CopyPath().empty()) return;
  Runtime* rt = Runtime::Current();
  if (!rt->prefs().StartOver()) {
    if (Message_Txt) Message_Txt->text = "無法建立新的存檔：" + rt->prefs().SaveProblem() + "\n請離開遊戲。";
    // The scene stays open after a failed start, with quitting as the choice left.
    if (NewGame_Btn) NewGame_Btn->SetInteractable(false);
    return;
  }
  Log::Info("損壞的存檔留在 " + CopyPath() + "，以新的存檔開始");
  rt->LoadScene("Logo");
}

void SaveDamagedControl::QuitGame() { Runtime::Current()->Quit(); }
