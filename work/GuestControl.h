#pragma once
// When guests come into the shop and how many may be there: the 30-second beat, the buffs' flood,
// publicity waves, twenty at once on the first visit, the catch-up for time away, and the crowd
// saved on leaving and put back on the next visit.
#include <vector>

#include "core/SaveHooks.h"
#include "core/WorkGuestData.h"
#include "platform/Component.h"

class RandomHelperControl;
class LocalDataControl;
class WorkTimeDataControl;
class WorkBuffTimer;
class GuestDataControl;
class GuestPool;
class GameObject;

class GuestControl : public Component, public IGuestCrowd {
 public:
  COMPONENT(GuestControl)
  static constexpr int kFirstVisitGuests = 20;
  static constexpr int kBuffLimit = 50;
  // The most guests the rules can bring (a buff-2 tick at 49 brings two): a saved crowd beyond it
  // is damaged or edited, and only this many come back.
  static constexpr int kLargestCrowd = kBuffLimit + 1;
  static constexpr int kAttemptsPerRound = 4;

  RandomHelperControl* RandomHelper_Control = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  std::vector<GameObject*> SpawnPos_Arr;  // design time: where new guests appear
  int CurrentNum = 0;
  float Timer = 0;
  float SaveTimer = 0;  // seconds since the floor was last written to the store

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnOneGuest();
  void SpawnOneGuest(int _Type, Vector3 _Pos);
  void SpawnWaveGuest();
  void SpawnLastTimeGuest(int64_t _Value);
  void SetTempGuest(const std::vector<WorkGuestData>& _DataList);
  std::vector<WorkGuestData> SaveTempGuestData() override;

  int maxNum() const { return MaxNme; }
  float unit() const { return Unit; }
  GuestPool* pool() const { return Guest_Pool; }

 private:
  void FindCollaborators();
  void Round();      // four attempts within the crowd limit
  void SaveFloor();  // the crowd and the work time, together
  void Place(GameObject* guest, int type, Vector3 at);
  WorkTimeDataControl* WorkTimeData_Control = nullptr;
  WorkBuffTimer* WorkBuff_Timer = nullptr;
  GuestDataControl* GuestData_Control = nullptr;
  GuestPool* Guest_Pool = nullptr;
  int MaxNme = 20;
  float Unit = 30;
};
