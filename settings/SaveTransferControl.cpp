/*
 * Turns the current save into text the player can keep, and puts an imported or backed-up one in
 * its place. Import and restore share one path: SaveTransfer::Check accepts the text, Ask parks
 * the values in asked_ behind the ask dialog, and the dialog's confirm runs Replace, which swaps
 * the save and restarts the game. Text for import comes from Update, which polls for incoming
 * files, or from ImportSave; a backup's text comes from the shelf by way of AskRestore. Refusals
 * and results are told through the message dialog.
 */
#include "settings/SaveTransferControl.h"

#include "core/LocalDataControl.h"
#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SaveExchange.h"
#include "platform/Text.h"
#include "widgets/DialogClass.h"

namespace {
// "2027-01-02T20:38:08+08:00" as the list shows it: "01/02 20:38".
std::string ShortTime(const std::string& iso) {
  // Only the digits of a header's time are shown: a hand-edited one may hold anything.
  for (size_t i : {5, 6, 8, 9, 11, 12, 14, 15})
    if (iso.size() < 16 || iso[i] < '0' || iso[i] > '9') return "？";
  // For the example above the pieces are "01", "02" and "20:38"; the loop has already made sure of
  // 16 characters, so no substr can start past the end.
  return iso.substr(5, 2) + "/" + iso.substr(8, 2) + " " + iso.substr(11, 5);
}

std::string Describe(const std::string& time, int64_t money, int32_t chapter) {
  return ShortTime(time) + "　第 " + std::to_string(chapter) + " 章　金錢 " + std::to_string(money);
}
}  // namespace

// Ask_Dialog must be set by the time this runs, or the confirm button gets no action. The builder
// gives SelectA of a two-button dialog no closing listener, so Replace closes the dialog itself.
void SaveTransferControl::Awake() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (Ask_Dialog && Ask_Dialog->SelectA) Ask_Dialog->SelectA->onClick.AddPersistentListener([this] { Replace(); });
}

// A file dropped on the window while the page is open is offered for import at once.
void SaveTransferControl::Update() {
  ISaveExchange* exchange = ISaveExchange::Current();
  if (!exchange) return;
  if (auto text = exchange->TakeIncoming(TransferFile::kMaxTextBytes)) Offer(*text);
}

void SaveTransferControl::ExportSave() {
  Runtime* rt = Runtime::Current();
  ISaveExchange* exchange = ISaveExchange::Current();
  if (!exchange) return Tell("這個版本無法匯出存檔。");
  const SaveTransfer::Made made = SaveTransfer::Make(rt->prefs(), rt->clock());
  std::string error;
  const std::string where = exchange->Offer(SaveTransfer::FileName(rt->clock()), made.text, error);
  // Tried even when the file was not written, so the player may still get the save by way of the
  // clipboard; the message reports the two outcomes separately.
  const bool copied = exchange->CopyText(made.text);
  std::string message = where.empty() ? "存檔檔案沒有寫出：" + error : "已匯出存檔：\n" + where;
  message += copied ? "\n也已複製到剪貼簿。" : "\n（無法複製到剪貼簿）";
  if (!made.leftOut.empty()) {
    message += "\n沒有帶上無法讀取的：";
    for (size_t i = 0; i < made.leftOut.size(); ++i) message += (i ? "、" : "") + made.leftOut[i];
  }
  Log::Info("匯出存檔：" + (where.empty() ? error : where));
  Tell(message);
}

void SaveTransferControl::ImportSave() {
  ISaveExchange* exchange = ISaveExchange::Current();
  if (!exchange) return Tell("這個版本無法匯入存檔。");
  // The sources are tried in order: text already brought in, then the file picker, then the
  // clipboard. A picker that opens ends the call here, so the clipboard is read only where none
  // can be asked for.
  if (auto text = exchange->TakeIncoming(TransferFile::kMaxTextBytes)) return Offer(*text);
  if (exchange->AskForFile()) return;  // what the player brings arrives in Update
  const std::string pasted = exchange->PasteText();
  if (pasted.empty()) return Tell("把存檔檔案拖進視窗，\n或先複製整份存檔文字，\n再按「匯入」。");
  Offer(pasted);
}

void SaveTransferControl::Offer(const std::string& text) {
  SaveTransfer::Verdict v = SaveTransfer::Check(text);
  if (!v.ok()) return Tell("無法匯入：" + v.why + "\n目前的進度沒有改變。");
  int64_t money = 0;
  int32_t chapter = 0;
  // Read before the call to Ask, because v.values is moved away there.
  SaveTransfer::Summary(v.values, money, chapter);
  Ask("要用這份存檔取代目前的進度嗎？\n" + Describe(v.header.time, money, chapter) + "\n目前的進度會先留一份備份。",
      "匯入", "import", std::move(v.values));
}

