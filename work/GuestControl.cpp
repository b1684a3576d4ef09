#include "work/GuestControl.h"

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/Runtime.h"
#include "work/GuestClass.h"
#include "work/GuestPool.h"
#include "work/RandomHelperControl.h"
#include "work/WorkBuffTimer.h"
#include "work/WorkTimeDataControl.h"
#include "work/data/GuestDataControl.h"

namespace {
// A saved coordinate: the whole text must be a finite decimal number.
bool ParsePos(const std::string& text, float& out) { return NumberText::ParseFloat(text, out); }
}  // namespace

void GuestControl::Awake() {
  FindCollaborators();
  Timer = 0;
  Unit = 30;
  // Without the draw, the catalogue, the pool or the save there is no guest to bring: said once,
  // rather than a shop of the plainest guest forever.
  Require({{RandomHelper_Control, "RandomHelperControl"},
           {GuestData_Control, "GuestDataControl"},
           {Guest_Pool, "GuestPool"},
           {LocalData_Control, "LocalDataControl"}});
}

// The clock sits beside the spawner and wakes after it: whatever was not there yet is found again
// at the start, before anything is asked of it.
void GuestControl::FindCollaborators() {
  Runtime* rt = Runtime::Current();
  if (!RandomHelper_Control) RandomHelper_Control = rt->Find<RandomHelperControl>();
  if (!LocalData_Control) LocalData_Control = rt->Find<LocalDataControl>();
  if (!WorkTimeData_Control) WorkTimeData_Control = rt->Find<WorkTimeDataControl>();
  if (!WorkBuff_Timer) WorkBuff_Timer = rt->Find<WorkBuffTimer>();
  if (!GuestData_Control) GuestData_Control = rt->Find<GuestDataControl>();
  if (!Guest_Pool) Guest_Pool = rt->Find<GuestPool>();
}

void GuestControl::Start() {
  FindCollaborators();
  if (!LocalData_Control->IsFirst) {
    SetTempGuest(LocalData_Control->TempGuestList);
    if (WorkTimeData_Control) WorkTimeData_Control->GetCurrentTime();
    return;
  }
  for (int i = 0; i < kFirstVisitGuests; ++i) SpawnOneGuest();
  LocalData_Control->IsFirst = false;
  SaveFloor();
}

void GuestControl::Update() {
  const float dt = Runtime::Current()->time.deltaTime;
  Timer += dt;
  SaveTimer += dt;
  const int buff = WorkBuff_Timer ? WorkBuff_Timer->Workbuff : 0;
  if ((buff == 2 || buff == 1) && Timer > 1) {
    if (CurrentNum < kBuffLimit) {
      SpawnOneGuest();
      if (buff == 2) SpawnOneGuest();  // the pair is checked once
    }
    Timer = 0;
  } else if (buff == 0 && Timer > Unit) {
    Round();
    Timer = 0;
    SaveFloor();  // the beat's guests and the time that brought them, in one write
  }
  // A buff holds the beat back; the floor is still written every beat's length.
  if (SaveTimer > Unit) SaveFloor();
}

// A game killed in the shop comes back with the crowd of its last beat, and the stored work time
// has moved on with it, so time spent in the shop is never counted again as time away.
void GuestControl::SaveFloor() {
  SaveTimer = 0;
  LocalData_Control->SaveWorkFloor();
}

void GuestControl::Round() {
  for (int i = 0; i < kAttemptsPerRound; ++i)
    if (CurrentNum < MaxNme) SpawnOneGuest();
}

void GuestControl::Place(GameObject* guest, int type, Vector3 at) {
  guest->SetPosition(at);
  guest->SetActive(true);
  auto* g = guest->GetComponent<GuestClass>();
  const auto& list = GuestData_Control->Guest_WorkData_List;
  if (g && type >= 0 && type < static_cast<int>(list.size())) g->SetData(list[type]);
}

void GuestControl::SpawnOneGuest() {
  if (!enabled()) return;  // switched off at waking: a collaborator is missing
  CurrentNum += 1;
  const int type = RandomHelper_Control->GetRandomValue();
  LocalData_Control->OpenIllustrated(0, type);
  GameObject* guest = Guest_Pool->GetGuest(type);
  if (!guest) {
    CurrentNum -= 1;
    return;
  }
  Vector3 at{};
  if (!SpawnPos_Arr.empty()) {
    const int i = Runtime::Current()->random().Range(0, static_cast<int>(SpawnPos_Arr.size()));
    at = SpawnPos_Arr[i]->position();
  }
  Place(guest, type, at);
}

void GuestControl::SpawnOneGuest(int _Type, Vector3 _Pos) {
  if (!enabled()) return;
  GameObject* guest = Guest_Pool->GetGuest(_Type);
  if (!guest) return;
  CurrentNum += 1;
  Place(guest, _Type, _Pos);
}

void GuestControl::SpawnWaveGuest() { Round(); }

void GuestControl::SpawnLastTimeGuest(int64_t _Value) {
  if (!enabled()) return;
  if (Unit > _Value) {
    Timer = static_cast<float>(_Value);
    return;
  }
  const int64_t rounds = _Value / static_cast<int64_t>(Unit);
  // Once the shop is full no further round can change anything: stop there, same result.
  for (int64_t r = 0; r < rounds && CurrentNum < MaxNme; ++r) Round();
}

void GuestControl::SetTempGuest(const std::vector<WorkGuestData>& _DataList) {
  if (!enabled()) return;
  const int types = static_cast<int>(GuestData_Control->Guest_WorkData_List.size());
  const int looks = static_cast<int>(Guest_Pool->Anim_Arr.size());
  size_t considered = 0;
  for (const WorkGuestData& d : _DataList) {
    if (CurrentNum >= kLargestCrowd) {
      Log::Error("存下的客人有 " + std::to_string(_DataList.size()) + " 位，店裡最多只會有 " +
                 std::to_string(kLargestCrowd) + " 位，其餘 " + std::to_string(_DataList.size() - considered) +
                 " 筆不還原");
      return;
    }
    ++considered;
    Vector3 p;
    if (d.Type < 0 || d.Type >= types || d.Type >= looks) {
      Log::Error("存下的客人種類 " + std::to_string(d.Type) + " 沒有樣板，略過這位客人");
      continue;
    }
    if (!ParsePos(d.Pos_X, p.x) || !ParsePos(d.Pos_Y, p.y) || !ParsePos(d.Pos_Z, p.z)) {
      Log::Error("存下的客人位置讀不懂，略過這位客人：(" + d.Pos_X + ", " + d.Pos_Y + ", " + d.Pos_Z + ")");
      continue;
    }
    SpawnOneGuest(d.Type, p);
  }
}

std::vector<WorkGuestData> GuestControl::SaveTempGuestData() {
  return Guest_Pool ? Guest_Pool->SaveTempGuestData() : std::vector<WorkGuestData>{};
}
