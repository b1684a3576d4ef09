/*
 * Drives the story stage from a borrowed vector of lines that Index walks. Awake finds the
 * collaborators, prepares the state and shows the first line; then Update types the text while
 * Skip and picks move on through StoryJumpTo, which leads to GetNextStory and the Apply methods. A
 * line only describes changes, since its fields can mean "keep what is there", so the stage at a
 * line depends on the lines before it. RollBackTo therefore clears the stage and replays the kept
 * path. History and Backlog share step numbers and have to be cut at the same step.
 */
#include "story/StoryPlayer.h"

#include <cmath>

#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Grapheme.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/CharacterFade.h"
#include "story/StoryActionControl.h"
#include "story/StoryAuto.h"
#include "story/StoryChangeBackGroundEffect.h"
#include "story/StoryColorControl.h"
#include "story/StoryControl.h"
#include "story/StoryFastForward.h"
#include "story/StorySelectControl.h"
#include "story/data/StoryDataControl.h"

namespace {
// Compared with the whole name field, not searched for inside it; the "@" in dialogue is handled
// apart, by ApplyText.
const char* kPlayerTag = "【@】";
const char* kTruePlayerTag = "【真．@】";
constexpr int kEndAction = 9;
// Design pixels the dialogue's box grows upward per unit of text scale past 1 (20 at Large).
constexpr float kDialogueGrowPerScale = 80;

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a player name that itself holds "@" is not
  // expanded again: with "a@b" put in at 0, the next search starts at 3. Resuming at 0 would loop
  // forever.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}
}  // namespace

void StoryPlayer::FindCollaborators() {
  Runtime* rt = Runtime::Current();
  Story_Control = rt->Find<StoryControl>();
  StoryData_Control = rt->Find<StoryDataControl>();
  LocalData_Control = rt->Find<LocalDataControl>();
  StoryAction_Control = rt->Find<StoryActionControl>();
  StoryChangeBackGround_Effect = rt->Find<StoryChangeBackGroundEffect>();
  StoryColor_Control = rt->Find<StoryColorControl>();
  Character_Fade = rt->Find<CharacterFade>();
  StorySelect_Control = rt->Find<StorySelectControl>();
  BGM_Control = rt->Find<BGMControl>();
  Audio_Control = rt->Find<AudioControl>();
}

void StoryPlayer::Awake() {
  // Has to come first: the collaborator pointers are null until then, and the steps below would
  // skip their work or take fallbacks.
  FindCollaborators();
  if (Character_Fade) Character_Fade->gameObject()->SetActive(false);
  if (StorySelect_Control) StorySelect_Control->gameObject()->SetActive(false);
  ShowNextPoint(false);

  StoryPlayer_Data = Story_Control ? &Story_Control->StoryPlayer_Data : nullptr;
  Index = 0;
  speed = LocalData_Control ? LocalData_Control->TextSpeedSeconds() : 0.05f;
  TempStory_Data = StoryPlayer_Data ? StoryPlayer_Data->Story_Data : nullptr;
  chapterFile_ = StoryData_Control ? StoryData_Control->ChapterFile(TempStory_Data) : "";
  // Taken before the first line can change the music; ShowAgain falls back on it when no line of
  // the path names a track.
  visitMusic_ = BGM_Control ? BGM_Control->WantedMusic() : "";
  ScaleText();

  Target_Str.clear();
  Currnet_Str.clear();
  unitEnds_.clear();
  targetLength_ = 0;
  if (Name_Txt) Name_Txt->text.clear();
  ShowNameBox();
  if (Dialog_Txt) {
    Dialog_Txt->text.clear();
    Dialog_Txt->typingWhole.clear();
  }
  Str_Index = 0;
  // Last, because the first line needs the chapter data, the scaled text and the cleared strings
  // set up above.
  GetNextStory();
}

