#pragma once
// What the save data and the start-up scenes need from components of the subsystems above them.
// Each interface is implemented by the one component named beside it; core finds that component
// as the single live instance of the interface, so it never includes those subsystems' headers.
#include <vector>

#include "core/WorkGuestData.h"

// GuestControl: the guests now on the work floor, as its Guest_Pool's SaveTempGuestData() gives them.
class IGuestCrowd {
 public:
  virtual ~IGuestCrowd() = default;
  virtual std::vector<WorkGuestData> SaveTempGuestData() = 0;
};

// WorkTimeDataControl: settles the time spent away from the work scene.
class IWorkClock {
 public:
  virtual ~IWorkClock() = default;
  virtual void GetCurrentTime() = 0;
};

// StoryControl: prepares the chapter the player is on for the story scene.
class IStorySelection {
 public:
  virtual ~IStorySelection() = default;
  virtual void SetStoryData() = 0;
  // Whether the chapter prepared last has lines to play.
  virtual bool HasStoryLines() const = 0;
};

// MainPageControl: leaves the home page for another scene (the event page's chapter jump goes
// through it, as the home page's own buttons do).
class ISceneChange {
 public:
  virtual ~ISceneChange() = default;
  virtual void ChangeScene(int Index) = 0;
};
