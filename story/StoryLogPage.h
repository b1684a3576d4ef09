#pragma once
// The backlog: the lines this visit has shown (at most the last 100), each with its speaker,
// newest at the bottom, in a list that scrolls. A touch on a line rolls the story back to it; a
// touch outside the list closes it.
#include <string>

#include "platform/Component.h"
#include "story/StoryBacklog.h"

class ScrollRect;
class RectTransform;
class StoryPlayer;

class StoryLogPage : public Component {
 public:
  COMPONENT(StoryLogPage)
  // Design-time: the list's viewport (with its mask) and the content that holds the entries.
  ScrollRect* Scroll = nullptr;
  RectTransform* Content = nullptr;
  float EntryHeight = 160;  // design pixels per line: the speaker over up to three lines of text
  StoryPlayer* Story_Player = nullptr;

  // Bound to StoryLog_Button and to a swipe down on the dialogue area.
  void Open();
  // Bound to the area around the list.
  void Close();

 private:
  void Fill();
  float EntryHeightOf(const std::string& name) const;
  bool pausedPlayer_ = false;
  void AddEntry(float top, int k, const StoryBacklogLine& line);
  int Scaled(int size) const;
  // Bound to entry k: closes the page and rolls the story back to that line.
  void JumpBack(long step);
};
