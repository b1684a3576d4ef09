#pragma once
class Runtime;
// Registers every scene of the game by name and build index.
void RegisterScenes(Runtime& rt);
