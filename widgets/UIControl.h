#pragma once
// The counters panel of the home page and the shop: money, achievement, the chapter with its title
// (or the ending's name), and the chapter's progress as a number and a bar.
#include "platform/Component.h"

class Text;
class Image;
class LocalDataControl;

class UIControl : public Component {
 public:
  COMPONENT(UIControl)
  Text* Money_txt = nullptr;
  Text* Achievement_txt = nullptr;
  Text* Chapter_txt = nullptr;
  Text* ChapterName_txt = nullptr;
  Text* Progress_txt = nullptr;
  Image* Progress_bar = nullptr;

  void Start() override;
  // Rewrites money and achievement from the player record.
  void RestDisplay();
  // Rewrites the chapter, title and progress.
  void ShowChapter();

 private:
  void SetProgress(int percent);
  LocalDataControl* LocalData_Control = nullptr;
};
