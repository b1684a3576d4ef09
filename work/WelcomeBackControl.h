#pragma once
// The banner at the top of the shop when the player comes back after a while: how long they were
// away and how many guests came meanwhile. It takes no touches, so play goes on under it, and it
// fades away by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

class Image;
class Text;

class WelcomeBackControl : public Component {
 public:
  COMPONENT(WelcomeBackControl)
  static constexpr int64_t kMinAwaySeconds = 60;  // a shorter absence is not worth a word
  static constexpr float kShowSeconds = 4;
  static constexpr float kFadeSeconds = 0.5f;

  // Design time: the pictures and texts that fade together.
  std::vector<Image*> Image_Arr;
  std::vector<Text*> Text_Arr;
  Text* Detail_txt = nullptr;

  // The shop settled `awaySeconds` of absence and `guests` came in for it. Shown only after more
  // than a minute, and never while the first-run tutorial leads the player.
  void Show(int64_t awaySeconds, int guests);
  void Update() override;

  // "3 小時 12 分鐘": days, hours and minutes, the two largest that are not zero.
  static std::string AwayText(int64_t seconds);
  static std::string DetailText(int64_t seconds, int guests);

 private:
  void SetAlpha(float a);
  float timer_ = 0;
  std::vector<float> imageAlpha_, textAlpha_;  // the designed opacities, faded from
};
