#pragma once
class Runtime;
// The event page of the home scene ("Main"), over the home page: the five event trees, the
// bookmarks, the view/edit switch, the jump back with its confirmation and the event tutorial.
// Readies the home page's "Event_Button", which builds the page the first time it opens it.
void BuildEventPage(Runtime& rt);
