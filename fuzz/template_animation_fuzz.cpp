// A template and two animation sets as content may hold them, read the way the game reads them
// (the resource store's JSON, the template builder, the animation set loader with its override
// chain), then played: the copy is built in a scene, every trigger and bool its sets name is set,
// every state entered, and frames run at several speeds.
//
// Input: the template, then "\n----\n" and the set stored as Prefabs/Fuzz/A, then "\n----\n" and
// the set Prefabs/Fuzz/B. Either set may override the other (or itself).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/FuzzWorld.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/Prefab.h"
#include "platform/ResourceStore.h"

namespace {
std::vector<std::string> Parts(const std::string& input) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (int i = 0; i < 2; ++i) {
    const size_t cut = input.find("\n----\n", at);
    if (cut == std::string::npos) break;
    parts.push_back(input.substr(at, cut - at));
    at = cut + 6;
  }
  parts.push_back(input.substr(at));
  parts.resize(3);
  return parts;
}

void Put(const std::string& root, const std::string& name, const std::string& text) {
  std::filesystem::create_directories(root + "/Prefabs/Fuzz");
  std::ofstream(root + "/Prefabs/Fuzz/" + name + ".json", std::ios::binary | std::ios::trunc) << text;
}

void Exercise(Animator& an, FuzzWorld& w) {
  const auto set = an.controller();
  if (!set) return;
  for (const auto& t : set->transitions) {
    if (!t.trigger.empty()) an.SetTrigger(t.trigger);
    if (!t.boolName.empty()) an.SetBool(t.boolName, t.value);
    w.Frame(1.f / 60.f);
  }
  for (const auto& s : set->states) {
    an.Play(s.name);
    w.Frame(0.7f);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = Parts(std::string(reinterpret_cast<const char*>(data), size));
  const std::string& root = FuzzContent();
  Put(root, "T", parts[0]);
  Put(root, "A", parts[1]);
  Put(root, "B", parts[2]);
  FuzzWorld w;
  w.BuildPersistent();
  for (const char* path : {"Prefabs/Fuzz/A", "Prefabs/Fuzz/B"}) AnimationSet::Load(path);
  auto tmpl = w.resources.LoadJson("Prefabs/Fuzz/T");
  if (!tmpl) return 0;
  GameObject* copy = Prefab::Instantiate(*tmpl, nullptr, "Prefabs/Fuzz/T.json");
  if (!copy) return 0;
  Prefab::ControllerPath(*tmpl);
  std::vector<Animator*> animators;
  copy->GetComponentsInChildren<Animator>(animators);
  for (float speed : {1.f, 2.f}) {
    for (Animator* an : animators) {
      an->speed = speed;
      Exercise(*an, w);
    }
  }
  w.Frames(5, 10.f);
  copy->Destroy();
  w.Frame();
  return 0;
}
