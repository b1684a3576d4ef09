/*
 * Shows the records page and lays out its rows as labels under Rows. Open activates the page,
 * rebuilds the rows from a fresh RecordsSummary and then starts the panel's pop; Close only hides
 * the page, so old rows stay until the next Fill destroys them. Fill walks down the panel with a
 * running y, so the totals start wherever the endings stopped.
 */
#include "records/RecordsPageControl.h"

#include "core/LocalDataControl.h"
#include "events/data/EventDataControl.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "records/RecordsSummary.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"

namespace {
// Design pixels from the panel's centre.
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kFaint{0.6f, 0.5f, 0.42f, 1};
constexpr Color kHeading{0.55f, 0.3f, 0.12f, 1};
constexpr float kEndingTop = -330;
constexpr float kEndingStep = 36;
constexpr float kRowStep = 40;
// Centres, not edges: a label 240 wide spans -270 to -30 and a value 300 wide spans -30 to 270, so
// the two columns meet without overlapping.
constexpr float kLabelX = -150, kValueX = 120;

std::string Fraction(int open, int count) { return std::to_string(open) + " / " + std::to_string(count); }
}  // namespace

void RecordsPageControl::Open() {
  gameObject()->SetActive(true);
  Fill();
  if (GameObject* panel = gameObject()->FindChild("Records_Panel"))
    if (auto* pop = panel->GetComponent<PopupEffect>()) pop->SetPopup();
}

void RecordsPageControl::Close() { gameObject()->SetActive(false); }

Text* RecordsPageControl::Row(const std::string& name, const std::string& text, Vector2 center, Vector2 size,
                              int fontSize, bool bold, bool left) {
  Text* t = UIFactory::Label(Rows, name, text, center, size, fontSize, kInk,
                             left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
  t->bold = bold;
  t->wrap = false;
  t->resizeTextForBestFit = true;  // a long ending name shrinks rather than leaving its row
  t->resizeTextMinSize = 18;
  return t;
}

void RecordsPageControl::Fill() {
  if (!Rows) return;
  for (const auto& row : Rows->children()) row->Destroy();
  Runtime* rt = Runtime::Current();
  auto* save = rt->Find<LocalDataControl>();
  // The old rows are already marked for destruction here, so without a save the page gets no new
  // ones.
  if (!save) {
    Log::Error("紀錄頁找不到存檔資料");
    return;
  }
  // The event control may be null: the routes then come back without endings, and the loop below
  // draws nothing for them, not even their names.
  const RecordsSummary s = RecordsSummary::Gather(*save, rt->Find<EventDataControl>(), rt->prefs());

  float y = kEndingTop;
  Row("Records_Endings", "結局", {0, y}, {540, 44}, 30, true, true)->color = kHeading;
  y += kEndingStep + 8;
  for (size_t r = 0; r < s.routes.size(); ++r) {
    const auto& route = s.routes[r];
    for (size_t k = 0; k < route.endings.size(); ++k) {
      // Routes count from 1 in object names and endings from 0: the first route's second ending is
      // Records_Ending_1_1.
      const std::string id = std::to_string(r + 1) + "_" + std::to_string(k);
      if (k == 0) Row("Records_Route_" + std::to_string(r + 1), route.name, {-215, y}, {110, 40}, 26, true, true);
      Text* ending = Row("Records_Ending_" + id, route.endings[k], {65, y}, {430, 40}, 26, false, true);
      if (route.endings[k] == RecordsSummary::kUnseen) ending->color = kFaint;
      y += kEndingStep;
    }
  }

  // With six endings in all, the heading lands at -286 + 6 * 36 + 12 = -58 and the seven rows
  // below run from -10 to 230, above the close button at 415. Each further ending moves them down
  // by 36.
  y += 12;
  Row("Records_Totals", "收集與紀錄", {0, y}, {540, 44}, 30, true, true)->color = kHeading;
  y += kRowStep + 8;
  const std::pair<const char*, std::string> rows[] = {
      {"女主角圖鑑", Fraction(s.girlOpen, s.girlCount)},
      {"客人圖鑑", Fraction(s.guestOpen, s.guestCount)},
      {"劇情圖鑑", s.storyPicturesOpen ? "已開放" : "完結篇後開放"},
      {"已讀章節", Fraction(s.chaptersRead, s.chapterCount)},
      {"遊玩時間", RecordsSummary::PlayTimeText(s.playSeconds)},
      {"服務客人", std::to_string(s.guestsServed) + " 位"},
      {"累計收入", std::to_string(s.moneyEarned)},
  };
  int i = 0;
  for (const auto& [label, value] : rows) {
    Row("Records_Label_" + std::to_string(i), label, {kLabelX, y}, {240, 40}, 28, false, true);
    Row("Records_Value_" + std::to_string(i), value, {kValueX, y}, {300, 40}, 28, true, false);
    y += kRowStep;
    ++i;
  }
}
