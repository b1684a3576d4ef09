#pragma once
// The persistent object: every component that outlives scene loads, on switched-off children that
// its SingletonObject switches on one by one in loading order. Built here, above the subsystems,
// because it gathers them all; the game's "Logo" scene and the test worlds share this one builder.
#include "core/LaunchOptions.h"

class Runtime;
class GameObject;

// Creates the persistent object in the current scene and returns it; options carry the save data's
// design-time switches (test funds, reset).
GameObject* BuildPersistentObject(Runtime& rt, const LaunchOptions& options = LaunchOptions::Get());
