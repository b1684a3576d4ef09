#pragma once
// The settings page's save row (export, import, backups) and the pages it opens: the backup list,
// the question before a save is replaced and the message of what happened.
#include "platform/Vec.h"

class GameObject;

namespace SavePanelBuilder {
// The row goes on panel, centred at `at`; the pages it opens cover `page` (the whole settings page).
void Build(GameObject* panel, GameObject* page, Vector2 at);
}  // namespace SavePanelBuilder
