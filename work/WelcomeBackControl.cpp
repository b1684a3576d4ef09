/*
 * Fills in a banner about the time away and fades it out. Show turns down short absences, writes
 * the detail text and restarts the clock; Update holds the banner for kShowSeconds, fades it over
 * kFadeSeconds and switches it off. SetAlpha multiplies the opacities that Show recorded, so parts
 * designed half clear keep their proportion.
 */
#include "work/WelcomeBackControl.h"

#include <algorithm>

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

std::string WelcomeBackControl::AwayText(int64_t seconds) {
  const int64_t minutes = std::max<int64_t>(seconds, 0) / 60;
  // 93784 seconds are 1563 minutes: 1 day, 2 hours and 3 minutes, written as "1 天 2 小時".
  const int64_t days = minutes / (int64_t{24} * 60), hours = minutes / 60 % 24, mins = minutes % 60;
  std::string out;
  auto part = [&](int64_t n, const char* unit) {
    if (n > 0) out += (out.empty() ? "" : " ") + std::to_string(n) + " " + unit;
  };
  part(days, "天");
  part(hours, "小時");
  if (days == 0) part(mins, "分鐘");  // minutes do not matter after a day
  return out.empty() ? "不到 1 分鐘" : out;
}

std::string WelcomeBackControl::DetailText(int64_t seconds, int guests) {
  const std::string away = "離開了 " + AwayText(seconds) + "，";
  if (guests <= 0) return away + "店裡一直客滿";
  return away + "來了 " + std::to_string(guests) + " 位客人";
}

void WelcomeBackControl::Show(int64_t awaySeconds, int guests) {
  if (awaySeconds <= kMinAwaySeconds) return;
  auto* save = Runtime::Current()->Find<LocalDataControl>();
  if (!save || save->Player_Data.Tutorial_Index == 0) return;  // the tutorial has the player's attention
  // Recorded only once: a second Show during a fade would otherwise take the dimmed values for the
  // designed ones.
  if (imageAlpha_.empty() && textAlpha_.empty()) {
    for (Image* i : Image_Arr) imageAlpha_.push_back(i->color.a);
    for (Text* t : Text_Arr) textAlpha_.push_back(t->color.a);
  }
  if (Detail_txt) Detail_txt->text = DetailText(awaySeconds, guests);
  timer_ = 0;
  SetAlpha(1);
  gameObject()->SetActive(true);
}

void WelcomeBackControl::Update() {
  timer_ += Runtime::Current()->time.deltaTime;
  if (timer_ <= kShowSeconds) return;
  // At 4.25 seconds half the opacity is left.
  const float left = 1 - (timer_ - kShowSeconds) / kFadeSeconds;
  if (left > 0) {
    SetAlpha(left);
    return;
  }
  SetAlpha(1);
  gameObject()->SetActive(false);
}

void WelcomeBackControl::SetAlpha(float a) {
  for (size_t i = 0; i < Image_Arr.size() && i < imageAlpha_.size(); ++i) Image_Arr[i]->color.a = imageAlpha_[i] * a;
  for (size_t i = 0; i < Text_Arr.size() && i < textAlpha_.size(); ++i) Text_Arr[i]->color.a = textAlpha_[i] * a;
}
