// A chapter file as content may hold it, read by the story library's parser and played to its end
// by the real story player on the real story scene: every line typed out, every choice answered
// (A and B in turn) by a tap on its button, until the chapter goes home or the frames run out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LocalDataControl.h"
#include "fuzz/FuzzWorld.h"
#include "story/StoryControl.h"
#include "story/data/StoryDataControl.h"

namespace {
constexpr int kFrames = 1500;  // 25 s of a player tapping as fast as the frames come
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  FuzzWorld w;
  GameObject* holder = w.BuildPersistent();
  holder->GetComponentInChildren<LocalDataControl>()->CreatePlayer("阿明");
  auto* select = holder->GetComponentInChildren<StoryControl>();
  const std::vector<StoryDataClass> lines = StoryDataControl::ParseChapter(text, "fuzz/chapter.json");
  select->StoryPlayer_Data.Story_Data = &lines;
  select->StoryPlayer_Data.Character_Index = 0;
  select->StoryPlayer_Data.Story_Index = 0;
  select->StoryPlayer_Data.Chapter = lines.empty() ? 0 : lines.front().Chapter;
  w.rt->LoadScene("Story");
  w.Frame();
  bool pickA = true;
  for (int i = 0; i < kFrames && w.rt->sceneName() == "Story"; ++i) {
    if (w.TapObject(pickA ? "Select_A" : "Select_B"))
      pickA = !pickA;
    else
      w.TapObject("Skip_Button");
    w.Frame();
  }
  return 0;
}
