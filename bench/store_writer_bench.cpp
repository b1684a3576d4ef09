// The preference store's writer thread, in figures:
// 1. What a save costs the frame on this machine's disk as it is, the writer idle between saves
//    (a save every 20 ms, so each one wakes the writer, as the shop's beats and deliveries do),
//    beside the same upsert committed in the frame by a bare SQLite program with the store's
//    settings.
// 2. The same on a disk that stalls (every sync waits 2 ms, every 16th 40 ms, on top of the real
//    disk's own), saves every millisecond: the writer is busy and never needs waking, so this is
//    what a queue behind a slow disk costs the frame.
// 3. What a commit costs the disk: a write until it is durable (write, then Flush) beside the bare
//    program committing the same row with the store's settings, same disk, same run.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/SaveWorld.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/sqlite/SqlitePrefStore.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
// A disk that stalls: the default VFS with every file's sync made slower.
sqlite3_vfs g_stallVfs;
// Null until the first UseStallingDisk call, which takes the default VFS of that moment.
sqlite3_vfs* g_realVfs = nullptr;
sqlite3_io_methods g_stallMethods;
const sqlite3_io_methods* g_realMethods = nullptr;
// One count for all files together, so the long stall falls on every 16th sync overall, not per
// file.
int g_syncs = 0;

// SQLite allocates one block per open file and passes it around as sqlite3_file*. The base must
// therefore stay the first member, and the real VFS's own file object lies directly behind this
// struct: with 8-byte pointers the struct takes 16 bytes and real() points at byte 16.
struct StallFile {
  sqlite3_file base;
  const sqlite3_io_methods* methods;  // the real file's
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
StallFile* Stall(sqlite3_file* f) { return reinterpret_cast<StallFile*>(f); }

// Waits, then does the real sync and returns its result. Syncs 1 to 15 wait 2 ms and the 16th 40
// ms, which is 70 ms per 16 syncs or 4.375 ms on average. One in 16 is more than 1%, so a commit
// that waits for its sync shows the 40 ms in its p99.
int StallSync(sqlite3_file* f, int flags) {
  std::this_thread::sleep_for(std::chrono::milliseconds(++g_syncs % 16 == 0 ? 40 : 2));
  return Stall(f)->methods->xSync(Stall(f)->real(), flags);
}

int StallOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  StallFile* s = Stall(f);
  int rc = g_realVfs->xOpen(g_realVfs, name, s->real(), flags, outFlags);
  // Null methods tell SQLite that there is nothing to close. If the real open failed but did set
  // methods, the file is still wrapped below, so that SQLite's xClose reaches it.
  if (!s->real()->pMethods) {
    f->pMethods = nullptr;
    return rc;
  }
  // Kept per file, because a VFS may give different files different method tables.
  s->methods = s->real()->pMethods;
  if (!g_realMethods) {
    g_realMethods = s->methods;
    // Copying the real table first keeps its iVersion, by which SQLite decides whether the later
    // shared-memory and fetch methods may be called. The table is filled once, at the first
    // successful open, and shared by every stalling file.
    g_stallMethods = *g_realMethods;
    // Every call goes to the real file; only the sync stalls.
    g_stallMethods.xClose = [](sqlite3_file* f) { return Stall(f)->methods->xClose(Stall(f)->real()); };
    g_stallMethods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return Stall(f)->methods->xRead(Stall(f)->real(), b, n, o);
    };
    g_stallMethods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return Stall(f)->methods->xWrite(Stall(f)->real(), b, n, o);
    };
    g_stallMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
      return Stall(f)->methods->xTruncate(Stall(f)->real(), n);
    };
    g_stallMethods.xSync = StallSync;
    g_stallMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
      return Stall(f)->methods->xFileSize(Stall(f)->real(), n);
    };
    g_stallMethods.xLock = [](sqlite3_file* f, int l) { return Stall(f)->methods->xLock(Stall(f)->real(), l); };
    g_stallMethods.xUnlock = [](sqlite3_file* f, int l) { return Stall(f)->methods->xUnlock(Stall(f)->real(), l); };
    g_stallMethods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
      return Stall(f)->methods->xCheckReservedLock(Stall(f)->real(), r);
    };
    g_stallMethods.xFileControl = [](sqlite3_file* f, int op, void* a) {
      return Stall(f)->methods->xFileControl(Stall(f)->real(), op, a);
    };
    g_stallMethods.xSectorSize = [](sqlite3_file* f) { return Stall(f)->methods->xSectorSize(Stall(f)->real()); };
    g_stallMethods.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Stall(f)->methods->xDeviceCharacteristics(Stall(f)->real());
    };
    // WAL mode keeps its index in shared memory, so these four calls must reach the real file for
    // the journal mode used here to work.
    g_stallMethods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** m) {
      return Stall(f)->methods->xShmMap(Stall(f)->real(), p, s, e, m);
    };
    g_stallMethods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
      return Stall(f)->methods->xShmLock(Stall(f)->real(), o, n, fl);
    };
    g_stallMethods.xShmBarrier = [](sqlite3_file* f) { Stall(f)->methods->xShmBarrier(Stall(f)->real()); };
    g_stallMethods.xShmUnmap = [](sqlite3_file* f, int d) { return Stall(f)->methods->xShmUnmap(Stall(f)->real(), d); };
    g_stallMethods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return Stall(f)->methods->xFetch(Stall(f)->real(), o, n, p);
    };
    g_stallMethods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return Stall(f)->methods->xUnfetch(Stall(f)->real(), o, p);
    };
  }
  f->pMethods = &g_stallMethods;
  return rc;
}

