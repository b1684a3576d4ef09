#pragma once
// Fits the world camera to the screen's shape. The scenes are laid out for a 720 x 1280 portrait
// screen seen by a camera of half-height 5; a taller screen gets a taller camera so the designed
// width still fits, and every scene loaded afterwards gets the same camera. A screen wider than
// 9:16 keeps the designed half-height (narrowing it would cut off the shop floor and the bottom
// buttons) and shows more of each scene's sides instead. Lives on the persistent object.
#include <vector>

#include "platform/Component.h"

class ScaleChange;

class ScaleControl : public Component {
 public:
  COMPONENT(ScaleControl)
  float originalWidth = 720;
  float originalHeight = 1280;
  float originalOrthographicSize = 5;
  float CameraScale = 5;
  float PosScale = 1;  // designed aspect (width / height) over the screen's
  std::vector<ScaleChange*> ScaleChange_Arr;

  void Start() override;
  void OnSceneLoaded(const std::string& scene) override;
  // The factors for a screen of w x h pixels (any unit with the screen's shape).
  void ComputeFactors(float w, float h);
  void ResetCameraScale();
  float ChangeFloat(float _Value) const;
  Vector3 ChangeV3(Vector3 _Value) const;
  void ResetAllScale();
};
