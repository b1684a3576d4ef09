#pragma once
// The item page's two bookmarks: the selected one wears the active picture.
#include <array>
#include <memory>

#include "platform/Assets.h"
#include "platform/Component.h"

class Image;
class WorkItemControl;

class WorkBookMarkControl : public Component {
 public:
  COMPONENT(WorkBookMarkControl)
  std::array<Image*, 2> WorkBookMark_Arr{};
  std::array<std::shared_ptr<Sprite>, 2> BookMarkImage_Arr{};  // 0 not selected, 1 selected
  void Start() override;
  void OnClick(int _Index);

 private:
  WorkItemControl* WorkItem_Control = nullptr;
};
