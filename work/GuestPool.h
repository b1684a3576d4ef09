#pragma once
// The ready-made guest objects of the shop floor: 50 made when the scene opens, handed out dressed
// as the requested guest type and taken back by switching them off. Never destroyed while the
// scene lives.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/WorkGuestData.h"
#include "platform/Component.h"
#include "platform/JsonFwd.h"

class GameObject;
class GuestControl;
class GuestDataControl;
class PlayerControl;
struct AnimationSet;

class GuestPool : public Component {
 public:
  COMPONENT(GuestPool)
  static constexpr int kPoolSize = 50;
  static constexpr float kMiddleHalfWidth = 2.36f;  // the band auto work serves from

  std::shared_ptr<const Json> Guest_Prefabs;
  std::vector<GameObject*> Guest_List;
  std::vector<std::shared_ptr<AnimationSet>> Anim_Arr;  // element i: the look of guest type i

  void Awake() override;
  // A guest wearing the look of type _Index, still inactive; the caller places and starts it.
  GameObject* GetGuest(int _Index);
  // The last active guest strictly inside the middle band, or null.
  GameObject* GetGuestToList() const;
  std::shared_ptr<AnimationSet> GetEffectiveController(int _Index) const;
  void OverrideAnimationClip(GameObject* guest, const std::shared_ptr<AnimationSet>& base) const;
  std::vector<WorkGuestData> SaveTempGuestData() const;
  // The shopkeeper and the spawner, looked up once for the whole pool rather than by every guest
  // (a search walks the whole scene, so per-guest searches grew with the square of the crowd).
  PlayerControl* Player() const;
  GuestControl* Spawner() const;

 private:
  mutable std::map<std::string, std::shared_ptr<AnimationSet>> Override_Arr;  // by base set path
  mutable PlayerControl* Player_Control = nullptr;
  mutable GuestControl* Guest_Control = nullptr;
  GameObject* MakeGuest();
  void Dress(GameObject* guest, int _Index);
  GuestDataControl* GuestData_Control = nullptr;
};
