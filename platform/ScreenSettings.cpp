/*
 * Gives the UI canvas the screen's own shape by holding one design side fixed and stretching the
 * other, so neither side falls below its design size.
 */
#include "platform/ScreenSettings.h"

#include <cmath>
#include <string>

#include "platform/Log.h"

void ScreenSettings::FitScreen(int w, int h) {
  pixelWidth = w;
  pixelHeight = h;
  width = kDesignWidth;
  height = kDesignHeight;
  if (w <= 0 || h <= 0 || w > h) {
    Log::Warning("螢幕大小 " + std::to_string(w) + " x " + std::to_string(h) + " 不是直式畫面，畫面改用設計大小 " +
                 std::to_string(kDesignWidth) + " x " + std::to_string(kDesignHeight));
    return;
  }
  const double tall = static_cast<double>(h) / w;
  const double designTall = static_cast<double>(kDesignHeight) / kDesignWidth;
  // 768 x 1024 has tall 1.33 against 1.78, so width becomes 1280 / 1.33 = 960.
  if (tall >= designTall)
    height = static_cast<int>(std::lround(kDesignWidth * tall));
  else
    width = static_cast<int>(std::lround(kDesignHeight / tall));
}