// Null when there is no chapter or Index lies outside it, so callers test the result instead of
// checking the range themselves.
const StoryDataClass* StoryPlayer::CurrentLine() const {
  if (!TempStory_Data || Index < 0 || Index >= static_cast<int>(TempStory_Data->size())) return nullptr;
  return &(*TempStory_Data)[Index];
}

void StoryPlayer::Update() {
  timer += Runtime::Current()->time.deltaTime;
  if (timer >= speed) {
    if (Str_Index < targetLength_) {
      // Str_Index characters are already out, so unitEnds_[Str_Index] is the byte end of the next
      // one. With ends 1 and 4, the first pass shows 1 byte and the second shows 4.
      Currnet_Str.assign(Target_Str, 0, unitEnds_[Str_Index]);
      if (Dialog_Txt) Dialog_Txt->text = Currnet_Str;
      // Zeroed rather than reduced by speed, so a long frame still types a single character.
      timer = 0;
      Str_Index += 1;
    } else {
      ShowNextPoint(true);
    }
  }
  if (Runtime::Current()->input.space) Skip();
}

// Each call does one thing: a line still being typed is completed first, and only a later call
// opens the choices or moves on. A choice line never advances from here; it stays current until
// StoryJumpTo is called.
void StoryPlayer::Skip() {
  if (!enabled()) return;
  if (Str_Index < targetLength_) {
    Currnet_Str = Target_Str;
    if (Dialog_Txt) Dialog_Txt->text = Target_Str;
    Str_Index = targetLength_;
    // Completing the text also ends a background change still in progress.
    if (StoryChangeBackGround_Effect) StoryChangeBackGround_Effect->Skip();
    ShowNextPoint(true);
    return;
  }
  if (DetectionSelect()) {
    if (StorySelect_Control) StorySelect_Control->ShowSelectPage(*CurrentLine());
    return;
  }
  StoryJumpTo(Index + 1);
}

void StoryPlayer::StoryJumpTo(int _Index) {
  // Moving on from a line (an advance, a pick) is what reading it means.
  if (LocalData_Control && CurrentLine()) LocalData_Control->MarkLineRead(chapterFile_, Index);
  ShowNextPoint(false);
  // Changed only after the line being left was marked read, since the mark uses the old Index. A
  // value past the end is allowed: GetNextStory then ends the chapter.
  Index = _Index;
  Str_Index = 0;
  GetNextStory();
}

bool StoryPlayer::CurrentLineRead() const {
  return LocalData_Control && CurrentLine() && LocalData_Control->Read_Lines.IsRead(chapterFile_, Index);
}

bool StoryPlayer::DetectionSelect() const {
  const StoryDataClass* line = CurrentLine();
  return line && line->selectA != "n";
}

std::shared_ptr<Sprite> StoryPlayer::GetBackGround() const { return Background ? Background->sprite : nullptr; }

void StoryPlayer::GetNextStory() {
  if (!enabled()) return;
  const StoryDataClass* line = CurrentLine();
  if (!line) {
    // Valid chapters end on an end line before this can happen; a broken one ends here instead of
    // reading past its lines.
    const int count = TempStory_Data ? static_cast<int>(TempStory_Data->size()) : 0;
    // Covers a missing chapter as well as an empty one. EndChapter is avoided here because it
    // would save progress.
    if (count == 0) {
      // Nothing was prepared: nothing to save either.
      Log::Error("劇情場景沒有可播放的內容，回到主頁");
      SetEnabled(false);
      if (StoryAction_Control)
        StoryAction_Control->BackMain();
      else
        Runtime::Current()->LoadScene("Main");
      return;
    }
    Log::Error("劇情第 " + std::to_string(Index) + " 行不存在（共 " + std::to_string(count) + " 行），就此結束本章");
    EndChapter();
    return;
  }
  const StoryDataClass& L = *line;
  // Tested before anything is applied, so the end line's other fields are ignored and it enters
  // neither History nor Backlog.
  if (L.action == kEndAction) {
    EndChapter();
    return;
  }
  if (L.BGM != "n" && BGM_Control) BGM_Control->SetBGM(L.BGM);
  if (L.SE != "n" && Audio_Control) Audio_Control->PlayAudio(L.SE);
  // The picture goes before the expression, which is looked up by the name of the character sprite
  // set here.
  ApplyPicture(L);
  ApplyExpression(L);
  // Before the background: the cross-fade starts from the picture shown until now.
  if (L.action != -1 && StoryAction_Control) StoryAction_Control->StoryAction(L.action);
  ApplyBackground(L);
  ApplyView(L);
  ApplyName(L);
  // Pushed before the backlog entry is made, so that History.Newest() below is this line's own
  // step.
  History.Push(Index);
  ApplyText(L);
  if (L.text != "n") Backlog.Add(Name_Txt ? Name_Txt->text : "", Target_Str, History.Newest());
}

