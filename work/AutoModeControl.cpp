/*
 * Hands a request for auto work to AutoWorkControl; ShowDialog and SetAuto do the same, and
 * nothing happens while AutoWork_Control is null.
 */
#include "work/AutoModeControl.h"

#include "core/LocalDataControl.h"
#include "platform/Runtime.h"
#include "work/AutoWorkControl.h"

void AutoModeControl::Start() { LocalData_Control = Runtime::Current()->Find<LocalDataControl>(); }

void AutoModeControl::ShowDialog() { SetAuto(); }

void AutoModeControl::SetAuto() {
  if (AutoWork_Control) AutoWork_Control->EnabledAuto();
}
