#pragma once
// One gallery slot: shows an entry's icon and name, and keeps what the detail page needs. The full
// picture is loaded only when the detail page opens and let go when it closes, so a filled tab
// holds icons alone.
#include <memory>
#include <string>

#include "gallery/data/IllustratedDataClass.h"
#include "platform/Assets.h"
#include "platform/Component.h"

class Image;
class Text;
class IllustratedDataControl;

class IllustratedClass : public Component {
 public:
  COMPONENT(IllustratedClass)
  Image* Icon_img = nullptr;  // its own image
  Text* Name_Txt = nullptr;   // the text among its children
  int32_t ID = 0;
  std::string Name;
  std::string Explanation;
  std::string Type;  // "Girl", "Guest" or "CG"
  std::shared_ptr<Sprite> Picture;

  void Awake() override;
  void SetData(const IllustratedDataClass& _Data, const std::string& _Type, IllustratedDataControl* _Library);
  // The full picture for the detail page; null when it is missing.
  std::shared_ptr<Sprite> LoadPicture();
  void ReleasePicture() { Picture.reset(); }

 private:
  IllustratedDataControl* library_ = nullptr;
  std::string storyPicture_;  // story pictures: the background the entry names
};
