#include "settings/SavePanelBuilder.h"

#include <string>

#include "audio/ButtonAudio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "settings/ExportReminderControl.h"
#include "settings/SaveTransferControl.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"
#include "widgets/DialogClass.h"

namespace SavePanelBuilder {
namespace {
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kDim{0.1f, 0.06f, 0.03f, 0.6f};
constexpr Color kBand{0.96f, 0.87f, 0.7f, 1};
constexpr const char* kReminderText =
    "這個瀏覽器可能在七天沒開啟後清除存檔。\n請到「設定」按「匯出存檔」留一份；\n把遊戲加到主畫面也能保留存檔。";
constexpr Vector2 kRowButton{176, 80};            // design pixels
constexpr float kRowStep = 188;                   // between the row's buttons
constexpr Vector2 kListPanel{660, 1040};          // the backup list's panel
constexpr Vector2 kBackupRow{560, 58};            // one backup
constexpr float kFirstRowY = -355, kRowGap = 64;  // from the list panel's centre, y down

Button* SmallButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                    int font) {
  Button* b = UIFactory::MakeButton(parent, name, "Image/UI/Button_Small", label, at, size, font);
  b->gameObject()->AddComponent<ButtonAudio>();
  return b;
}

// The two-button dialog of the page: a message over a confirm and a cancel (none for a message).
DialogClass* Dialog(GameObject* page, const std::string& name, const std::string& a, const std::string& b) {
  Image* cover = UIFactory::Cover(page, name, kDim);
  auto* dialog = cover->gameObject()->AddComponent<DialogClass>();
  Image* panel = UIFactory::Picture(cover->gameObject(), "Panel", "Image/UI/Dialog_Panel", {0, -20}, {620, 560});
  dialog->Popup_Effect = panel->gameObject()->AddComponent<PopupEffect>();
  GameObject* p = panel->gameObject();
  UIFactory::Picture(p, "Icon", "Image/UI/Icon_Story", {0, -200}, {88, 88});
  dialog->Dialog_Txt =
      UIFactory::Label(p, "SaveDialog_Txt", "", {0, -20}, {540, 250}, 28, kInk, TextAnchor::MiddleCenter);
  dialog->Dialog_Txt->resizeTextForBestFit = true;  // a long path or list of keys shrinks to fit
  dialog->Dialog_Txt->resizeTextMinSize = 18;
  const bool two = !b.empty();
  dialog->SelectA = SmallButton(p, "SelectA", a, {two ? -130.f : 0.f, 185}, {220, 92}, 32);
  dialog->SelectB = SmallButton(p, "SelectB", two ? b : "", {130, 185}, {220, 92}, 32);
  dialog->SelectB->gameObject()->SetActive(two);
  dialog->SelectB->onClick.AddPersistentListener([dialog] { dialog->Close(); });
  if (!two) dialog->SelectA->onClick.AddPersistentListener([dialog] { dialog->Close(); });
  cover->gameObject()->SetActive(false);
  return dialog;
}

GameObject* BackupList(GameObject* page, SaveTransferControl* control) {
  Image* cover = UIFactory::Cover(page, "SaveBackupPage", kDim);
  GameObject* listPage = cover->gameObject();
  Image* panel = UIFactory::Picture(listPage, "Panel", "Image/UI/Dialog_Panel", {0, 0}, kListPanel);
  GameObject* p = panel->gameObject();
  Text* title = UIFactory::Label(p, "Title", "存檔備份", {0, -450}, {400, 56}, 38, kInk, TextAnchor::MiddleCenter);
  title->bold = true;
  UIFactory::Label(p, "Hint", "點一份備份即可還原", {0, -408}, {560, 36}, 24, kInk, TextAnchor::MiddleCenter);
  for (int i = 0; i < SaveTransferControl::kRows; ++i) {
    // A plain band per backup: the pill pictures do not stretch to a row this wide.
    Button* row =
        UIFactory::MakeButton(p, "SaveBackup_" + std::to_string(i), "", "", {0, kFirstRowY + kRowGap * i}, kBackupRow);
    row->gameObject()->GetComponent<Image>()->color = kBand;
    row->gameObject()->AddComponent<ButtonAudio>();
    Text* t = UIFactory::Label(row->gameObject(), "Text", "", {0, 0}, {kBackupRow.x - 40, 50}, 26, kInk,
                               TextAnchor::MiddleCenter);
    t->wrap = false;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 16;
    row->onClick.AddPersistentListener([control, i] { control->AskRestore(i); });
    control->Backup_Arr[i] = row;
  }
  // Where the browser may clear the site's storage, the list says so (set when it opens).
  control->Storage_Txt =
      UIFactory::Label(p, "SaveStorage_Txt", "", {0, 394}, {600, 30}, 20, kInk, TextAnchor::MiddleCenter);
  control->Storage_Txt->resizeTextForBestFit = true;
  control->Storage_Txt->resizeTextMinSize = 14;
  control->BackupEmpty_Txt =
      UIFactory::Label(p, "SaveBackupEmpty", "還沒有備份。\n遊玩十分鐘、看完結局或匯入存檔時，\n都會自動留一份。",
                       {0, -200}, {560, 200}, 28, kInk, TextAnchor::MiddleCenter);
  Button* close = SmallButton(p, "SaveBackupClose_Button", "關閉", {0, 450}, {240, 84}, 32);
  close->onClick.AddPersistentListener([listPage] { listPage->SetActive(false); });
  listPage->SetActive(false);
  return listPage;
}
}  // namespace

void Build(GameObject* panel, GameObject* page, Vector2 at) {
  auto* control = page->AddComponent<SaveTransferControl>();
  const char* names[] = {"SaveExport_Button", "SaveImport_Button", "SaveBackup_Button"};
  const char* labels[] = {"匯出存檔", "匯入存檔", "備份"};
  for (int i = 0; i < 3; ++i) {
    Button* b = SmallButton(panel, names[i], labels[i], {at.x + kRowStep * (i - 1), at.y}, kRowButton, 28);
    if (i == 0) b->onClick.AddPersistentListener([control] { control->ExportSave(); });
    if (i == 1) b->onClick.AddPersistentListener([control] { control->ImportSave(); });
    if (i == 2) b->onClick.AddPersistentListener([control] { control->ShowBackups(); });
  }
  control->BackupPage = BackupList(page, control);
  // The question and the message lie over the backup list, which opens them.
  control->Ask_Dialog = Dialog(page, "SaveAsk", "取代", "取消");
  control->Message_Dialog = Dialog(page, "SaveMessage", "好", "");

  // The reminder to export lies on the home page itself, beside the settings page.
  GameObject* canvas = page->parent();
  DialogClass* reminder = Dialog(canvas, "ExportReminder", "好", "");
  reminder->Dialog_Txt->text = kReminderText;
  canvas->AddChild("ExportReminderControl")->AddComponent<ExportReminderControl>()->Reminder_Dialog = reminder;
}

}  // namespace SavePanelBuilder
