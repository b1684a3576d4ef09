#pragma once
// Object templates: JSON trees of objects with components (see assets/TEMPLATES.md). Every component
// type a template may name has a builder registered under its class name: the runtime's own types
// (sprites, texts, colliders...) here, the game's from their .cpp files.
#include <functional>
#include <string>

#include "platform/JsonFwd.h"

class GameObject;
class Component;
class JsonRead;

namespace Prefab {
// Builds the component from its part of a template, reading through r (which names the file and
// the part): a value of the wrong type is logged there and the builder adds nothing.
using Builder = std::function<Component*(GameObject&, const Json&, const JsonRead& r)>;
// Game components call this (from a static registrar in their .cpp) to be usable in templates.
bool Register(const std::string& type, Builder builder);
// Builds a copy of the template under parent; the copy is active as the template says. Values of
// the wrong type are logged with source (the template's file) and their part is left out.
GameObject* Instantiate(const Json& tmpl, GameObject* parent, const std::string& source = "template");
// The animation set path named by the template's Animator, "" when it names none.
std::string ControllerPath(const Json& tmpl);
}  // namespace Prefab

// In a component's .cpp:
//   REGISTER_TEMPLATE_COMPONENT(GuestClass, [](GameObject& o, const Json& j, const JsonRead& r) {...});
#define REGISTER_TEMPLATE_COMPONENT(Type, ...) \
  static const bool kRegistered_##Type = Prefab::Register(#Type, __VA_ARGS__)
