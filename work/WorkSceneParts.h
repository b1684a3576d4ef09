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
class CoinFlight;
class Bump;

namespace WorkSceneParts {

// World units. The view is 5.625 units wide and 10 high, centred on the origin.
// The open floor a guest's feet keep to: from the rug before the back counter (whose foot is at
// y 0.45) down to just above the jar and the cash box on the front counter (their tops at y -2.81
// and -2.97), and across the planks the art shows. At the sides a knocked-down guest, who lies up
// to 0.87 units to one side of its feet, may lose a hand's width past the view's edge (2.81).
// The guest template's RangeX and RangeY are the same rectangle.
inline constexpr Vector2 kFloorX{-2.1f, 2.1f};
inline constexpr Vector2 kFloorY{-2.75f, 0.1f};
// The shopkeeper's own patch, where it strolls and waits between guests: the back of the floor
// before its counter, so a crowd in front does not swallow it.
inline constexpr Vector2 kPlayerRangeX{-1.6f, 1.6f};
inline constexpr Vector2 kPlayerRangeY{-1.3f, 0.1f};
inline constexpr Vector3 kPlayerStart{0, -0.8f, -0.08f};
// The special guest keeps to the front of the floor, clear of the shopkeeper's patch and of the
// delivery point, so each is seen whole although it is drawn over everyone.
inline constexpr Vector2 kSpecialRangeX{-2.0f, 2.0f};
inline constexpr Vector2 kSpecialRangeY{-2.75f, -1.9f};
// Guests come in at the side doors, just past the floor's edge and past the band the automatic
// mode serves, so a crowd that arrives together walks in instead of appearing on the floor.
inline constexpr float kDoorX = 2.45f;
inline const std::vector<Vector3> kSpawnPoints{{-kDoorX, -0.3f, -0.03f}, {kDoorX, -0.3f, -0.03f},
                                               {-kDoorX, -1.4f, -0.14f}, {kDoorX, -1.4f, -0.14f},
                                               {-kDoorX, -2.5f, -0.25f}, {kDoorX, -2.5f, -0.25f}};
inline const std::vector<Vector3> kSpecialSpawnPoints{{-kDoorX, -2.3f, -0.23f}, {kDoorX, -2.3f, -0.23f}};
inline constexpr int kSpecialOrder = 20;

struct World {
  PlayerControl* player = nullptr;
  SpecialGuestClass* special = nullptr;
  GameObject* pool = nullptr;
  std::vector<GameObject*> spawns;
  WorkGetDisplayControl* moneyGain = nullptr;
  WorkGetDisplayControl* achievementGain = nullptr;
  Bump* counterBump = nullptr;     // the collection counter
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
  CoinFlight* coins = nullptr;
};
Page BuildPage(Runtime& rt);

}  // namespace WorkSceneParts
