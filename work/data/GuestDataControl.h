#pragma once
// The guest catalogue, the weight table and the look of every guest type, loaded once from the
// packaged content when the persistent object switches this on.
#include <memory>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/JsonFwd.h"
#include "work/data/GuestData.h"

class GuestDataControl : public Component {
 public:
  COMPONENT(GuestDataControl)
  TextAsset Guest_WorkData_Json;
  std::vector<GuestData> Guest_WorkData_List;
  TextAsset Guest_Weights_Json;
  std::vector<GuestWeight> Guest_Weights_List;
  std::vector<std::shared_ptr<const Json>> GuestPrefab_Arr;  // element i: the template of type i

  void Awake() override;
};
