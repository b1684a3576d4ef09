#pragma once
// The whole game on the test backends for one fuzz input: the real scene table from "Logo" over
// the staged content and an in-memory store that the input may fill first. Frames are long
// (0.25 s) so the staged loading and the logo pass in a few dozen steps.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Scenes.h"
#include "platform/RectTransform.h"
#include "tests/support/TestWorld.h"

// A folder of this process under the temp folder, made empty now and removed at exit.
inline std::string ProcessDir(const char* what) {
  namespace fs = std::filesystem;
  static const auto path = [](const char* w) {
    return fs::temp_directory_path() / ("starshop-fuzz-" + std::string(w) + "-" + std::to_string(getpid()));
  };
  fs::remove_all(path(what));
  fs::create_directories(path(what));
  return path(what).string();
}

// The staged game content with the test fixtures' few chapters in place of the whole story: a
// start then parses a tenth of the text, and inputs come ten times as fast. Made once a process.
inline const std::string& FuzzContent() {
  static const std::string root = [] {
    namespace fs = std::filesystem;
    const fs::path dir = ProcessDir("content");
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fs::temp_directory_path() / ("starshop-fuzz-content-" + std::to_string(getpid())), ec);
    });
    fs::copy(TestWorld::DefaultContent(), dir, fs::copy_options::recursive);
    fs::remove_all(dir / "TextAsset/Story");
    fs::copy(TestWorld::Fixtures() + "/content/TextAsset/Story", dir / "TextAsset/Story", fs::copy_options::recursive);
    return dir.string();
  }();
  return root;
}

struct FuzzWorld : TestWorld {
  static constexpr float kDt = 0.25f;
  FuzzWorld() : TestWorld(FuzzContent()) { RegisterScenes(*rt); }

  // Opens "Logo" and plays until start-up has left it (a new player's Name, the home page, a
  // damaged save's question); false when it never does.
  bool Start() {
    rt->LoadScene("Logo");
    Frame(kDt);
    return PlayUntilNot("Logo", 30);
  }
  bool PlayUntilNot(const std::string& scene, float seconds) {
    for (int i = 0, n = FramesIn(seconds); i < n && rt->sceneName() == scene; ++i) Frame(kDt);
    return rt->sceneName() != scene;
  }
  void Play(float seconds) {
    for (int i = 0, n = FramesIn(seconds); i < n; ++i) Frame(kDt);
  }
  static int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds / kDt)); }
  // A tap at the centre of the active UI object of that name, as a finger would; false if none.
  bool TapObject(const std::string& name) {
    GameObject* o = rt->FindObject(name);
    auto* r = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!r) return false;
    const Rect w = r->WorldRect();
    Tap({w.x + w.w / 2, w.y + w.h / 2});
    return true;
  }
  void Go(const std::string& scene, float seconds) {
    rt->LoadScene(scene);
    Play(seconds);
  }
};

// A finding that no sanitizer would see: printed, then reported to libFuzzer as a crash.
inline void Require(bool held, const std::string& what) {
  if (held) return;
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}
