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
class WelcomeBackControl;

namespace WorkSceneParts {

// World units. The view is 5.625 units wide and 10 high, centred on the origin.
// The open floor a guest's feet keep to, between the back counter and the front one. Its bottom
// lies above the jar and the cash box on the front counter (their tops at y -2.81 and -2.97); its
// sides keep a knocked-down guest, who lies up to 0.87 units to either side of its feet, inside
// the view. The guest template's RangeX and RangeY are the same rectangle.
inline constexpr Vector2 kFloorX{-1.9f, 1.9f};
inline constexpr Vector2 kFloorY{-2.6f, -0.6f};
inline constexpr Vector2 kPlayerRangeX{-2.0f, 2.0f};
inline constexpr Vector2 kPlayerRangeY{-2.6f, -0.8f};
inline constexpr Vector2 kSpecialRangeX{-1.8f, 1.8f};
inline constexpr Vector2 kSpecialRangeY{-2.6f, -0.9f};
// Guests come in at the side doors, on the floor's edge.
inline const std::vector<Vector3> kSpawnPoints{
    {-1.9f, -1.4f, -0.14f}, {1.9f, -1.4f, -0.14f}, {-1.9f, -2.5f, -0.25f}, {1.9f, -2.5f, -0.25f}};
inline const std::vector<Vector3> kSpecialSpawnPoints{{-2.2f, -2.0f, -0.2f}, {2.2f, -2.0f, -0.2f}};
// The special guest is drawn over the whole crowd (fallen guests lie one order above standing
// ones), so it is seen, and touched, even behind others.
inline constexpr int kSpecialOrder = 20;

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
  WelcomeBackControl* welcomeBack = nullptr;
};
Page BuildPage(Runtime& rt);

}  // namespace WorkSceneParts