// Switches the default VFS. A connection picks its VFS when it opens, so call this before opening
// the store or Bare that should be affected.
void UseStallingDisk(bool on) {
  if (!g_realVfs) {
    g_realVfs = sqlite3_vfs_find(nullptr);
    g_stallVfs = *g_realVfs;
    g_stallVfs.zName = "stall";
    // Room for the wrapper plus the real file behind it; with less, the real VFS would write past
    // the block SQLite allocated.
    g_stallVfs.szOsFile = static_cast<int>(sizeof(StallFile)) + g_realVfs->szOsFile;
    g_stallVfs.xOpen = StallOpen;
  }
  // The 1 makes it the default; registering the already known real VFS again only moves it back to
  // that place, before the stalling one is removed.
  sqlite3_vfs_register(on ? &g_stallVfs : g_realVfs, 1);
  if (!on) sqlite3_vfs_unregister(&g_stallVfs);
}

struct Figures {
  double p50, p99, max;
};
// Takes a copy to sort, so the caller's samples keep their order. The list must not be empty. With
// 300 samples p50 is index 150 and p99 index 297, the third largest.
Figures Summary(std::vector<double> us) {
  std::sort(us.begin(), us.end());
  return {us[us.size() / 2], us[us.size() * 99 / 100], us.back()};
}
double Us(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::micro>(b - a).count(); }
void Print(const char* what, const Figures& f) {
  std::printf("  %-52s p50 %9.1f us   p99 %9.1f us   max %9.1f us\n", what, f.p50, f.p99, f.max);
}

// The bare program: one connection, the same table and settings, each upsert its own commit.
struct Bare {
  sqlite3* db = nullptr;
  sqlite3_stmt* put = nullptr;
  explicit Bare(const std::string& file) {
    sqlite3_open(file.c_str(), &db);
    // The store's own settings, checkpointing and the journal's cap included: otherwise the ratio
    // compares settings, not code.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=64;"
                 "PRAGMA journal_size_limit=262144;"
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
                       "excluded.value",
                       -1, &put, nullptr);
  }
  ~Bare() {
    sqlite3_finalize(put);
    sqlite3_close(db);
  }
  void Put(const std::string& key, const std::string& value) {
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    sqlite3_step(put);
    sqlite3_reset(put);
  }
};

// A save every `gap`, the frame's thread busy in between. A save is SavePlayerData's two steps,
// timed apart: the record's encoding and the store's call.
struct FrameCost {
  // Both in microseconds, one entry per save; save is the whole time and includes store.
  std::vector<double> save, store;
};
FrameCost FrameCosts(SaveWorld& w, int saves, std::chrono::microseconds gap) {
  FrameCost out;
  for (int i = 0; i < saves; ++i) {
    w.save->Player_Data.Money = i;
    auto t0 = Clock::now();
    std::string text = JsonCodec::ToText(w.save->Player_Data);
    auto t1 = Clock::now();
    w.store->SetString("PlayerData", text);
    auto t2 = Clock::now();
    out.save.push_back(Us(t0, t2));
    out.store.push_back(Us(t1, t2));
    for (auto until = t2 + gap; Clock::now() < until;) {
    }
  }
  return out;
}
}  // namespace