void StoryPlayer::ApplyBackground(const StoryDataClass& L) {
  if (L.background == "n" || !Background || !StoryData_Control) return;
  Background->sprite = StoryData_Control->GetStoryBackground(L.background);
  Background->SetNativeSize();
}

void StoryPlayer::ApplyText(const StoryDataClass& L) {
  if (L.text == "n") return;
  Currnet_Str.clear();
  // The name goes in before the characters are measured, because the ends must be offsets into the
  // final string.
  Target_Str = ReplaceAll(L.text, "@", PlayerName());
  // Whole characters as the player sees them: an emoji sequence or a flag never shows half typed.
  unitEnds_ = Grapheme::Ends(Target_Str);
  // Counts characters, not bytes: "A好" in UTF-8 has the ends 1 and 4, so the length is 2.
  targetLength_ = static_cast<int>(unitEnds_.size());
  // Laid out whole from the first character, so what is typed stays where it will stand.
  if (Dialog_Txt) Dialog_Txt->typingWhole = Target_Str;
}

void StoryPlayer::KeepBeforePick(int beau) {
  if (!LocalData_Control || !StoryPlayer_Data) return;
  // The records SaveEventData writes: the scored route's and the chapter's route's.
  const int route = StoryPlayer_Data->Character_Index;
  // Route numbers sit one above beau, and a negative beau gives record 0. With route 1, beau 2
  // keeps records 1 and 3, while beau 0 gives 1 again and the loop keeps it once.
  const int scored = beau >= 0 ? beau + 1 : 0;
  StoryHistory::Records kept;
  for (int r : {route, scored})
    if (r >= 0 && r < LocalDataControl::kCharacterCount && (kept.empty() || kept.front().first != r))
      kept.emplace_back(r, LocalData_Control->LocalGameCharacterData_Arr[r]);
  History.KeepBeforePick(std::move(kept));
}

bool StoryPlayer::RollBackTo(long step) {
  // The newest step is refused because it is the line on screen. If steps 3 to 7 are kept, 3 to 6
  // are accepted.
  if (!enabled() || step < History.Oldest() || step >= History.Newest()) return false;
  Runtime* rt = Runtime::Current();
  if (auto* fast = rt->Find<StoryFastForward>()) fast->Stop();
  if (auto* automatic = rt->Find<StoryAuto>()) automatic->Stop();
  // Cuts the history and hands back the character records of the undone picks; an empty result
  // means there is nothing to restore.
  StoryHistory::Records undo = History.TruncateTo(step);
  if (!undo.empty() && LocalData_Control) {
    LocalData_Control->RestoreCharacterRecords(undo);
    Log::Info("回到選項之前：選擇已取消");
  }
  Backlog.TruncateAfter(step);
  // Runs after the cut, so the path ends at the line to show.
  ShowAgain(History.Path());
  return true;
}

