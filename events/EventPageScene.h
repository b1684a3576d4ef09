#pragma once
#include <functional>

class GameObject;
class Runtime;
// What the scene table adds to the event page as it is built (the event tutorial, which lives with
// the other tutorials).
using EventPageParts = std::function<void(GameObject* page)>;
// The event page of the home scene ("Main"), over the home page: the five event trees, the
// bookmarks, the view/edit switch and the jump back with its confirmation.
// Readies the home page's "Event_Button", which builds the page the first time it opens it.
void BuildEventPage(Runtime& rt, const EventPageParts& addParts);
