#pragma once
// The gallery's detail page: a heroine's or a guest's name, explanation and picture, or a story
// picture at full screen on its own. The picture is loaded as the page opens and let go as it
// closes.
#include "platform/Component.h"

class Text;
class Image;
class IllustratedClass;
class IllustratedGroupControl;

class ExplanationPageControl : public Component {
 public:
  COMPONENT(ExplanationPageControl)
  IllustratedGroupControl* IllustratedGroup_Control = nullptr;
  Text* Name = nullptr;         // design-time
  Text* Explanation = nullptr;  // design-time
  Image* Picture = nullptr;     // design-time
  Image* Cg_Picture = nullptr;  // full screen, on its own object (design-time)

  void Awake() override;
  void ShowExplanationPage(IllustratedClass* _Data);
  // Hide the page / the full-screen picture and let the picture go.
  void CloseExplanationPage();
  void CloseCgPicture();

 private:
  void CoverScreen();
  IllustratedClass* shown_ = nullptr;
};
