// Shop-time simulator for the chapter prices: plays the game's own shop (its work scene and
// persistent object on the headless runtime, 60 frames a second) with a player who taps at a
// steady rate, and prints how many minutes of shop time each chapter of a play-through costs.
// The prices, the guests and every rule of the shop are the game's; the tool brings the player,
// the ad network's fill, and the time a chapter takes to read.
//
// The finale (the all-routes story) opens once every route has both its endings: route D has one,
// so it takes seven play-throughs (A, A, B, B, C, C, D here); money counts double from the first
// ending on.
//
// Usage: economy_sim [--content DIR] [--runs N] [--taps-per-second R] [--ad-fill P]
//                    [--read-seconds S] [--choice-seconds S] [--seed S] [--routes ABCD]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "story/StoryControl.h"
#include "story/StoryFastForward.h"
#include "tools/economy/ReadingPlan.h"
#include "tools/economy/ShopSession.h"

namespace {
constexpr double kHomeSeconds = 20;          // a short look at the home page between two shop visits
constexpr int kTutorialMoney = 20;           // the first-run tutorial sends the player home at this
const std::string kFinaleOrder = "AABBCCD";  // the play-throughs that open the finale

struct Options {
  std::string content = BuildSettings::kDefaultContent;
  int runs = 4;
  PlayerHabits habits;
  ReadingSpeed speed;
  uint32_t seed = 7;
  std::string routes = "ABCD";
};

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr,
               "economy_sim: %s\nusage: economy_sim [--content DIR] [--runs N] [--taps-per-second R] [--ad-fill P]\n"
               "                   [--read-seconds S] [--choice-seconds S] [--seed S] [--routes ABCD]\n",
               why);
  std::exit(2);
}

double Number(const char* text, double low, double high) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text || *end || !(v >= low && v <= high)) Usage((std::string("not a number in range: ") + text).c_str());
  return v;
}

Options Parse(int argc, char** argv) {
  Options o;
  o.speed.readLineSeconds = StoryFastForward{}.LineSeconds;
  for (int i = 1; i < argc; ++i) {
    const std::string key = argv[i];
    if (i + 1 >= argc) Usage(("missing value for " + key).c_str());
    const char* v = argv[++i];
    if (key == "--content")
      o.content = v;
    else if (key == "--runs")
      o.runs = static_cast<int>(Number(v, 1, 1000));
    else if (key == "--taps-per-second")
      o.habits.tapsPerSecond = Number(v, 0.01, 60);
    else if (key == "--ad-fill")
      o.habits.adFill = Number(v, 0, 1);
    else if (key == "--read-seconds")
      o.speed.newChapterSeconds = Number(v, 0, 86400);
    else if (key == "--choice-seconds")
      o.speed.choiceSeconds = Number(v, 0, 3600);
    else if (key == "--seed")
      o.seed = static_cast<uint32_t>(Number(v, 0, 4294967295.0));
    else if (key == "--routes") {
      o.routes = v;
      if (o.routes.empty() || o.routes.find_first_not_of("ABCD") != std::string::npos) Usage("routes are letters A-D");
    } else
      Usage(("unknown option " + key).c_str());
  }
  return o;
}

// Pads to width characters (the labels hold Chinese, one character of several bytes).
std::string Pad(const std::string& s, size_t width) {
  size_t chars = 0;
  for (unsigned char c : s) chars += (c & 0xC0) != 0x80;
  return s + std::string(width > chars ? width - chars : 0, ' ');
}

class Simulator {
 public:
  explicit Simulator(const Options& o) : o_(o), seeds_(o.seed) {}

  // Shop minutes of each chapter of one play-through for route; read holds the lines this save has
  // read and gains this play-through's; visit counts the earlier play-throughs of the route.
  std::vector<double> PlayThrough(char route, int bonus, ReadLines& read, int visit) {
    ShopSession shop(o_.content, seeds_(), o_.habits, bonus);
    prices_ = shop.prices().Price_Arr;
    std::vector<double> minutes;
    bool firstVisit = bonus == 1;
    for (const PlannedChapter& c : ChapterPlan(route)) {
      double spent = 0;
      shop.ReadStory(ReadingSeconds(shop.story(), c, route, visit, o_.speed, read));
      if (firstVisit) spent += shop.WorkUntil(c.row, kTutorialMoney);
      firstVisit = false;
      shop.StayHome(kHomeSeconds);
      spent += shop.WorkUntil(c.row, Price(c.slot));
      shop.Spend(Price(c.slot));
      minutes.push_back(spent / 60);
    }
    return minutes;
  }

  // The lines a first play-through for route leaves read.
  ReadLines ReadBy(char route) {
    ShopSession shop(o_.content, 0, o_.habits, 1);
    ReadLines read;
    for (const PlannedChapter& c : ChapterPlan(route)) ReadingSeconds(shop.story(), c, route, 0, o_.speed, read);
    return read;
  }

