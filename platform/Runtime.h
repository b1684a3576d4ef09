#pragma once
// The scene runtime: the object tree of the current scene and of the persistent root, scenes by
// name and build index, the frame loop (fixed and frame updates), timed waits, pointer dispatch and
// the platform services. One runtime is current at a time; components reach it through Current().
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ResourceStore.h"
#include "platform/Services.h"

class Camera;
class UIElement;

struct TimeState {
  float deltaTime = 0;           // seconds of the current frame
  float fixedDeltaTime = 0.02f;  // seconds of one fixed step
  double time = 0;               // seconds since start
  int64_t frameCount = 0;
  bool inFixedUpdate = false;
};

struct InputState {
  bool space = false;
  Vector2 pointer{};  // design pixels
};

class Runtime {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;

  struct Backends {
    IAudioDevice* audio = nullptr;
    IPrefStore* prefs = nullptr;
    IClock* clock = nullptr;
    IRandom* random = nullptr;
    IUrlOpener* url = nullptr;
    ResourceStore* resources = nullptr;
  };

  explicit Runtime(Backends backends);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  static Runtime* Current();

  // Scenes.
  void RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder);
  void LoadScene(const std::string& name);  // deferred to the end of the frame
  void LoadScene(int buildIndex);
  const std::string& sceneName() const { return sceneName_; }
  int sceneBuildIndex() const { return sceneIndex_; }
  bool HasScene(const std::string& name) const;

  // Objects. New objects belong to the current scene unless made persistent.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  void MakePersistent(GameObject* object);  // moves a root object under the persistent root
  GameObject* sceneRoot() const { return sceneRoot_.get(); }
  GameObject* persistentRoot() const { return persistentRoot_.get(); }
  GameObject* FindObject(const std::string& name) const;  // active objects only

  // The single live instance of a component type (on an active object, enabled or not), or null.
  template <class T>
  T* Find() const {
    T* found = nullptr;
    ForEachOnActive([&](Component* c) {
      if (!found) found = dynamic_cast<T*>(c);
    });
    return found;
  }
  // Enabled components on active objects, in hierarchy order (persistent root first).
  void ForEachLive(const std::function<void(Component*)>& fn) const;
  // Every component on an active object, enabled or not.
  void ForEachOnActive(const std::function<void(Component*)>& fn) const;

  // Time and the loop.
  TimeState time;
  InputState input;
  ScreenSettings screen;
  void Step(float dt);  // one frame: fixed steps, updates, waits, late updates, deferred work

  // Calls fn after the given seconds of game time unless owner is destroyed first.
  void Wait(Component* owner, float seconds, std::function<void()> fn);
  // Calls fn at the end of this frame (deferred work such as scene changes).
  void Defer(std::function<void()> fn);

  // Input from the backend, in design pixels.
  void PointerDown(Vector2 p);
  void PointerUp(Vector2 p);
  void TextInput(const std::string& utf8);
  void TextEditing(const std::string& utf8);
  void KeyBackspace();
  void Focus(bool focus);
  void Quit();

  // The UI element that would take a press at p, or null.
  UIElement* HitUI(Vector2 p) const;
  Camera* mainCamera() const;

  // Services.
  IAudioDevice& audio() const { return *b_.audio; }
  IPrefStore& prefs() const { return *b_.prefs; }
  IClock& clock() const { return *b_.clock; }
  IRandom& random() const { return *b_.random; }
  IUrlOpener& url() const { return *b_.url; }
  ResourceStore& resources() const { return *b_.resources; }

  // Focused text field (set by InputField).
  UIElement* focusedField = nullptr;
  bool quitRequested = false;

  // Called just before objects are deleted: drops waits and input state that point at them.
  void ForgetObjects(const std::vector<GameObject*>& objects);

 private:
  void ApplySceneLoad();
  void RunUpdates(void (Component::*hook)());
  void RunWaits();
  void FlushDestroyed();
  void DeliverSceneLoaded();
  void Visit(GameObject* o, const std::function<void(GameObject*)>& fn) const;

  Backends b_;
  std::unique_ptr<GameObject> persistentRoot_;
  std::unique_ptr<GameObject> sceneRoot_;
  struct SceneEntry {
    std::string name;
    int index;
    SceneBuilder builder;
  };
  std::vector<SceneEntry> scenes_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  std::string pendingScene_;
  struct WaitEntry {
    Component* owner;
    double due;
    std::function<void()> fn;
  };
  std::vector<WaitEntry> waits_;
  std::vector<std::function<void()>> deferred_;
  double fixedAccumulator_ = 0;
  UIElement* pressed_ = nullptr;
  int walking_ = 0;  // >0 while the tree is being walked; new components then wait for the next walk
};
