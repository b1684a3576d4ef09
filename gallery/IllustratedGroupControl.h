#pragma once
// The gallery page: three tabs (heroines, guests, story pictures) over one set of slots. Heroine
// and guest slots show only unlocked entries; story pictures are all shown, behind a tab that
// appears once the all-routes story has been played. A tab with nothing to show says how its
// pictures are unlocked.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"

class Button;
class Image;
class Text;
class IllustratedClass;
class LocalDataControl;
class IllustratedDataControl;

class IllustratedGroupControl : public Component {
 public:
  COMPONENT(IllustratedGroupControl)
  std::array<Button*, 3> BookMark_Arr{};                     // tab buttons in kind order (design-time)
  std::array<std::shared_ptr<Sprite>, 2> BookMark_ImageArr;  // [0] unselected, [1] selected (design-time)
  const std::array<std::string, 3> BookMarkTag_Arr{"Girl", "Guest", "CG"};
  std::vector<IllustratedClass*> Illustrated_Arr;
  Text* Empty_Txt = nullptr;  // what unlocks the pictures of an empty tab (design-time)
  LocalDataControl* LocalData_Control = nullptr;
  IllustratedDataControl* IllustratedData_Control = nullptr;

  static constexpr int kStoryTab = 2;

  void Awake() override;
  void ClickBookMark(int index);
  void Set_Illustrated_Arr_Data(const std::string& _Type);
  // The story-picture tab is there only after the all-routes story.
  bool StoryTabOpen() const;
  int CurrentTab() const { return current_; }

 private:
  int current_ = 0;
};
