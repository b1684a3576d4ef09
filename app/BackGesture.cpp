#include "app/BackGesture.h"

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "widgets/DialogClass.h"

namespace {
// The close of each page a back closes, the one laid over the others first.
constexpr const char* kPageCloses[] = {"StoryLog_Close",    "Cg_Picture",          "Explanation_Close",
                                       "Illustrated_Close", "SettingClose_Button", "ItemClose_Button",
                                       "EventClose_Button"};
// While one of these is on screen the player is being taught a step; a back must not skip it.
constexpr const char* kTutorial[] = {"Tutorial_Next_Button", "Tutorial_ToWork_Button", "Tutorial_BackMain_Button",
                                     "EventTutorial_Button"};

Button* Usable(Runtime& rt, const char* name) {
  GameObject* o = rt.FindObject(name);
  Button* b = o ? o->GetComponent<Button>() : nullptr;
  return b && b->interactable() ? b : nullptr;
}

// A hidden object of the scene (FindObject sees only active ones).
GameObject* Hidden(GameObject* o, const std::string& name) {
  if (o->name() == name) return o;
  for (auto& child : o->children())
    if (GameObject* found = Hidden(child.get(), name)) return found;
  return nullptr;
}

// The dialog drawn over the others: the last open one in hierarchy order.
DialogClass* TopDialog(Runtime& rt) {
  DialogClass* top = nullptr;
  rt.ForEachLive([&top](Component* c) {
    if (auto* d = dynamic_cast<DialogClass*>(c)) top = d;
  });
  return top;
}
}  // namespace

void BackGesture::Update() {
  Runtime* rt = Runtime::Current();
  if (!rt->input.back) return;
  rt->input.back = false;
  Back(*rt);
}

namespace {
// Presses a button as a tap would, with a log line naming it (scripts and tests read it).
bool Press(Button* b, const std::string& why) {
  Log::Info("返回鍵：" + why + " " + b->gameObject()->name());
  b->onClick.Invoke();
  return true;
}

bool Ignored(const std::string& why) {
  Log::Info("返回鍵：不處理（" + why + "）");
  return false;
}
}  // namespace

bool BackGesture::Back(Runtime& rt) {
  const std::string& scene = rt.sceneName();
  if (scene == "Logo" || scene == "Name" || scene == "SaveDamaged") return Ignored(scene);
  for (const char* name : kTutorial)
    if (rt.FindObject(name)) return Ignored("教學");
  if (DialogClass* d = TopDialog(rt)) {
    // A message with one button is the game telling the player something: it waits for its button.
    if (!d->SelectB || !d->SelectB->gameObject()->activeInHierarchy() || !d->SelectB->interactable())
      return Ignored("系統訊息 " + d->gameObject()->name());
    return Press(d->SelectB, "取消 " + d->gameObject()->name());
  }
  for (const char* name : kPageCloses)
    if (Button* close = Usable(rt, name)) return Press(close, "關閉");
  if (scene == "Work") {
    if (Button* home = Usable(rt, "Home_Button")) return Press(home, "回家");
    return Ignored("Home_Button 不能按");
  }
  if (scene == "Main") {
    GameObject* o = Hidden(rt.sceneRoot(), "LeaveGame_Dialog");
    auto* leave = o ? o->GetComponent<DialogClass>() : nullptr;
    if (!leave) return Ignored("沒有 LeaveGame_Dialog");
    Log::Info("返回鍵：詢問是否離開遊戲 LeaveGame_Dialog");
    leave->SetMessage();
    return true;
  }
  return Ignored(scene);
}
