#pragma once
// The gain that rises over the floor each time a guest pays: "+" and the amount beside an icon,
// floating up from StartPos to TargetPos faster and faster while it fades, in its own Ink. The money's gain also sends
// a coin to the money counter.
#include "platform/Component.h"

class TextMesh;
class SpriteRenderer;
class PopupEffect;
class CoinFlight;

class WorkGetDisplayControl : public Component {
 public:
  COMPONENT(WorkGetDisplayControl)
  TextMesh* Display_txt = nullptr;
  SpriteRenderer* Display_Icon = nullptr;
  Vector3 StartPos{};
  Vector3 TargetPos{};
  PopupEffect* Popup = nullptr;
  CoinFlight* Coin_Flight = nullptr;  // design-time; none for the achievement's gain
  Color Ink{1, 1, 1, 1};              // design-time: the text's colour

  void Awake() override;
  void Update() override;
  void ShowGetDisplay(int _Value);

 private:
  float timer = 0;
  float speed = 0;
};
