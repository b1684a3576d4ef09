#pragma once
// A gallery tab's label that says how many of its entries are open, under its title
// ("女主角" over "3/15"): the player sees what is left to find before opening the tab.
#include <string>

#include "platform/Component.h"

class Text;
class LocalDataControl;
class IllustratedDataControl;

class IllustratedTabCount : public Component {
 public:
  COMPONENT(IllustratedTabCount)
  std::string Title;  // design-time
  std::string Type;   // "Girl" or "Guest" (design-time)
  Text* Label = nullptr;

  void Awake() override;
  void Update() override;
  // The label for open of count entries.
  static std::string Caption(const std::string& title, int open, int count);

 private:
  LocalDataControl* LocalData_Control = nullptr;
  IllustratedDataControl* IllustratedData_Control = nullptr;
};
