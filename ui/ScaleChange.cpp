/*
 * Divides the object's position and scale by the control's PosScale; repeated calls compound.
 */
#include "ui/ScaleChange.h"

#include "platform/GameObject.h"
#include "ui/ScaleControl.h"

void ScaleChange::Change(const ScaleControl* _Control) {
  if (!_Control) return;
  GameObject* o = gameObject();
  o->SetPosition(_Control->ChangeV3(o->position()));
  o->localScale = _Control->ChangeV3(o->localScale);
}
