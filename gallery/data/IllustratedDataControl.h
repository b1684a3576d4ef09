#pragma once
// The gallery catalogues of heroine ("Girl"), guest ("Guest") and story ("CG") pictures, loaded
// once when the component is created, and the icon and picture lookups by kind and ID.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gallery/data/IllustratedDataClass.h"
#include "platform/Assets.h"
#include "platform/Component.h"

class StoryDataControl;

class IllustratedDataControl : public Component {
 public:
  COMPONENT(IllustratedDataControl)

  std::vector<IllustratedDataClass> Girl_IllustratedData_List;
  std::vector<IllustratedDataClass> Guest_IllustratedData_List;
  std::vector<IllustratedDataClass> CG_IllustratedData_List;
  std::string Girl_Illustrated_Json;
  std::string Guest_Illustrated_Json;
  std::string CG_Illustrated_Json;
  StoryDataControl* StoryData_Control = nullptr;

  void Awake() override;

  // Icon of entry _Index of kind _type; null when missing or for an unknown kind.
  std::shared_ptr<Sprite> GetIcon(const std::string& _type, int _Index) const;
  // Full picture of entry _Index of kind _type; null when missing or for an unknown kind. A missing
  // picture is logged once, with its path.
  std::shared_ptr<Sprite> GetPicture(const std::string& _type, int _Index) const;
  // A story picture: the story background of that name.
  std::shared_ptr<Sprite> GetStoryPicture(const std::string& _name) const;

 private:
  std::shared_ptr<Sprite> LoadOrReport(const std::string& path) const;
  mutable std::set<std::string> reported_;
};
