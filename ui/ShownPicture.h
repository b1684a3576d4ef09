#pragma once
// Holds the picture of its object's Image only while the object is shown: loaded when it first
// shows (a page opened rarely costs nothing until then) and let go whenever it hides, so the
// resource store can free it. The picture the Image shows at the moment it hides is the one that
// comes back, so code that changes the picture while shown keeps its choice.
#include <string>

#include "platform/Component.h"

class GameObject;

class ShownPicture : public Component {
 public:
  COMPONENT(ShownPicture)
  std::string path;  // resource path of the picture to show; empty for none

  void OnEnable() override;
  void OnDisable() override;
  // Every Image under root (root's own included, hidden ones too) holds its picture only while
  // shown from now on; pictures of hidden objects are let go at once.
  static void HoldWhileShown(GameObject* root);

 private:
  void LetGo();
};
