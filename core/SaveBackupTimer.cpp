#include "core/SaveBackupTimer.h"

#include "core/SaveBackups.h"
#include "platform/Runtime.h"

void SaveBackupTimer::Update() {
  Runtime* rt = Runtime::Current();
  // Before a player exists there is nothing of theirs to keep.
  if (rt->sceneName() == "Logo" || rt->sceneName() == "Name") return;
  PlaySeconds += rt->time.deltaTime;
  if (PlaySeconds < kPlaySeconds) return;
  PlaySeconds = 0;
  SaveBackups::Make(rt->prefs(), rt->clock(), "play");
}
