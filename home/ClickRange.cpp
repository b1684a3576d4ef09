#include "home/ClickRange.h"

#include "home/MainGirlClass.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void ClickRange::OnPointerDown(Vector2 screen) {
  Camera* cam = Runtime::Current()->mainCamera();
  // A girl left hidden (no talk found) does not run about.
  if (!cam || !MainGirl_Class || !MainGirl_Class->gameObject()->activeInHierarchy()) return;
  MainGirl_Class->Run(cam->ScreenToWorldPoint(screen));
}
