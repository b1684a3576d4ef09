#pragma once
// A developer check of the weighted draw: 30 single draws from a list set up in the scene, each
// written to the log.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "work/RandomHelper.h"

class RandomTest : public Component {
 public:
  COMPONENT(RandomTest)
  RandomTool::RandomHelper::List<RandomTool::RandomObject> RandomList =
      std::make_shared<std::vector<std::shared_ptr<RandomTool::RandomObject>>>();
  void Awake() override;
};