int main() {
  Log::SetQuiet(true);
  ResourceStore::SetDecodePixels(false);
  const fs::path root = fs::temp_directory_path() / "starshop-bench-writer";
  fs::remove_all(root);
  const std::string record(220, 'r');  // about the size of a player record

  std::printf("A save's cost to the frame, this machine's disk, the writer idle between saves:\n");
  {
    FrameCost idle;
    {
      SaveWorld w(root / "idle");
      idle = FrameCosts(w, 500, std::chrono::milliseconds(20));
    }
    std::vector<double> bareIdle;
    {
      Bare bare((root / "idle-bare.sqlite3").string());
      for (int i = 0; i < 500; ++i) {
        auto t0 = Clock::now();
        bare.Put("PlayerData", record + std::to_string(i));
        bareIdle.push_back(Us(t0, Clock::now()));
        for (auto until = Clock::now() + std::chrono::milliseconds(20); Clock::now() < until;) {
        }
      }
    }
    const Figures f = Summary(idle.save), anchor = Summary(bareIdle);
    Print("SavePlayerData, a save every 20 ms (500)", f);
    Print("  of it the store's call (the rest is the encoding)", Summary(idle.store));
    Print("anchor: the bare upsert committed in the frame (500)", anchor);
    std::printf("  ratio save / bare commit: p50 %.4f, p99 %.4f\n", f.p50 / anchor.p50, f.p99 / anchor.p99);
  }

  std::printf("A save's cost to the frame, stalling disk (2 ms per sync, 40 ms every 16th):\n");
  UseStallingDisk(true);
  FrameCost cost;
  {
    SaveWorld w(root / "frame");
    cost = FrameCosts(w, 3000, std::chrono::milliseconds(1));
  }
  const Figures frame = Summary(cost.save);
  std::vector<double> sync;
  {
    Bare bare((root / "frame-bare.sqlite3").string());
    for (int i = 0; i < 300; ++i) {
      auto t0 = Clock::now();
      bare.Put("PlayerData", record + std::to_string(i));
      sync.push_back(Us(t0, Clock::now()));
    }
  }
  const Figures inFrame = Summary(sync);
  Print("SavePlayerData, writer thread (3000 saves)", frame);
  Print("  of it the store's call (the rest is the encoding)", Summary(cost.store));
  Print("anchor: the same commit made in the frame (300)", inFrame);
  std::printf("  ratio p99: %.4f of the synchronous save (goal: p99 at most 20 us)\n", frame.p99 / inFrame.p99);

  UseStallingDisk(false);
  std::printf("Commit latency, this machine's disk as it is (%s):\n", sqlite3_vfs_find(nullptr)->zName);
  std::vector<double> bareUs, storeUs;
  {
    Bare bare((root / "bare.sqlite3").string());
    SqlitePrefStore store((root / "store.sqlite3").string());
    // Interleaved, so both see the same moments of the disk.
    for (int i = 0; i < 2000; ++i) {
      const std::string value = record + std::to_string(i);
      auto t0 = Clock::now();
      bare.Put("PlayerData", value);
      auto t1 = Clock::now();
      store.SetString("PlayerData", value);
      store.Flush();
      auto t2 = Clock::now();
      bareUs.push_back(Us(t0, t1));
      storeUs.push_back(Us(t1, t2));
    }
  }
  const Figures bareF = Summary(bareUs), storeF = Summary(storeUs);
  Print("write until durable, store (2000)", storeF);
  Print("anchor: bare SQLite program, one upsert (2000)", bareF);
  std::printf("  ratio store / bare: p50 %.2f, p99 %.2f, max %.2f\n", storeF.p50 / bareF.p50, storeF.p99 / bareF.p99,
              storeF.max / bareF.max);
  fs::remove_all(root);
  return 0;
}