// The stage as the scene was built, before its first line.
void StoryPlayer::ResetStage() {
  if (StoryChangeBackGround_Effect) StoryChangeBackGround_Effect->Skip();
  if (Background) Background->sprite = nullptr;
  for (Image* picture : {Character, Expression})
    if (picture) {
      // The sprite is cleared as well as hidden, or a replayed expression could pair with a
      // character picture from a line that was rolled back.
      picture->sprite = nullptr;
      picture->gameObject()->SetActive(false);
    }
  if (View_obj) View_obj->SetActive(false);
  if (StoryColor_Control) StoryColor_Control->SetColor(0);
  if (Character_Fade) Character_Fade->Reset();
  if (Name_Txt) Name_Txt->text.clear();
  ShowNameBox();
}

// Lays the lines of the path over a bare stage without their sounds and stage actions, then shows
// the last one whole.
void StoryPlayer::ShowAgain(const std::vector<int>& path) {
  ResetStage();
  // Only the last track named on the path matters, so it is gathered here and set once after the
  // loop.
  std::string music = visitMusic_;
  for (int line : path) {
    // The Apply methods and CurrentLine work from Index, and after the loop it rests on the line
    // rolled back to. Nothing is pushed to History or Backlog here, as these lines are already in
    // them.
    Index = line;
    const StoryDataClass* L = CurrentLine();
    if (!L) continue;
    if (L->BGM != "n") music = L->BGM;
    ApplyPicture(*L);
    ApplyExpression(*L);
    ApplyBackground(*L);
    ApplyView(*L);
    ApplyName(*L);
    ApplyText(*L);
  }
  // A track that is already the wanted one is left alone.
  if (BGM_Control && !music.empty() && BGM_Control->WantedMusic() != music) BGM_Control->SetBGM(music);
  if (StorySelect_Control) StorySelect_Control->gameObject()->SetActive(false);
  Currnet_Str = Target_Str;
  if (Dialog_Txt) Dialog_Txt->text = Target_Str;
  // Marks the line as typed, so Update adds nothing and the next Skip moves on.
  Str_Index = targetLength_;
  ShowNextPoint(true);
}

int StoryPlayer::ScaledSize(int size) const {
  // Rounds to the nearest whole size: 30 at scale 1.25 is 37.5 and becomes 38.
  return static_cast<int>(std::lround(static_cast<float>(size) * TextScale));
}

void StoryPlayer::ScaleText() {
  TextScale = LocalData_Control ? LocalData_Control->TextScale() : 1.f;
  // Multiplies the sizes the scene was built with, and the floors long names shrink to.
  for (Text* t : {Dialog_Txt, Name_Txt}) {
    if (!t) continue;
    // Scales the current size in place, so a second call would multiply it again; Awake calls this
    // once.
    t->fontSize = ScaledSize(t->fontSize);
    t->resizeTextMinSize = ScaledSize(t->resizeTextMinSize);
  }
  // Larger text takes the room above the dialogue, up to the name plate, so the longest lines
  // still fit their four rows.
  auto* box = Dialog_Txt ? Dialog_Txt->gameObject()->GetComponent<RectTransform>() : nullptr;
  const float grow = (TextScale - 1) * kDialogueGrowPerScale;
  if (!box || grow <= 0) return;
  box->size.y += grow;
  // Half the growth moves the centre up, since y runs downward, and the bottom edge stays put.
  // Scale 1.25 grows the box by 20 and lifts it by 10.
  Dialog_Txt->gameObject()->localPosition.y -= grow / 2;
}

