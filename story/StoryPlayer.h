#pragma once
// Plays the prepared chapter line by line: applies each line to the stage, types its dialogue out,
// waits for the player to advance, offers the A/B choices and, at the end line, saves the progress
// and goes home.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "story/StoryBacklog.h"
#include "story/StoryHistory.h"

class Image;
class Text;
class GameObject;
class StoryControl;
class StoryDataControl;
class LocalDataControl;
class StoryActionControl;
class StoryChangeBackGroundEffect;
class StoryColorControl;
class CharacterFade;
class StorySelectControl;
class BGMControl;
class AudioControl;
struct StoryPlayerData;
struct StoryDataClass;

class StoryPlayer : public Component {
 public:
  COMPONENT(StoryPlayer)
  // The stage (design-time).
  Image* Background = nullptr;
  Image* Character = nullptr;
  Image* Expression = nullptr;
  GameObject* View_obj = nullptr;
  Text* View_Txt = nullptr;
  Text* Name_Txt = nullptr;
  Text* Dialog_Txt = nullptr;
  GameObject* NextPoint = nullptr;

  // Playback state.
  StoryPlayerData* StoryPlayer_Data = nullptr;
  const std::vector<StoryDataClass>* TempStory_Data = nullptr;
  int32_t Index = 0;
  std::string Target_Str;
  std::string Currnet_Str;
  int32_t Str_Index = 0;  // characters typed (code points, so a name outside the BMP is never split)
  float timer = 0;
  float speed = 0.05f;  // seconds per character

  StoryControl* Story_Control = nullptr;
  StoryDataControl* StoryData_Control = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  StoryActionControl* StoryAction_Control = nullptr;
  StoryChangeBackGroundEffect* StoryChangeBackGround_Effect = nullptr;
  StoryColorControl* StoryColor_Control = nullptr;
  CharacterFade* Character_Fade = nullptr;
  StorySelectControl* StorySelect_Control = nullptr;
  BGMControl* BGM_Control = nullptr;
  AudioControl* Audio_Control = nullptr;

  void Awake() override;
  void Update() override;
  // Advance: finish typing, open the choice page, or go to the next line.
  void Skip();
  void StoryJumpTo(int _Index);
  void GetNextStory();
  bool DetectionSelect() const;
  std::shared_ptr<Sprite> GetBackGround() const;

  // Characters in the current Target_Str.
  int TargetLength() const { return targetLength_; }
  // The current line's text is shown whole.
  bool Typed() const { return Str_Index >= targetLength_; }
  // This save has read the current line before (moved on from it in some play of this chapter).
  bool CurrentLineRead() const;
  // Every line with a text this visit has shown, for the backlog.
  StoryBacklog Backlog;
  // Every line this visit has shown, for the rollback.
  StoryHistory History;
  // Rollback: shows the line of a history step again, typed whole, over the stage (background,
  // pictures, caption, name, music) as the lines up to it left it; sound effects and shakes are
  // not played again, auto and fast-forward stop. The picks made on that step and after it are
  // undone (their character records put back, in one write); read lines, money and the paid
  // chapter stay as they are. False when the player is not running or the step is not kept.
  bool RollBackTo(long step);
  // Steps back to the line shown before the current one.
  bool StepBack() { return RollBackTo(History.Newest() - 1); }
  // Called by the choice page before a pick's records are written: keeps them for the rollback.
  void KeepBeforePick(int beau);
  // The size the dialogue, name plate and backlog are drawn at, as a share of their design size.
  float TextScale = 1;
  // A font size the scene was built with, at the player's text size.
  int ScaledSize(int size) const;

 private:
  void FindCollaborators();
  const StoryDataClass* CurrentLine() const;
  void EndChapter();
  void ApplyPicture(const StoryDataClass& line);
  void ApplyExpression(const StoryDataClass& line);
  void ApplyView(const StoryDataClass& line);
  void ApplyName(const StoryDataClass& line);
  void ApplyBackground(const StoryDataClass& line);
  void ApplyText(const StoryDataClass& line);
  void ResetStage();
  void ShowAgain(const std::vector<int>& path);
  void ScaleText();
  void ShowNameBox();
  void ShowNextPoint(bool on);
  std::string PlayerName() const;
  int targetLength_ = 0;
  std::string chapterFile_;       // names the chapter among the lines read
  std::vector<size_t> unitEnds_;  // byte end of each character of Target_Str
  std::string visitMusic_;        // the music wanted when the visit began
};
