#pragma once
// The persistent object: survives every scene load and switches its children on one at a time,
// 0.3 seconds apart, so each data component loads before the next one starts.
#include "platform/Component.h"

class SingletonObject : public Component {
 public:
  COMPONENT(SingletonObject)
  int All_Index = 0;
  int Current_Index = 0;
  static constexpr float kStageSeconds = 0.3f;
  void Awake() override;
  bool IsLoadOver() const { return Current_Index == All_Index; }

 private:
  void NextStage();
};
