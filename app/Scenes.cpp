/*
 * Binds each scene's name and build index to the function that builds it, and puts the home scene
 * together from its separate page builders.
 */
#include "app/Scenes.h"

#include "app/GalleryPageBuilder.h"
#include "app/PersistentObject.h"
#include "core/LogoScene.h"
#include "core/NameScene.h"
#include "core/SaveDamagedScene.h"
#include "events/EventPageScene.h"
#include "home/MainScene.h"
#include "platform/Runtime.h"
#include "story/StoryScene.h"
#include "tutorial/EventTutorialPage.h"
#include "work/WorkScene.h"

void BuildHomeScene(Runtime& rt) {
  BuildMainScene(rt);
  GalleryPageBuilder::Attach(rt);
  BuildEventPage(rt, EventTutorialPage::Build);
}

void RegisterScenes(Runtime& rt) {
  // As an argument, the persistent object is built before BuildLogoScene is entered, with the
  // default options from LaunchOptions::Get().
  rt.RegisterScene("Logo", 0, [](Runtime& r) { BuildLogoScene(r, BuildPersistentObject(r)); });
  rt.RegisterScene("Name", 1, BuildNameScene);
  rt.RegisterScene("Story", 2, BuildStoryScene);
  rt.RegisterScene("Main", 3, BuildHomeScene);
  rt.RegisterScene("Work", 4, BuildWorkScene);
  rt.RegisterScene("AllStory", 5, BuildAllStoryScene);
  rt.RegisterScene("SaveDamaged", 6, BuildSaveDamagedScene);
}
