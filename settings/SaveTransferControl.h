#pragma once
// The settings page's save buttons: export the save as a transfer file (a file and the clipboard
// on the desktop, a download and the clipboard in the browser), import one (a file dropped on the
// window or picked, else the clipboard's text) after asking, and the list of backups, one of which
// is restored after asking. An accepted import or restore starts the game again from "Logo".
#include <optional>
#include <string>
#include <vector>

#include "core/TransferFile.h"
#include "platform/Component.h"

class Button;
class DialogClass;
class GameObject;
class Text;
class LocalDataControl;

class SaveTransferControl : public Component {
 public:
  COMPONENT(SaveTransferControl)
  static constexpr int kRows = 12;  // the backups kept at most

  // Design-time.
  DialogClass* Message_Dialog = nullptr;  // what happened (one button)
  DialogClass* Ask_Dialog = nullptr;      // replace the save? (two buttons)
  GameObject* BackupPage = nullptr;
  Button* Backup_Arr[kRows] = {};  // each shows its "Text" child
  Text* BackupEmpty_Txt = nullptr;
  Text* Storage_Txt = nullptr;  // whether the browser keeps the save's storage

  LocalDataControl* LocalData_Control = nullptr;  // found on creation

  void Awake() override;
  void Update() override;
  // Bound to SaveExport_Button.
  void ExportSave();
  // Bound to SaveImport_Button: a file brought in, else the clipboard's text.
  void ImportSave();
  // Bound to SaveBackup_Button.
  void ShowBackups();
  // Bound to backup row n.
  void AskRestore(int _Index);

 private:
  void Offer(const std::string& text);
  void Ask(const std::string& message, const std::string& confirm, std::string reason, TransferFile::Values values);
  void Replace();
  void Tell(const std::string& message);

  std::optional<TransferFile::Values> asked_;  // what the ask dialog's confirm puts in place
  std::string askedReason_;
};
