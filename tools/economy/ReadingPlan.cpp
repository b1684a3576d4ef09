#include "tools/economy/ReadingPlan.h"

#include <algorithm>

#include "story/data/StoryDataControl.h"

namespace {
constexpr int kEndLine = 9;  // the stage action that ends a chapter

struct Route {
  int first;    // price slot of the route's first weight row
  int count;    // chapters before the ending
  int endSlot;  // price slot of the ending
};

Route RouteOf(char route) {
  switch (route) {
    case 'A':
      return {8, 3, 10};
    case 'B':
      return {11, 2, 9};
    case 'C':
      return {13, 2, 9};
    default:
      return {15, 2, 8};
  }
}

bool IsChoice(const StoryDataClass& line) { return line.selectA != "n"; }

// Line positions from start up to the end line or a choice (included); the choice's position or -1.
int RunFrom(const std::vector<StoryDataClass>& lines, int start, std::vector<int>& out) {
  for (int i = start; i >= 0 && i < static_cast<int>(lines.size()) && lines[i].action != kEndLine; ++i) {
    out.push_back(i);
    if (IsChoice(lines[i])) return i;
  }
  return -1;
}

// The lines played through a chapter: up to its choice, then the side picked (A goes on below the
// choice, B jumps), each up to its end line. Returns the choice's position or -1.
int ChapterPath(const std::vector<StoryDataClass>& lines, char side, std::vector<int>& path) {
  const int choice = RunFrom(lines, 0, path);
  if (choice >= 0) RunFrom(lines, side == 'A' ? lines[choice].JumpA : lines[choice].JumpB, path);
  return choice;
}

int Unread(const std::vector<StoryDataClass>& lines, char side, int route, int index, const ReadLines& read) {
  std::vector<int> path;
  ChapterPath(lines, side, path);
  return static_cast<int>(std::count_if(path.begin(), path.end(), [&](int i) {
    return !read.count({route, index, i});
  }));
}

// On the common route the side that scores the route played for (route D, which no common choice
// scores: the side less read so far); on a route chapter the side that adds points on the route's
// first play-through, the other on its second.
char PickSide(const std::vector<StoryDataClass>& lines, char route, int visit, int folder, int index,
              const ReadLines& read) {
  auto choice = std::find_if(lines.begin(), lines.end(), IsChoice);
  if (choice == lines.end()) return 'A';
  if (folder == 0) {
    const int target = route - 'A';
    if (route == 'D')
      return Unread(lines, 'B', folder, index, read) > Unread(lines, 'A', folder, index, read) ? 'B' : 'A';
    if (choice->beauA == target) return 'A';
    return choice->beauB == target ? 'B' : 'A';
  }
  const char up = choice->PointA > 0 ? 'A' : 'B';
  return visit == 0 ? up : (up == 'A' ? 'B' : 'A');
}
}  // namespace

std::vector<PlannedChapter> ChapterPlan(char route) {
  std::vector<PlannedChapter> plan;
  for (int k = 1; k <= 7; ++k) plan.push_back({"共通 " + std::to_string(k), k - 1, k - 1, 0, k - 1});
  const Route r = RouteOf(route);
  const int folder = route - 'A' + 1;
  const std::string name(1, route);
  for (int j = 0; j < r.count; ++j) {
    // The first route chapter is bought after the last common one, each later one after the last.
    PlannedChapter c{name + " 第" + std::to_string(j + 1) + "章", 8 + j, j == 0 ? 7 : r.first + j - 1,
                     j == 0 ? 0 : folder, j == 0 ? 7 : j - 1};
    plan.push_back(c);
  }
  plan.push_back({name + " 結局", r.endSlot, r.first + r.count - 1, folder, r.count - 1});
  return plan;
}

double ReadingSeconds(const StoryDataControl& story, const PlannedChapter& chapter, char route, int visit,
                      const ReadingSpeed& speed, ReadLines& read) {
  const auto* list = story.RouteList(chapter.readRoute);
  if (!list || chapter.readIndex >= static_cast<int>(list->size())) return 0;
  const auto& lines = (*list)[chapter.readIndex].StoryData_List;
  const int f = chapter.readRoute, ix = chapter.readIndex;
  const char side = PickSide(lines, route, visit, f, ix, read);
  std::vector<int> path;
  const int choice = ChapterPath(lines, side, path);
  const int fresh = static_cast<int>(std::count_if(path.begin(), path.end(), [&](int i) {
    return !read.count({f, ix, i});
  }));
  double seconds = speed.newChapterSeconds * fresh / std::max<size_t>(1, path.size());
  seconds += speed.readLineSeconds * static_cast<double>(path.size() - fresh);
  if (choice >= 0 && read.count({f, ix, choice})) seconds += speed.choiceSeconds;
  for (int i : path) read.insert({f, ix, i});
  return seconds;
}
