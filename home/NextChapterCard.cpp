#include "home/NextChapterCard.h"

#include "core/LocalDataControl.h"
#include "home/MainPageControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/StoryControl.h"

void NextChapterCard::Start() {
  story_ = Runtime::Current()->Find<StoryControl>();
  save_ = Runtime::Current()->Find<LocalDataControl>();
  Refresh();
}

// The money moves only by a purchase here, and the story button is swapped for play again when a
// play-through ends: both are cheap to watch.
bool NextChapterCard::StoryOffered() const {
  return Story_Button && Story_Button->gameObject()->activeInHierarchy() &&
         !(Again_Button && Again_Button->activeInHierarchy());
}

void NextChapterCard::Update() {
  const bool storyShown = StoryOffered();
  const int32_t money = save_ ? save_->Player_Data.Money : 0;
  if (storyShown != storyShown_ || money != money_) Refresh();
}

std::string NextChapterCard::NoteFor(int32_t price, int32_t money, bool free) {
  if (free) return kFreeNote;
  const int64_t missing = static_cast<int64_t>(price) - money;
  return missing > 0 ? "還差 " + std::to_string(missing) + " 金錢" : kReadyNote;
}

void NextChapterCard::Refresh() {
  storyShown_ = StoryOffered();
  money_ = save_ ? save_->Player_Data.Money : 0;
  StoryPlayerData next;
  const bool offered = storyShown_ && story_ && save_ && story_->PeekStoryData(next);
  if (Card && Card->activeSelf() != offered) Card->SetActive(offered);
  if (!offered) return;
  const bool free = save_->IsPaidStory(next);
  const int32_t price = free ? 0 : next.Price;
  const std::string title = MainPageControl::TitleOf(next, save_->Player_Data);
  if (Title_txt) Title_txt->text = title.empty() ? "下一章" : "下一章「" + title + "」";
  if (Price_txt) Price_txt->text = std::to_string(price);
  if (Note_txt) Note_txt->text = NoteFor(price, money_, free);
}
