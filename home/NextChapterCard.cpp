/*
 * Draws the next-chapter card once at Start. Refresh peeks at the chapter into a local record,
 * hides the card when nothing is offered, and otherwise fills in title, price and note.
 */
#include "home/NextChapterCard.h"

#include "core/LocalDataControl.h"
#include "home/MainPageControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/StoryControl.h"

void NextChapterCard::Start() { Refresh(); }

bool NextChapterCard::StoryOffered() const {
  return Story_Button && Story_Button->gameObject()->activeInHierarchy() &&
         !(Again_Button && Again_Button->activeInHierarchy());
}

std::string NextChapterCard::NoteFor(int32_t price, int32_t money, bool free) {
  if (free) return kFreeNote;
  const int64_t missing = static_cast<int64_t>(price) - money;
  return missing > 0 ? "還差 " + std::to_string(missing) + " 金錢" : kReadyNote;
}

void NextChapterCard::Refresh() {
  auto* story = Runtime::Current()->Find<StoryControl>();
  auto* save = Runtime::Current()->Find<LocalDataControl>();
  StoryPlayerData next;
  // The peek comes last, so it runs only when the button is showing and both components exist.
  const bool offered = StoryOffered() && story && save && story->PeekStoryData(next);
  if (Card && Card->activeSelf() != offered) Card->SetActive(offered);
  if (!offered) return;
  const bool free = save->IsPaidStory(next);
  // The zero price stays local; the peeked record keeps its own.
  const int32_t price = free ? 0 : next.Price;
  const std::string title = MainPageControl::TitleOf(next, save->Player_Data);
  if (Title_txt) Title_txt->text = title.empty() ? "下一章" : "下一章「" + title + "」";
  if (Price_txt) Price_txt->text = std::to_string(price);
  if (Note_txt) Note_txt->text = NoteFor(price, save->Player_Data.Money, free);
}
