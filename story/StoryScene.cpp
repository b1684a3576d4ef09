#include "story/StoryScene.h"

#include "platform/Runtime.h"
#include "ui/UIFactory.h"

// The story stage; the player, its pages and effects are built by the story components.
void BuildStoryScene(Runtime& rt) {
  UIFactory::WorldCamera({0, 0, 0, 1});
  UIFactory::Canvas("Canvas");
}

void BuildAllStoryScene(Runtime& rt) { BuildStoryScene(rt); }
