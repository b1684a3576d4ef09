#pragma once
// A headless game world for tests: the real runtime with test backends (in-memory store, silent
// audio that remembers what it was asked, a hand-moved clock, seeded random numbers) over a content
// directory. Frames advance the game clock and the wall clock together.
#include <cmath>
#include <memory>
#include <string>

#include "app/PersistentObject.h"
#include "platform/BuildSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryPrefStore.h"

struct TestWorld {
  // content: a content root; defaults to the staged game content of the build.
  explicit TestWorld(std::string content = DefaultContent(), uint32_t seed = 12345)
      : resources(std::move(content)), random(seed) {
    Log::SetQuiet(true);
    Log::Clear();
    ResourceStore::SetDecodePixels(false);
    url.dryRun = true;
    random.SetRepeatableStrongBytes(true);
    rt = std::make_unique<Runtime>(Runtime::Backends{&audio, &prefs, &clock, &random, &url, &resources});
  }
  ~TestWorld() { rt.reset(); }

  static std::string DefaultContent() { return BuildSettings::kDefaultContent; }
  static std::string Fixtures() { return STARSHOP_TEST_FIXTURES; }

  void Frame(float dt = 1.f / 60.f) {
    clock.Advance(dt);
    rt->Step(dt);
  }
  void Frames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  void Seconds(float s, float dt = 1.f / 60.f) { Frames(static_cast<int>(std::lround(s / dt)), dt); }
  // The game's persistent object from its own builder, with every child switched on in loading
  // order at once (the game spreads that over its first seconds), so tests start on a loaded game.
  GameObject* BuildPersistent(const LaunchOptions& options = {}) {
    GameObject* root = BuildPersistentObject(*rt, options);
    for (const auto& child : root->children()) child->SetActive(true);
    return root;
  }
  // The process ends without a word (killed, power lost): no focus or quit notification, the runtime
  // and everything in memory go, the store keeps what was written. A new runtime over the same
  // store follows; the caller registers its scenes and builds its objects again.
  void Kill() {
    rt.reset();
    rt = std::make_unique<Runtime>(Runtime::Backends{&audio, &prefs, &clock, &random, &url, &resources});
  }
  void Tap(Vector2 p) {
    rt->PointerDown(p);
    rt->PointerUp(p);
  }

  MemoryPrefStore prefs;
  HeadlessAudio audio;
  ManualClock clock;
  ResourceStore resources;
  SystemRandom random;
  UrlOpener url;
  std::unique_ptr<Runtime> rt;
};
