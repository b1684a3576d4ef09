#pragma once
// The item page: the selected coupon's picture, name, description and cost, and the button that
// spends it to start its 30-second buff.
#include <array>
#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"

class WorkBuffTimer;
class Button;
class LocalDataControl;
class UIControl;
class Image;
class Text;

class WorkItemControl : public Component {
 public:
  COMPONENT(WorkItemControl)
  static constexpr int kDiscountCost = 800;  // achievement

  int ItemIndex = 1;  // 1 the discount coupon, 2 the product coupon
  Button* Use_Button = nullptr;
  std::array<std::shared_ptr<Sprite>, 2> ItemImageArr{};
  Image* ItemImage = nullptr;
  Text* ItemName = nullptr;
  Text* ItemExp = nullptr;
  Text* ItemNum = nullptr;

  void Start() override;
  void Update() override;
  void SetItemIndex(int _Index);
  void UseItem();
  bool Usable() const;

 private:
  void FindCollaborators();
  std::string CountLabel() const;
  WorkBuffTimer* WorkBuff_Timer = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  UIControl* UI_Control = nullptr;
  std::array<std::string, 2> ItemNameArr{"折價券", "商品券"};
  std::array<std::string, 2> ItemExpArr{"人潮吸引，客人大量發生", "人潮超高速真空吸引，客人超絕發生!!"};
};
