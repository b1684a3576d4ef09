#pragma once
// What the records page shows, gathered from the save and the content: the endings of each route by
// name (「？？？」 for one not reached yet), how much of the galleries is collected, the chapters
// finished and the counters of the whole save.
#include <cstdint>
#include <string>
#include <vector>

class LocalDataControl;
class EventDataControl;
class IPrefStore;

struct RecordsSummary {
  static constexpr const char* kUnseen = "？？？";
  struct Route {
    std::string name;                  // the heroine's name
    std::vector<std::string> endings;  // by ending, the name or kUnseen
  };
  std::vector<Route> routes;  // routes A to D
  int girlOpen = 0, girlCount = 0;
  int guestOpen = 0, guestCount = 0;
  bool storyPicturesOpen = false;  // the story-picture tab, after the all-routes story
  int chaptersRead = 0, chapterCount = 0;
  int32_t playSeconds = 0, guestsServed = 0, moneyEarned = 0;

  static RecordsSummary Gather(const LocalDataControl& save, const EventDataControl* events, const IPrefStore& prefs);
  // "3 小時 05 分", "12 分", "不到 1 分".
  static std::string PlayTimeText(int32_t seconds);
};
