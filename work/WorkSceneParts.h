#pragma once
// The pieces the work scene's builder puts together: the world (floor, shopkeeper, guests, the
// special guest, the rising gains) and the page (counters, badges, buttons, item page, dialogs).
// Design-time values live here, in world units or design pixels as noted.
#include <vector>

#include "platform/Vec.h"

class GameObject;
class Runtime;
class PlayerControl;
class SpecialGuestClass;
class WorkGetDisplayControl;
class TimerDisplayControl;
class WorkPageControl;
class AutoModeControl;
class Button;

namespace WorkSceneParts {

// World units. The view is 5.625 units wide and 10 high, centred on the origin.
inline constexpr Vector2 kGuestRangeX{-2.2f, 2.2f};
inline constexpr Vector2 kPlayerRangeX{-2.0f, 2.0f};
inline constexpr Vector2 kPlayerRangeY{-3.0f, -0.8f};
inline constexpr Vector2 kSpecialRangeX{-1.8f, 1.8f};
inline constexpr Vector2 kSpecialRangeY{-2.8f, -0.9f};
// Guests come in through the side doors, at the bottom of the floor or below it.
inline const std::vector<Vector3> kSpawnPoints{
    {-2.7f, -1.4f, -0.14f}, {2.7f, -1.4f, -0.14f}, {-2.7f, -2.7f, -0.27f}, {2.7f, -2.7f, -0.27f}};
inline const std::vector<Vector3> kSpecialSpawnPoints{{-2.7f, -2.0f, -0.2f}, {2.7f, -2.0f, -0.2f}};

struct World {
  PlayerControl* player = nullptr;
  SpecialGuestClass* special = nullptr;
  GameObject* pool = nullptr;
  std::vector<GameObject*> spawns;
  WorkGetDisplayControl* moneyGain = nullptr;
  WorkGetDisplayControl* achievementGain = nullptr;
  std::vector<GameObject*> roots;  // built inactive, switched on in this order
};
World BuildWorld(Runtime& rt);

struct Page {
  GameObject* canvas = nullptr;
  TimerDisplayControl* badges = nullptr;
  WorkPageControl* page = nullptr;
  Button* autoButton = nullptr;
  Button* homeButton = nullptr;
  GameObject* couponMessage = nullptr;
};
Page BuildPage(Runtime& rt);

}  // namespace WorkSceneParts
