#pragma once
// Which guest type walks in next: the allowed types of the player's chapter with their weights.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "work/RandomHelper.h"
#include "work/data/GuestData.h"

class LocalDataControl;
class GuestDataControl;

class RandomHelperControl : public Component {
 public:
  COMPONENT(RandomHelperControl)
  RandomTool::RandomHelper::List<RandomTool::RandomObject> RandomList =
      std::make_shared<std::vector<std::shared_ptr<RandomTool::RandomObject>>>();

  void Awake() override;
  void SetRandomList(const GuestWeight& _Data);
  // The next guest type. With no candidate at all (a chapter without a weight row, or a row that
  // allows nobody) the answer is type 0, the plainest guest, so the shop never stands empty.
  int GetRandomValue();

 private:
  LocalDataControl* LocalData_Control = nullptr;
  GuestDataControl* GuestData_Control = nullptr;
  bool warnedEmpty_ = false;
};