  // Shop minutes of every play-through that opens the finale, in kFinaleOrder.
  std::vector<double> Finale() {
    ReadLines read;
    std::vector<double> out;
    for (size_t k = 0; k < kFinaleOrder.size(); ++k) {
      const char route = kFinaleOrder[k];
      const auto visit =
          static_cast<int>(std::count(kFinaleOrder.begin(), kFinaleOrder.begin() + static_cast<long>(k), route));
      out.push_back(Sum(PlayThrough(route, k == 0 ? 1 : 2, read, visit)));
    }
    return out;
  }

  int Price(int slot) const { return slot >= 0 && slot < static_cast<int>(prices_.size()) ? prices_[slot] : 0; }
  static double Sum(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

 private:
  const Options& o_;
  std::mt19937 seeds_;
  std::vector<int32_t> prices_;
};

// The mean of each position over the runs.
std::vector<double> Mean(const std::vector<std::vector<double>>& runs) {
  std::vector<double> mean(runs.front().size(), 0.0);
  for (const auto& r : runs)
    for (size_t i = 0; i < mean.size(); ++i) mean[i] += r[i] / static_cast<double>(runs.size());
  return mean;
}

// One table: every chapter of each route, the common rows once (with the first route shown).
std::map<char, double> Table(Simulator& sim, const Options& o, int bonus, const ReadLines& read) {
  std::map<char, double> totals;
  std::printf("%s%5s%7s%5s%9s\n", Pad("chapter", 10).c_str(), "slot", "price", "row", "minutes");
  for (char route : o.routes) {
    const int visit = bonus == 2 && route == 'A' ? 1 : 0;
    std::vector<std::vector<double>> runs;
    for (int i = 0; i < o.runs; ++i) {
      ReadLines r = read;
      runs.push_back(sim.PlayThrough(route, bonus, r, visit));
    }
    const auto plan = ChapterPlan(route);
    const auto mean = Mean(runs);
    for (size_t i = route == o.routes.front() ? 0 : 7; i < plan.size(); ++i)
      std::printf("%s%5d%7d%5d%9.1f\n", Pad(plan[i].label, 10).c_str(), plan[i].slot, sim.Price(plan[i].slot),
                  plan[i].row, mean[i]);
    totals[route] = Simulator::Sum(mean);
    std::printf("%s%9.1f\n\n", Pad("route " + std::string(1, route) + " total", 27).c_str(), totals[route]);
  }
  return totals;
}

void Finale(Simulator& sim, const Options& o) {
  std::vector<std::vector<double>> runs;
  for (int i = 0; i < o.runs; ++i) runs.push_back(sim.Finale());
  const auto per = Mean(runs);
  const double total = Simulator::Sum(per);
  std::string order, parts;
  for (size_t k = 0; k < kFinaleOrder.size(); ++k) {
    order += (k ? ", " : "") + std::string(1, kFinaleOrder[k]);
    parts += (k ? " + " : "") + std::to_string(static_cast<int>(std::lround(per[k])));
  }
  std::printf("finale (%s, money x2 from the second play-through on): %.0f min (%.1f h); play-throughs %s\n",
              order.c_str(), total, total / 60, parts.c_str());
}
}  // namespace

int main(int argc, char** argv) try {
  const Options o = Parse(argc, argv);
  // The game falls back to built-in prices without its price table; prices from there mean nothing.
  if (!std::filesystem::is_regular_file(std::filesystem::path(o.content) / "TextAsset/Economy/Price.json"))
    Usage(("no price table in the content tree " + o.content).c_str());
  Simulator sim(o);
  std::printf("taps per second %g, ad fill %g, %g s reading per new chapter, %d runs each\n", o.habits.tapsPerSecond,
              o.habits.adFill, o.speed.newChapterSeconds, o.runs);
  std::printf(
      "fast-forward over read lines: %g s a line, %g s to pick a choice read before (reading away from the "
      "shop brings that much less catch-up)\n\n",
      o.speed.readLineSeconds, o.speed.choiceSeconds);
  std::printf("== first play-through (money x1)\n");
  const auto first = Table(sim, o, 1, {});
  std::printf("== later play-throughs (money x2, after one play-through of route A)\n");
  Table(sim, o, 2, sim.ReadBy('A'));
  std::printf("== shop time to the endings\nfirst ending, by the route played first: ");
  for (auto it = first.begin(); it != first.end(); ++it)
    std::printf("%s%c %.0f min", it == first.begin() ? "" : ", ", it->first, it->second);
  std::printf("\n");
  // The finale needs every route played; a run on fewer routes leaves it out.
  if (std::string("ABCD").find_first_not_of(o.routes) == std::string::npos) Finale(sim, o);
  return 0;
} catch (const std::exception& e) {
  std::fprintf(stderr, "economy_sim: %s\n", e.what());
  return 1;
}
