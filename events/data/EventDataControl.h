#pragma once
// The event data: every character's event tree and endings, and the two node templates the event
// page draws from, loaded once when the component is created.
#include <memory>
#include <vector>

#include "events/data/CharacterEventData.h"
#include "events/data/EventResultData.h"
#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/JsonFwd.h"

class EventDataControl : public Component {
 public:
  COMPONENT(EventDataControl)

  std::vector<TextAsset> EventDataJson_Arr;
  std::vector<TextAsset> EventResultJson_Arr;
  std::vector<CharacterEventData> CharacterEvent_Arr;  // by character index
  std::vector<EventResultData> EventResultData_Arr;    // by character index
  std::shared_ptr<const Json> Chapter_Prefab;          // "Prefabs/Event/Chapter"; null when missing
  std::shared_ptr<const Json> Result_Prefab;           // "Prefabs/Event/Result"; null when missing

  void Awake() override;

  // Status of result entry _Index = _Value (the endings reached, as bits).
  void SetEventResultStatus(int _Index, int _Value);
};
