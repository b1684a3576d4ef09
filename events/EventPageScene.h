#pragma once
class Runtime;
// The event page of the home scene ("Main"), built over the home page after it: the five event
// trees, the bookmarks, the view/edit switch, the jump back with its confirmation and the event
// tutorial. Also readies the home page's "Event_Button" that opens it.
void BuildEventPage(Runtime& rt);