void SaveTransferControl::ShowBackups() {
  if (!BackupPage) return;
  const auto list = SaveBackups::List();
  for (int i = 0; i < kRows; ++i) {
    if (!Backup_Arr[i]) continue;
    // With three backups, rows 0 to 2 are filled and rows 3 to 11 hidden; the rows are reused on
    // each opening.
    const bool shown = i < static_cast<int>(list.size());
    Backup_Arr[i]->gameObject()->SetActive(shown);
    if (!shown) continue;
    const auto& b = list[i];
    const std::string line = b.readable
                                 ? Describe(b.time, b.money, b.chapter) + "　" + SaveBackups::ReasonText(b.entry.reason)
                                 : b.entry.name + "（無法讀取）";
    if (Text* t = Backup_Arr[i]->gameObject()->FindChild("Text")->GetComponent<Text>()) t->text = line;
    // An unreadable backup stays in the list under its file name but cannot be pressed.
    Backup_Arr[i]->SetInteractable(b.readable);
  }
  if (BackupEmpty_Txt) BackupEmpty_Txt->gameObject()->SetActive(list.empty());
  if (Storage_Txt) {
    // No exchange counts as 1, which leaves the line blank; any value other than 0 and 1 reads as
    // not yet known.
    const int kept = ISaveExchange::Current() ? ISaveExchange::Current()->StorageKept() : 1;
    Storage_Txt->text = kept == 1   ? ""
                        : kept == 0 ? "瀏覽器沒有答應保留存檔：請定期匯出，或把遊戲加到主畫面"
                                    : "還不知道瀏覽器會不會保留存檔";
  }
  BackupPage->SetActive(true);
}

void SaveTransferControl::AskRestore(int _Index) {
  // The row hands over only its position, so the list is read again and the position checked
  // against its present length.
  const auto list = SaveBackups::List();
  if (_Index < 0 || _Index >= static_cast<int>(list.size())) return;
  IBackupShelf* shelf = SaveBackups::Shelf();
  auto bytes = shelf ? shelf->Read(list[_Index].entry.name) : std::nullopt;
  SaveTransfer::Verdict v = SaveTransfer::Check(bytes ? *bytes : "");
  if (!v.ok()) return Tell("這份備份無法使用：" + v.why);
  const auto& b = list[_Index];
  Ask("要還原這份備份嗎？\n" + Describe(b.time, b.money, b.chapter) + "\n目前的進度會先留一份備份。", "還原", "restore",
      std::move(v.values));
}

void SaveTransferControl::Ask(const std::string& message, const std::string& confirm, std::string reason,
                              TransferFile::Values values) {
  // Cancelling only closes the dialog, so these values stay until the next Ask overwrites them.
  asked_ = std::move(values);
  askedReason_ = std::move(reason);
  if (Ask_Dialog && Ask_Dialog->SelectA)
    if (GameObject* label = Ask_Dialog->SelectA->gameObject()->FindChild("Text"))
      label->GetComponent<Text>()->text = confirm;
  if (Ask_Dialog) Ask_Dialog->SetMessage(message);
}

void SaveTransferControl::Replace() {
  if (Ask_Dialog) Ask_Dialog->Close();
  if (!asked_) return;
  Runtime* rt = Runtime::Current();
  std::string why;
  // Taken out and cleared before the swap, so one question is answered once: a second press finds
  // asked_ empty and returns.
  const TransferFile::Values values = std::move(*asked_);
  asked_.reset();
  if (!SaveTransfer::Replace(rt->prefs(), rt->clock(), values, askedReason_, why)) {
    // Taken but not yet on disk: the game goes on with it as with any save while saving fails (the
    // banner says why, and the store retries); refused outright, nothing changed.
    if (!SaveTransfer::Holds(rt->prefs(), values)) return Tell(why);
    Log::Error(why);
  }
  Log::Info(askedReason_ == "import" ? "已匯入存檔，從頭啟動" : "已還原備份，從頭啟動");
  if (LocalData_Control)
    LocalData_Control->RestartFromLogo();
  else
    rt->LoadScene("Logo");
}

void SaveTransferControl::Tell(const std::string& message) {
  if (Message_Dialog) Message_Dialog->SetMessage(message);
}
