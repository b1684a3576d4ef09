#pragma once
// The scene runtime: the object tree of the current scene and of the persistent root, scenes by
// name and build index, the frame loop (fixed and frame updates), timed waits, pointer dispatch and
// the platform services. One runtime is current at a time; components reach it through Current().
// Runtime.cpp holds the lifecycle (scenes, objects, the frame loop), RuntimeInput.cpp the input
// dispatch.
//
// Lifetimes: a scene builder or a template builds its whole tree before anything wakes; then each
// component gets Awake and OnEnable in hierarchy order, and Start before its first update.
// Destroy only marks; marked subtrees are removed together at the end of the frame. The per-frame
// hooks run from lists of live components kept current as components are enabled and disabled.
#include <functional>
#include <initializer_list>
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
  bool pointerDown = false;
  int presses = 0;    // pointer presses so far, wherever they landed: "was there any touch since"
  bool back = false;  // the system's back (a phone's back gesture), until the game takes it
  int wheelUps = 0;   // notches the mouse wheel has turned up (away from the player) so far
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

  // The first instance of a component type in hierarchy order (persistent root first) on an active
  // object that is not marked for destruction, enabled or not; null when there is none.
  template <class T>
  T* Find() const {
    if (T* t = FindIn<T>(persistentRoot_.get())) return t;
    return FindIn<T>(sceneRoot_.get());
  }
  // Enabled components on active objects, in hierarchy order (persistent root first).
  void ForEachLive(const std::function<void(Component*)>& fn) const;

  // Time and the loop.
  TimeState time;
  InputState input;
  ScreenSettings screen;
  void Step(float dt);  // one frame: fixed steps, updates, waits, late updates, deferred work

  // Calls fn after the given seconds of game time unless owner is destroyed first.
  void Wait(Component* owner, float seconds, std::function<void()> fn);
  // Calls fn at the end of this frame (deferred work such as scene changes).
  void Defer(std::function<void()> fn);

  // While a build is open, new components and activations wait; closing the outermost build
  // wakes the given subtrees in hierarchy order. Scene loads and templates use it.
  void BeginBuild() { ++building_; }
  void EndBuild(std::initializer_list<GameObject*> roots);
  bool building() const { return building_ > 0; }
  // True while the tree is being walked; reorders asked for then wait until the walk ends.
  bool walking() const { return walking_ > 0; }
  void QueueReorder(GameObject* object, GameObject* newParent, bool toLastSibling);
  // A GameObject was marked for destruction; the end of the frame sweeps it.
  void NoteDestroyed() { sweepPending_ = true; }
  // Keeps the per-hook lists current: called when a component goes live or stops being live.
  void List(Component* c);
  void Unlist(Component* c);

  // Input from the backend, in design pixels. A press moving more than kDragThreshold from where
  // it went down becomes a drag when something under it takes drags, and then gives no click.
  static constexpr float kDragThreshold = 10;
  void PointerDown(Vector2 p);
  void PointerMove(Vector2 p);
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
  // A newer build of the game is ready to start (the browser's host; UpdateReadyDisplay tells the
  // player), and how the host starts it: the save is written first.
  bool updateReady = false;
  std::function<void()> reloadForUpdate;

  // Called just before objects are deleted: drops waits and input state that point at them.
  void ForgetObjects(const std::vector<GameObject*>& objects);

 private:
  template <class T>
  static T* FindIn(GameObject* o) {
    if (!o->activeSelf() || o->destroyed()) return nullptr;
    for (auto& c : o->components())
      if (!c->destroyed_)
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    for (auto& ch : o->children())
      if (T* t = FindIn<T>(ch.get())) return t;
    return nullptr;
  }
  void StepFrame(float dt);
  void LoadPendingScenes();
  void ApplySceneLoad();
  void TearDown(const std::vector<GameObject*>& tops);
  void RunStarts();
  void RunUpdates(int list, void (Component::*hook)());
  void Compact(int list);
  void RunWaits();
  void RunDeferred();
  void Sweep();
  void CollectMarked(GameObject* o, std::vector<GameObject*>& out);
  void ApplyReorders() const;
  void Visit(GameObject* o, const std::function<void(GameObject*)>& fn) const;
  void VisitTree(GameObject* o, const std::function<void(GameObject*)>& fn) const;
  Component* DragHandlerFor(GameObject* o) const;
  static void DeliverPointer(GameObject* o, void (Component::*hook)(Vector2), Vector2 p);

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
  static constexpr int kChainedSceneLoads = 8;  // scene loads one frame may carry out
  struct WaitEntry {
    Component* owner;
    double due;
    std::function<void()> fn;
  };
  std::vector<WaitEntry> waits_;
  std::vector<std::function<void()>> deferred_;
  double fixedAccumulator_ = 0;
  int building_ = 0;
  bool stepping_ = false;
  mutable int walking_ = 0;
  struct Reorder {
    GameObject* object;
    GameObject* parent;
    bool last;
  };
  mutable std::vector<Reorder> reorders_;
  bool sweepPending_ = false;
  // Live components by hook: FixedUpdate, Update, LateUpdate, then those still waiting for Start.
  // A component that stops being live leaves a hole, closed after the list's next pass.
  static constexpr int kStartList = 3;
  std::vector<Component*> lists_[4];
  bool holes_[4] = {};
  // The pointer: what the press went down on, where, and the drag it turned into.
  UIElement* pressed_ = nullptr;
  Component* dragTarget_ = nullptr;
  Vector2 pressPoint_{}, lastPoint_{};
  bool dragging_ = false;
};
