/*
 * Works out a camera height and a position factor from the screen's shape in Start, then gives the
 * height to the main camera of each loaded scene. ResetAllScale applies the position factor to the
 * live ScaleChange objects.
 */
#include "ui/ScaleControl.h"

#include <string>

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "ui/ScaleChange.h"

void ScaleControl::Start() {
  const ScreenSettings& s = Runtime::Current()->screen;
  ComputeFactors(static_cast<float>(s.width), static_cast<float>(s.height));
  if (CameraScale != originalOrthographicSize) ResetCameraScale();
}

void ScaleControl::ComputeFactors(float w, float h) {
  // Written as negations so that NaN is refused too; a square screen passes.
  if (!(w > 0) || !(h > 0) || w > h) {
    Log::Warning("螢幕大小 " + std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h)) +
                 " 不是直式畫面，改用設計大小 " + std::to_string(static_cast<int>(originalWidth)) + " x " +
                 std::to_string(static_cast<int>(originalHeight)));
    w = originalWidth;
    h = originalHeight;
  }
  // On 720 x 1600 this gives 5 * 1600 / 1280 = 6.25, and PosScale becomes 1.25. On 768 x 1024 it
  // gives 3.75, raised to 5 below, while PosScale stays 0.75.
  CameraScale = originalOrthographicSize * (originalWidth * (h / w) / originalHeight);
  PosScale = (originalWidth / originalHeight) / (w / h);
  // Wider than designed: the designed height stays whole and the sides widen.
  if (CameraScale < originalOrthographicSize) CameraScale = originalOrthographicSize;
}

void ScaleControl::OnSceneLoaded(const std::string&) { ResetCameraScale(); }

void ScaleControl::ResetCameraScale() {
  if (Camera* cam = Runtime::Current()->mainCamera()) cam->orthographicSize = CameraScale;
}

float ScaleControl::ChangeFloat(float _Value) const { return PosScale == 1 ? _Value : _Value / PosScale; }

Vector3 ScaleControl::ChangeV3(Vector3 _Value) const {
  return {ChangeFloat(_Value.x), ChangeFloat(_Value.y), ChangeFloat(_Value.z)};
}

void ScaleControl::ResetAllScale() {
  // Rebuilt on each call, so no pointer to an object destroyed since is used.
  ScaleChange_Arr.clear();
  Runtime::Current()->ForEachLive([this](Component* c) {
    if (auto* s = dynamic_cast<ScaleChange*>(c)) ScaleChange_Arr.push_back(s);
  });
  for (ScaleChange* s : ScaleChange_Arr) s->Change(this);
}