void StoryPlayer::EndChapter() {
  // The finale only sets this preference; other chapters save through SaveStoryData.
  if (StoryPlayer_Data && StoryPlayer_Data->IsAllOver) {
    Runtime::Current()->prefs().SetInt("AllStoryOver", 2);
    Log::Info("全部劇情播放完畢：AllStoryOver = 2");
  } else if (LocalData_Control && StoryPlayer_Data) {
    LocalData_Control->SaveStoryData(*StoryPlayer_Data);
    Log::Info("劇情結束：路線 " + std::to_string(StoryPlayer_Data->Character_Index) + " 第 " +
              std::to_string(StoryPlayer_Data->Chapter) + " 章");
  }
  // Once disabled, Skip, GetNextStory and RollBackTo return at once, so the chapter cannot end
  // twice while the main scene is on its way.
  SetEnabled(false);
  if (StoryAction_Control)
    StoryAction_Control->BackMain();
  else
    Runtime::Current()->LoadScene("Main");
}

void StoryPlayer::ApplyPicture(const StoryDataClass& L) {
  if (L.picture == "n" || !Character) return;
  // Hides the object but keeps its sprite, which ApplyExpression may still need. "n" leaves both
  // as they were.
  if (L.picture == "-1") {
    Character->gameObject()->SetActive(false);
    return;
  }
  Character->gameObject()->SetActive(true);
  Character->sprite = StoryData_Control ? StoryData_Control->GetStoryPic(L.picture) : nullptr;
}

void StoryPlayer::ApplyExpression(const StoryDataClass& L) {
  if (!Expression) return;
  // There is no "keep" value here: each line either hides the expression or sets it anew.
  if (L.pictureNo == -1) {
    Expression->gameObject()->SetActive(false);
    return;
  }
  Expression->gameObject()->SetActive(true);
  // The expression follows whichever character picture is set, shown or hidden.
  if (!Character || !Character->sprite) {
    Expression->sprite = nullptr;
    Log::Error("表情 " + std::to_string(L.pictureNo) + " 沒有對應的人物圖（第 " + std::to_string(Index) +
               " 行之前沒給人物圖）");
    return;
  }
  const std::string& name = Character->sprite->name;
  Expression->sprite = StoryData_Control ? StoryData_Control->GetStoryPicNo(name, L.pictureNo) : nullptr;
  if (!Expression->sprite) Log::Error("找不到表情:" + name);
}

void StoryPlayer::ApplyView(const StoryDataClass& L) {
  // The markers are the reverse of the other fields: "-1" keeps the caption as it is and "n" takes
  // it down, with the colour theme following.
  if (L.view == "-1") return;
  const bool shown = L.view != "n";
  if (View_obj) View_obj->SetActive(shown);
  if (shown && View_Txt) View_Txt->text = L.view;
  if (StoryColor_Control) StoryColor_Control->SetColor(shown ? 1 : 0);
}

// "n" keeps the speaker and "-1" clears it for narration. The player's plain tag fades the
// character and an ordinary name undoes that; the other cases leave the fade alone.
void StoryPlayer::ApplyName(const StoryDataClass& L) {
  if (L.name == "n" || !Name_Txt) return;
  if (L.name == "-1") {
    Name_Txt->text.clear();
  } else if (L.name == kPlayerTag) {
    Name_Txt->text = "【" + PlayerName() + "】";
    if (Character_Fade) Character_Fade->Fade();
  } else if (L.name == kTruePlayerTag) {
    Name_Txt->text = "【真." + PlayerName() + "】";
  } else {
    Name_Txt->text = L.name;
    if (Character_Fade) Character_Fade->Reset();
  }
  ShowNameBox();
}

void StoryPlayer::ShowNameBox() {
  // Narration has no speaker: an empty name box would only be a blank plank over the dialogue.
  if (GameObject* box = Name_Txt ? Name_Txt->gameObject()->parent() : nullptr) box->SetActive(!Name_Txt->text.empty());
}

void StoryPlayer::ShowNextPoint(bool on) {
  // Update asks for this repeatedly once a line is typed, so only a real change reaches SetActive.
  if (NextPoint && NextPoint->activeSelf() != on) NextPoint->SetActive(on);
}

std::string StoryPlayer::PlayerName() const { return LocalData_Control ? LocalData_Control->Player_Data.Name : ""; }
