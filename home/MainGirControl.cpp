/*
 * Chooses what the home girl says and wears from the player's saved progress, then hands both to
 * her. In Awake, the route and story index give a chapter number, PickLines turns that into a talk
 * record, and LoadLook loads the look. Missing controls, an unknown route, empty lines or an
 * unusable look end Awake before init, the call that activates her.
 */
#include "home/MainGirControl.h"

#include <algorithm>

#include "core/LocalDataControl.h"
#include "home/GirlTalkData.h"
#include "home/MainGirlClass.h"
#include "home/MainGirlDataControl.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "story/data/StoryDataControl.h"

namespace {
// First chapter number of each route: the talk files are indexed from it.
constexpr int kTalkOffset[] = {0, 8, 11, 13, 15};
}  // namespace

void MainGirControl::LoadLook(int look) {
  const auto& looks = MainGirlData_Control->GirlPrefab_Arr;
  // Starts with null in each slot, so a look without a template or controller path stays null and
  // Awake reports it.
  Anim_Arr.assign(looks.size(), nullptr);
  if (look < 0 || look >= static_cast<int>(looks.size()) || !looks[look]) return;
  std::string path = Prefab::ControllerPath(*looks[look]);
  if (!path.empty()) Anim_Arr[look] = AnimationSet::Load(path);
}

// The chapter number comes from the first line of the story entry, not from storyIndex itself.
// When that entry is missing, the route's first chapter stands in, which PickLines turns into
// position 0. storyIndex must not be negative; Awake clamps it before the call.
int MainGirControl::FirstLineChapter(int route, int storyIndex) const {
  auto* library = Runtime::Current()->Find<StoryDataControl>();
  const auto* list = library ? library->RouteList(route) : nullptr;
  if (!list || storyIndex >= static_cast<int>(list->size()) || (*list)[storyIndex].StoryData_List.empty()) {
    Log::Error("主頁女孩：路線 " + std::to_string(route) + " 沒有第 " + std::to_string(storyIndex) + " 章");
    return kTalkOffset[std::clamp(route, 0, 4)];
  }
  return (*list)[storyIndex].StoryData_List.front().Chapter;
}

void MainGirControl::SetAlpha(float a) {
  if (auto* sr = Main_Girl->gameObject()->GetComponent<SpriteRenderer>()) sr->color = {1, 1, 1, a};
}

// Lines by route (Algorithms of the home girl); also sets her transparency and look quirks.
GirlTalkData MainGirControl::PickLines(int r, int c) {
  const PlayerData& p = LocalData_Control->Player_Data;
  // Turns a story-wide chapter into a position in the route's file: chapter 12 on route 2 gives 12
  // - 11 = 1, the second record.
  nowChapter = c - kTalkOffset[r];
  if (r == 0) return MainGirlData_Control->GetTalkData(0, c);
  if (p.IsEnd == 0) {
    // Route A's third chapter: the shop's memory fades, and she with it.
    if (r == 1 && nowChapter == 2) SetAlpha(0.5f);
    return MainGirlData_Control->GetTalkData(r, nowChapter);
  }
  if (r == 1) {
    if (p.CharacherOver <= 1) SetAlpha(0.5f);
    // Only the working copy changes; the saved GirlLevel is left as it is.
    if (p.IsEnd == 2 && p.CharacherOver >= 2) tempLevel = 0;
  }
  if (r == 2 && p.CharacherOver >= 2 && p.IsEnd == 2) SetAlpha(0.5f);
  // Ending records start at IsEnd 1, so IsEnd 2 reads record 1. Route 4 reads record 0 whichever
  // ending was reached.
  return MainGirlData_Control->GetEndTalkData(r, r == 4 ? 0 : p.IsEnd - 1);
}

void MainGirControl::Awake() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  MainGirlData_Control = rt->Find<MainGirlDataControl>();
  if (!LocalData_Control || !MainGirlData_Control || !Main_Girl) {
    Log::Error("主頁女孩缺少存檔、對話資料或女孩本人");
    return;
  }
  const PlayerData& p = LocalData_Control->Player_Data;
  tempLevel = p.GirlLevel;
  const int r = p.CharacherIndex;
  if (r < 0 || r > 4) {
    Log::Error("主頁女孩：沒有路線 " + std::to_string(r));
    return;
  }
  const int c = FirstLineChapter(r, std::clamp(p.StoryIndex, 0, 100));
  // Has to come before PickLines, which only ever lowers the alpha to 0.5.
  SetAlpha(1);
  GirlTalkData lines = PickLines(r, c);
  if (lines.empty()) {
    Log::Error("找不到對話資料  人物：" + std::to_string(r) + "  章節:" + std::to_string(nowChapter));
    return;
  }
  LoadLook(tempLevel);  // after the lines: an ending may have put her back in her first look
  if (tempLevel < 0 || tempLevel >= static_cast<int>(Anim_Arr.size()) || !Anim_Arr[tempLevel]) {
    Log::Error("主頁女孩沒有第 " + std::to_string(tempLevel) + " 套造型");
    return;
  }
  Main_Girl->init(Anim_Arr[tempLevel], lines);
}
