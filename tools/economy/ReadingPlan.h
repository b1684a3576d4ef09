#pragma once
// What a play-through buys and reads, in order: the chapter plan of one route (price slot, the
// weight row while saving for it, the chapter read just before) and the time the reading takes on
// the path a player takes through each chapter. Lines this save has read go by under
// fast-forward; a choice read before costs a few seconds to pick (fast-forward stops there).
#include <set>
#include <string>
#include <tuple>
#include <vector>

class StoryDataControl;

struct PlannedChapter {
  std::string label;  // as the table prints it
  int slot = 0;       // price slot
  int row = 0;        // weight row while saving for it: the chapter last finished
  int readRoute = 0;  // the chapter read just before: 0 common, 1..4 routes A..D ...
  int readIndex = 0;  // ... and its story index
};

// The plan of a play-through for route 'A'..'D': the seven common chapters, then the route's.
std::vector<PlannedChapter> ChapterPlan(char route);

struct ReadingSpeed {
  double newChapterSeconds = 300;  // a chapter read for the first time
  double choiceSeconds = 5;        // a choice this save has read
  double readLineSeconds = 0.1;    // a read line under fast-forward
};

// The lines a save has read: (route, story index, line).
using ReadLines = std::set<std::tuple<int, int, int>>;

// Seconds to read the chapter a plan names before buying `chapter`, on the side a player playing
// for route takes (visit counts the earlier play-throughs of that route); marks its lines read.
double ReadingSeconds(const StoryDataControl& story, const PlannedChapter& chapter, char route, int visit,
                      const ReadingSpeed& speed, ReadLines& read);
