#pragma once
class Runtime;
// Registers every scene of the game by name and build index.
void RegisterScenes(Runtime& rt);
// The home scene ("Main") as the player meets it: the home page, with the gallery page (and its
// detail page) and the event page (with its tutorial) composed over it.
void BuildHomeScene(Runtime& rt);
