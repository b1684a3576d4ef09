/*
 * Checks the weighted draw from the bare list function up to the guest picker built on it. Lists
 * made by hand go straight into the draw, to pin its odds, its distinct picks and the cases where
 * the list comes back whole. Weight rows then pass through the control, which turns them into
 * candidates and draws guest numbers. Last, the generator is run alone, because the odds hold only
 * if its first number is uniform.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/support/TestWorld.h"
#include "work/RandomHelper.h"
#include "work/RandomHelperControl.h"
#include "work/RandomTest.h"
#include "work/data/GuestDataControl.h"

using RandomTool::RandomHelper;
using RandomTool::RandomObject;

namespace {
using List = RandomHelper::List<RandomObject>;

// Each item's Value is its place in the weights, so a test can tell which item was drawn even when
// weights are equal.
List Make(std::vector<int> weights) {
  auto l = std::make_shared<std::vector<std::shared_ptr<RandomObject>>>();
  for (size_t i = 0; i < weights.size(); ++i)
    l->push_back(std::make_shared<RandomObject>(weights[i], static_cast<int>(i)));
  return l;
}

// Share of draws that pick the first item, over many single draws.
double FirstShare(const std::vector<int>& weights, int draws) {
  List list = Make(weights);
  int first = 0;
  for (int i = 0; i < draws; ++i) first += RandomHelper::GetRandomList(list, 1)->front()->Value == 0;
  return static_cast<double>(first) / draws;
}

struct RandomHelperTest : ::testing::Test {
  TestWorld w{TestWorld::Fixtures()};
};
}  // namespace

// The shared range and the earlier-wins tie-break give these exact odds, not proportional ones.
TEST_F(RandomHelperTest, WorkDrawOddsFollowTheScoringRule) {
  // The odds can be counted by hand: with weights 1 and 3, 1 + a reaches 3 + b in 10 of the 36
  // pairs when a and b each run from 0 to 5.
  struct Case {
    std::vector<int> weights;
    double first;
  } cases[] = {{{1, 3}, 10.0 / 36}, {{1, 1}, 10.0 / 16}};
  const int n = 40000;
  for (auto& c : cases) {
    // Five standard deviations, about 0.011 for the first case, leave chance almost no room to
    // fail the test.
    const double sigma = std::sqrt(c.first * (1 - c.first) / n);
    EXPECT_NEAR(FirstShare(c.weights, n), c.first, 5 * sigma) << c.weights[0] << "," << c.weights[1];
  }
  // A proportional draw would give 9/36 for weights 1 and 3; the rule is clearly apart from it.
  EXPECT_GT(FirstShare({1, 3}, n), 9.0 / 36 + 0.01);
}

TEST_F(RandomHelperTest, WorkDrawReturnsTheListItselfWhenNothingIsChosen) {
  for (int count : {-1, 0, 2, 3}) {
    List list = Make({5, 7});
    (*list)[1]->SetIndex(9);
    List out = RandomHelper::GetRandomList(list, count);
    EXPECT_EQ(out.get(), list.get()) << count;
    EXPECT_EQ((*list)[1]->Index(), 9) << "no index is written when the list comes back whole";
  }
  List one = Make({4});
  EXPECT_EQ(RandomHelper::GetRandomList(one, 1).get(), one.get());
  EXPECT_EQ(RandomHelper::GetRandomList<RandomObject>(nullptr, 1), nullptr);
}

TEST_F(RandomHelperTest, WorkDrawGivesDistinctItemsAndWritesPositions) {
  List list = Make({0, 2, 5, 1});
  List out = RandomHelper::GetRandomList(list, 3);
  ASSERT_EQ(out->size(), 3u);
  EXPECT_NE(out.get(), list.get());
  std::set<int> seen;
  for (auto& item : *out) seen.insert(item->Value);
  EXPECT_EQ(seen.size(), 3u);
  // Positions are written into the source list for all four items, the one left out included.
  for (int i = 0; i < 4; ++i) EXPECT_EQ((*list)[i]->Index(), i);
}

TEST_F(RandomHelperTest, WorkWeightRowsDecideTheCandidates) {
  GameObject* o = w.rt->CreateObject("r");
  auto* c = o->AddComponent<RandomHelperControl>();  // no save data here: the list starts empty
  EXPECT_TRUE(c->RandomList->empty());
  GuestWeight none{0, 0, -3, 0, 0, 0, 0, 0, -1};
  c->SetRandomList(none);
  EXPECT_TRUE(c->RandomList->empty());
  Log::Clear();
  EXPECT_EQ(c->GetRandomValue(), 0) << "an empty list falls back to the plainest guest";
  EXPECT_TRUE(Log::Contains("沒有可以來的客人"));
  // The weight in place k of the row, counted from 0, belongs to guest k - 1: places 1, 2, 4 and 8
  // give guests 0, 1, 3 and 7, and guest 2 is missing.
  GuestWeight noThird{0, 5, 5, 0, 5, 0, 0, 0, 1};
  c->SetRandomList(noThird);
  ASSERT_EQ(c->RandomList->size(), 4u);
  EXPECT_EQ((*c->RandomList)[3]->Value, 7);
  for (int i = 0; i < 2000; ++i) ASSERT_NE(c->GetRandomValue(), 2);
  GuestWeight single{0, 0, 0, 0, 0, 0, 9, 0, 0};
  c->SetRandomList(single);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(c->GetRandomValue(), 5);
}

TEST_F(RandomHelperTest, WorkRandomTestWritesThirtyLines) {
  Log::Clear();
  GameObject* o = w.rt->CreateObject("t");
  // The object stays inactive until its list is set, since the lines are expected as soon as it is
  // activated, with no frame run.
  o->SetActive(false);
  auto* t = o->AddComponent<RandomTest>();
  t->RandomList = Make({1, 3, 6});
  o->SetActive(true);
  int lines = 0;
  for (auto& l : Log::Lines()) lines += l.find("這次取的隨機值 權重 是:") != std::string::npos;
  EXPECT_EQ(lines, 30);
}

// The draw's generator: the published SplitMix64 sequence, and first numbers (the only ones a draw
// of up to eight items uses) spread evenly over a range across seeds, as the 4 strong bytes give.
TEST(RandomHelperGenerator, WorkSplitMixIsTheKnownSequenceAndUniformFromTheFirstNumber) {
  RandomTool::SplitMix64 zero(0);
  EXPECT_EQ(zero(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(zero(), 0x6E789E6AA1B965F4ull);
  for (int range : {2, 6, 36}) {
    SCOPED_TRACE(range);
    const int seeds = 20000 * range;
    std::vector<int> counts(range);
    for (int s = 0; s < seeds; ++s) {
      // The odd multiplier, wrapping at 32 bits, gives each s a different, widely scattered seed.
      RandomTool::SplitMix64 gen(static_cast<uint32_t>(s) * 2654435761u);
      ++counts[std::uniform_int_distribution<int32_t>(0, range - 1)(gen)];
    }
    const double expected = seeds / static_cast<double>(range);
    for (int c : counts) EXPECT_NEAR(c, expected, 5 * std::sqrt(expected));
  }
}
