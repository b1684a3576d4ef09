#include "story/StoryLogPage.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "story/StoryAuto.h"
#include "story/StoryFastForward.h"
#include "story/StoryPlayer.h"
#include "ui/UIFactory.h"

namespace {
constexpr Color kSpeaker{0.55f, 0.3f, 0.12f, 1};
constexpr Color kLine{0.25f, 0.17f, 0.1f, 1};
constexpr float kSpeakerHeight = 38;
constexpr Color kRule{0.85f, 0.7f, 0.5f, 0.7f};
constexpr float kRuleGap = 10;  // between a line's text and the rule under it
constexpr int kLineFloor = 18;
}  // namespace

void StoryLogPage::Open() {
  Runtime* rt = Runtime::Current();
  if (!Story_Player) Story_Player = rt->Find<StoryPlayer>();
  // Reading back is not reading on.
  if (auto* fast = rt->Find<StoryFastForward>()) fast->Stop();
  if (auto* automatic = rt->Find<StoryAuto>()) automatic->Stop();
  gameObject()->SetActive(true);
  Fill();
  // The story waits while the player reads back: no typing, and the space key does not advance it.
  if (Story_Player && !pausedPlayer_ && Story_Player->enabled()) {
    Story_Player->SetEnabled(false);
    pausedPlayer_ = true;
  }
}

void StoryLogPage::Close() {
  if (Content)
    for (const auto& entry : Content->gameObject()->children()) entry->Destroy();
  gameObject()->SetActive(false);
  // Only a player that this page disabled is enabled again; one that was already off, as after a
  // chapter's end, stays off.
  if (pausedPlayer_ && Story_Player) Story_Player->SetEnabled(true);
  pausedPlayer_ = false;
}

void StoryLogPage::Fill() {
  if (!Content || !Scroll || !Story_Player) return;
  const auto& lines = Story_Player->Backlog.lines();
  float height = 0;
  for (const auto& line : lines) height += EntryHeightOf(line.name);
  const float viewHeight = Scroll->gameObject()->GetComponent<RectTransform>()->size.y;
  Content->size.y = height;
  Content->gameObject()->localPosition.y = (height - viewHeight) / 2;  // top at the viewport's top
  float top = -height / 2;
  int k = 0;
  for (const auto& line : lines) {
    AddEntry(top, k++, line);
    top += EntryHeightOf(line.name);
  }
  Scroll->SetVerticalNormalizedPosition(0);  // the newest line in view
}

// Narration has no speaker row. The player's text size scales every row.
float StoryLogPage::EntryHeightOf(const std::string& name) const {
  const float scale = Story_Player ? Story_Player->TextScale : 1.f;
  return (name.empty() ? EntryHeight - kSpeakerHeight : EntryHeight) * scale;
}

int StoryLogPage::Scaled(int size) const { return Story_Player ? Story_Player->ScaledSize(size) : size; }

void StoryLogPage::JumpBack(long step) {
  Close();
  if (Story_Player) Story_Player->RollBackTo(step);
}

void StoryLogPage::AddEntry(float top, int k, const StoryBacklogLine& line) {
  const float width = Content->size.x;
  const float height = EntryHeightOf(line.name);
  const float speakerHeight = kSpeakerHeight * (Story_Player ? Story_Player->TextScale : 1.f);
  GameObject* entry = UIFactory::Rect(Content->gameObject(), "StoryLog_Entry_" + std::to_string(k),
                                      {0, top + height / 2}, {width, height});
  // The whole entry takes a touch: the story goes back to that line. A drag on it still scrolls.
  auto* face = entry->AddComponent<Image>();
  face->color = {1, 1, 1, 0};
  face->raycastTarget = true;
  auto* jump = entry->AddComponent<Button>();
  jump->normalColor = {1, 1, 1, 0};
  jump->pressedColor = {1, 0.9f, 0.75f, 0.5f};
  const long step = line.step;
  jump->onClick.AddPersistentListener([this, step] { JumpBack(step); });
  float y = -height / 2;
  if (!line.name.empty()) {
    Text* speaker = UIFactory::Label(entry, "Speaker", line.name, {0, y + speakerHeight / 2}, {width, speakerHeight},
                                     Scaled(24), kSpeaker, TextAnchor::MiddleLeft);
    speaker->bold = true;
    speaker->wrap = false;
    speaker->resizeTextForBestFit = true;
    speaker->resizeTextMinSize = Scaled(kLineFloor);
    y += speakerHeight;
  }
  const float textHeight = height / 2 - y - kRuleGap;
  Text* said = UIFactory::Label(entry, "Line", line.text, {0, y + textHeight / 2}, {width, textHeight}, Scaled(26),
                                kLine, TextAnchor::UpperLeft);
  said->resizeTextForBestFit = true;
  said->resizeTextMinSize = Scaled(kLineFloor);
  UIFactory::Picture(entry, "Rule", "", {0, height / 2 - kRuleGap / 2}, {width, 2}, kRule);
}
