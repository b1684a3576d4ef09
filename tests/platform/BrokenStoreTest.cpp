// Save files in every kind of trouble a player's machine can give them, each with what the store
// must do: a damaged file is recognised (never read as a new player) and copied aside whole; a file
// that cannot take writes says why for as long as it lasts, keeps every write readable, and once
// saving works again writes everything owed in one commit; a second copy of the game is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#ifndef STARSHOP_STORE_ONLY
#include "app/StartupChecks.h"
#endif
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "tests/support/SqlitePeer.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// A small tmpfs of its own where the machine lets the tests mount one (root), so "disk full" and
// "read-only" are the real thing; elsewhere a plain folder.
struct SmallDisk {
  TempDir dir;
  bool mounted = false;
  explicit SmallDisk(const char* size) {
    mounted = mount("tmpfs", dir.str().c_str(), "tmpfs", 0, (std::string("mode=0700,size=") + size).c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted) umount2(dir.str().c_str(), MNT_DETACH);
  }
  bool MakeReadOnly() {
    if (mounted) return mount("tmpfs", dir.str().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    if (geteuid() == 0) return false;  // root writes through file modes
    return chmod(dir.str().c_str(), 0500) == 0 && chmod(File().c_str(), 0400) == 0;
  }
  void MakeWritable() {
    if (mounted) mount("tmpfs", dir.str().c_str(), "tmpfs", MS_REMOUNT, nullptr);
    chmod(dir.str().c_str(), 0700);
    chmod(File().c_str(), 0600);
  }
  std::string File() const { return dir.str() + "/prefs.sqlite3"; }
};

std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A save with a player and enough rows to span several pages, then closed (journal folded in).
void MakeSave(const std::string& file) {
  SqlitePrefStore s(file);
  ASSERT_TRUE(s.ok()) << s.error();
  s.SetString("PlayerData", R"({"Name":"阿明","Money":120})");
  for (int i = 0; i < 40; ++i)
    s.SetString("Filler_" + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
}

void Overwrite(const std::string& file, long offset, const std::string& bytes) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(offset);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string&)> damage;
};

// How a store that cannot take writes is made so, and undone.
struct RefusalCase {
  const char* name;
  const char* reason;                                           // part of what the player is told
  std::function<bool(SmallDisk&, std::string& filler)> refuse;  // false: this machine cannot
  std::function<void(SmallDisk&, const std::string& filler)> undo;
};
}  // namespace

TEST(BrokenStore, DamagedFileIsRecognisedAndCopiedAsideWhole) {
  const std::vector<DamageCase> cases = {
      {"table pages overwritten", [](const std::string& f) { Overwrite(f, 4096, std::string(4096, '\xA5')); }},
      {"an index page cut short", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) - 2048); }},
      {"not a database at all", [](const std::string& f) { Overwrite(f, 0, "this is not a save file, sorry!!"); }},
  };
  Log::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string file = dir.str() + "/prefs.sqlite3";
    MakeSave(file);
    c.damage(file);
    const std::string damaged = Bytes(file);
    SqlitePrefStore store(file);
    EXPECT_EQ(store.state(), SqlitePrefStore::State::Damaged) << store.error();
    EXPECT_FALSE(store.SetString("PlayerData", "{}")) << "a damaged store takes no writes";
    const std::string copy = store.SetAsideDamaged();
    ASSERT_EQ(copy, file + ".damaged-1");
    EXPECT_EQ(Bytes(copy), damaged);
    EXPECT_EQ(Bytes(file), damaged) << "the original stays until the player chooses";
    EXPECT_EQ(store.SetAsideDamaged(), file + ".damaged-2") << "an earlier copy is never overwritten";
    // The player chose a new game: an empty, working store; the copies stay.
    ASSERT_TRUE(store.StartOver()) << store.error();
    EXPECT_TRUE(store.ok());
    EXPECT_TRUE(store.All().empty());
    EXPECT_TRUE(store.SetString("PlayerData", R"({"Name":"新"})"));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Bytes(copy), damaged);
  }
}

TEST(BrokenStore, RefusedWritesAreReportedAndAllWrittenOnceSavingWorks) {
  const std::vector<RefusalCase> cases = {
      {"disk full", "磁碟",
       [](SmallDisk& d, std::string& filler) {
         if (!d.mounted) {
           // No disk of its own: a file-size limit refuses the writes instead.
           signal(SIGXFSZ, SIG_IGN);
           rlimit limit{rlim_t{64} * 1024, RLIM_INFINITY};
           return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         }
         // Fill the disk to the last few blocks.
         filler = d.dir.str() + "/filler";
         std::ofstream out(filler, std::ios::binary);
         const std::string block(4096, 'f');
         while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
         }
         return true;
       },
       [](SmallDisk& d, const std::string& filler) {
         if (!d.mounted) {
           rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
           setrlimit(RLIMIT_FSIZE, &limit);
         }
         fs::remove(filler);
       }},
      {"read-only file", "唯讀", [](SmallDisk& d, std::string&) { return d.MakeReadOnly(); },
       [](SmallDisk& d, const std::string&) { d.MakeWritable(); }},
  };
  Log::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SmallDisk disk("1m");
    MakeSave(disk.File());
    std::string filler;
    // A read-only file is found at start-up; a disk fills up during play.
    const bool atStart = std::string(c.name) == "read-only file";
    std::unique_ptr<SqlitePrefStore> store;
    if (!atStart) store = std::make_unique<SqlitePrefStore>(disk.File(), SqlitePrefStore::Options{.retryDelayMs = 20});
    if (!c.refuse(disk, filler)) {
      std::cout << "  (" << c.name << ": this machine cannot make it; skipped)\n";
      continue;
    }
    if (atStart) store = std::make_unique<SqlitePrefStore>(disk.File());
    ASSERT_TRUE(store->ok()) << store->error();
    EXPECT_EQ(store->GetString("PlayerData"), R"({"Name":"阿明","Money":120})");
    // Play goes on: every write is readable at once, none reaches the file, the player is told why.
    for (int money = 121; money <= 160; ++money)
      store->SetString("PlayerData", R"({"Name":"阿明","Money":)" + std::to_string(money) + "}");
    store->SetString("Big", std::string(200000, 'b'));
    EXPECT_FALSE(store->Flush());
    EXPECT_NE(store->SaveProblem().find(c.reason), std::string::npos) << store->SaveProblem();
    EXPECT_EQ(store->GetString("PlayerData"), R"({"Name":"阿明","Money":160})");
    if (atStart) {
      // Opened read-only, the store cannot take writes this session: reopened once the file is
      // writable again, it has the old save, sound.
      store.reset();
      c.undo(disk, filler);
      SqlitePrefStore again(disk.File());
      EXPECT_EQ(again.GetString("PlayerData"), R"({"Name":"阿明","Money":120})");
      EXPECT_EQ(again.SaveProblem(), "");
      continue;
    }
    c.undo(disk, filler);
    // A retry already under way when the space came back may still fail; the next one may not.
    EXPECT_TRUE(store->Flush() || store->Flush());
    EXPECT_EQ(store->SaveProblem(), "");
    store.reset();
    SqlitePeer peer(disk.File());
    EXPECT_EQ(peer.Rows("SELECT value FROM prefs WHERE key = 'PlayerData'"),
              std::vector<std::string>{R"({"Name":"阿明","Money":160})"});
    EXPECT_EQ(peer.Rows("SELECT length(value) FROM prefs WHERE key = 'Big'"), std::vector<std::string>{"200000"});
    EXPECT_EQ(peer.Rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
}

// Another program holding the file's lock: the commit waits on the writer thread only, then fails
// and says so; once the lock is let go, the retry writes everything.
TEST(BrokenStore, LockHeldByAnotherConnection) {
  Log::SetQuiet(true);
  TempDir dir;
  const std::string file = dir.str() + "/prefs.sqlite3";
  MakeSave(file);
  SqlitePrefStore store(file, {.busyTimeoutMs = 50, .retryDelayMs = 20});
  SqlitePeer peer(file);
  ASSERT_EQ(peer.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  store.SetInt("Money", 5);
  store.SetInt("Money", 6);
  EXPECT_FALSE(store.Flush());
  EXPECT_NE(store.SaveProblem().find("其他程式"), std::string::npos) << store.SaveProblem();
  EXPECT_EQ(store.GetInt("Money"), 6);
  ASSERT_EQ(peer.Exec("COMMIT"), SQLITE_OK);
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.SaveProblem(), "");
  EXPECT_EQ(peer.Rows("SELECT value FROM prefs WHERE key = 'Money'"), std::vector<std::string>{"6"});
}

// The write-ahead journal is folded back after every commit and cut to its size limit, so many
// saves never leave a journal much larger than one commit.
TEST(BrokenStore, JournalStaysSmall) {
  TempDir dir;
  const std::string file = dir.str() + "/prefs.sqlite3";
  SqlitePrefStore store(file);
  for (int i = 0; i < 300; ++i) {
    store.SetString("TempGuestList", std::string(20000 + i, 'g'));
    if (i % 10 == 0) store.Flush();
  }
  ASSERT_TRUE(store.Flush());
  EXPECT_LE(fs::file_size(file + "-wal"), 512u * 1024);
}

TEST(BrokenStore, SecondCopyOfTheGameIsRefused) {
  TempDir dir;
  std::string error;
  {
    DataFolderLock first, second;
    ASSERT_TRUE(first.Acquire(dir.str(), error)) << error;
    EXPECT_FALSE(second.Acquire(dir.str(), error));
    EXPECT_NE(error.find("已經在執行"), std::string::npos) << error;
  }
  // A copy that dies without letting go still frees the folder: the system drops its lock.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    DataFolderLock held;
    std::string e;
    char ok = held.Acquire(dir.str(), e) ? 1 : 0;
    if (write(ready[1], &ok, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);
  DataFolderLock mine;
  EXPECT_FALSE(mine.Acquire(dir.str(), error)) << "the other process holds it";
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(mine.Acquire(dir.str(), error)) << error;
  close(ready[0]);
  close(ready[1]);
}

namespace {
// A folder the store is started on, made ready by a case: where the save lies (after links) and
// what the case left beside it.
struct StoreEnv {
  TempDir dir;
  std::string save;                            // the path the game is given
  std::string real;                            // the file it must really use
  std::map<std::string, std::string> asFound;  // suffix -> bytes of the files before the start
  void Keep() {
    for (const char* suffix : {"", "-wal", "-journal"})
      if (fs::exists(real + suffix)) asFound[suffix] = Bytes(real + suffix);
  }
};

// The write-ahead journal of another database: valid frames SQLite would fold into any file.
std::string ForeignWal(const std::string& folder) {
  const std::string other = folder + "/other.sqlite3";
  SqlitePeer peer(other);
  peer.Exec("PRAGMA journal_mode=WAL");
  peer.Exec("PRAGMA wal_autocheckpoint=0");
  peer.Exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
  for (int i = 0; i < 30; ++i) peer.Exec("INSERT INTO notes (body) VALUES ('" + std::string(200, 'n') + "')");
  return Bytes(other + "-wal");  // read while the peer is open, before closing folds it in
}

struct EnvCase {
  const char* name;
  std::function<void(StoreEnv&)> make;
  SqlitePrefStore::State state;
  const char* error;  // part of the store's error ("" none)
};
}  // namespace

// Save folders as players' machines have them, each row started on by the store: a foreign journal
// or database is damage (set aside as found, never written into, never a silent new game); links in
// the folders above are followed; links at the save's own files are refused.
TEST(BrokenStore, StartsOnFoldersOfEveryKind) {
  using State = SqlitePrefStore::State;
  auto plain = [](StoreEnv& e) {
    e.save = e.real = e.dir.str() + "/data/prefs.sqlite3";
    fs::create_directories(e.dir.path / "data");
  };
  auto linkAt = [plain](const char* suffix) {
    return [plain, suffix](StoreEnv& e) {
      plain(e);
      MakeSave(e.save);
      const std::string target = e.dir.Write("elsewhere", "not the game's");
      fs::remove(e.save + suffix);
      fs::create_symlink(target, e.save + suffix);
    };
  };
  const std::vector<EnvCase> cases = {
      {"a foreign write-ahead journal beside a good save",
       [plain](StoreEnv& e) {
         plain(e);
         MakeSave(e.save);
         const std::string wal = ForeignWal(e.dir.str());
         std::ofstream(e.save + "-wal", std::ios::binary) << wal;
         e.Keep();
       },
       State::Damaged, "damaged"},
      {"a foreign database at the save's path",
       [plain](StoreEnv& e) {
         plain(e);
         SqlitePeer peer(e.save);
         peer.Exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
         peer.Exec("INSERT INTO notes (body) VALUES ('someone else''s')");
         e.Keep();
       },
       State::Damaged, "another program"},
      {"a table called prefs of another shape",
       [plain](StoreEnv& e) {
         plain(e);
         SqlitePeer peer(e.save);
         peer.Exec("CREATE TABLE prefs (key, value, extra)");
         e.Keep();
       },
       State::Damaged, "another program"},
      {"the data folder is a link",
       [](StoreEnv& e) {
         fs::create_directories(e.dir.path / "real");
         fs::create_directory_symlink(e.dir.path / "real", e.dir.path / "data");
         e.save = e.dir.str() + "/data/prefs.sqlite3";
         e.real = e.dir.str() + "/real/prefs.sqlite3";
         MakeSave(e.real);
       },
       State::Ok, ""},
      {"a folder above the data folder is a link",
       [](StoreEnv& e) {
         fs::create_directories(e.dir.path / "disk" / "home" / "data");
         fs::create_directory_symlink(e.dir.path / "disk" / "home", e.dir.path / "home");
         e.save = e.dir.str() + "/home/data/prefs.sqlite3";
         e.real = e.dir.str() + "/disk/home/data/prefs.sqlite3";
         MakeSave(e.real);
       },
       State::Ok, ""},
      {"an empty file is a new save",
       [plain](StoreEnv& e) {
         plain(e);
         std::ofstream(e.save, std::ios::binary).flush();
       },
       State::Ok, ""},
      {"a link at the save file", linkAt(""), State::Unusable, "symbolic link"},
      {"a link at its -wal", linkAt("-wal"), State::Unusable, "symbolic link"},
      {"a link at its -shm", linkAt("-shm"), State::Unusable, "symbolic link"},
      {"a link at its -journal", linkAt("-journal"), State::Unusable, "symbolic link"},
  };
  Log::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreEnv env;
    c.make(env);
    const std::string elsewhere = Bytes(env.dir.str() + "/elsewhere");
    SqlitePrefStore store(env.save);
    ASSERT_EQ(store.state(), c.state) << store.error();
    EXPECT_NE(store.error().find(c.error), std::string::npos) << store.error();
    EXPECT_EQ(Bytes(env.dir.str() + "/elsewhere"), elsewhere) << "nothing written through a link";
    if (c.state == State::Ok) {
      EXPECT_EQ(store.file(), env.real);
      EXPECT_TRUE(store.SetInt("Money", 7));
      ASSERT_TRUE(store.Flush());
      SqlitePeer peer(env.real);
      EXPECT_EQ(peer.Rows("SELECT value FROM prefs WHERE key = 'Money'"), std::vector<std::string>{"7"});
    }
    if (c.state != State::Damaged) continue;
    // Set aside as it was found, journals included; the file itself is left as it lay.
    const std::string copy = store.SetAsideDamaged();
    ASSERT_EQ(copy, env.real + ".damaged-1");
    for (const auto& [suffix, bytes] : env.asFound) {
      EXPECT_EQ(Bytes(copy + suffix), bytes) << "copy" << suffix;
      EXPECT_EQ(Bytes(env.real + suffix), bytes) << "file" << suffix;
    }
    SqlitePeer peer(copy);
    EXPECT_TRUE(peer.Rows("SELECT name FROM sqlite_master WHERE name = 'prefs' AND sql LIKE '%PRIMARY KEY%'").empty())
        << "the game's table was never written into it";
  }
}

// A disk full when the game starts: the player is told so, and the start leaves no file behind.
TEST(BrokenStore, FullDiskAtStartIsSaidAndLeavesNothing) {
  SmallDisk disk("256k");
  if (!disk.mounted) GTEST_SKIP() << "needs a small disk of its own (root)";
  const std::string filler = disk.dir.str() + "/filler";
  {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(4096, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
  }
  Log::SetQuiet(true);
  SqlitePrefStore store(disk.File());
  EXPECT_EQ(store.state(), SqlitePrefStore::State::Unusable);
  EXPECT_NE(store.error().find("disk is full"), std::string::npos) << store.error();
#ifndef STARSHOP_STORE_ONLY  // the thread-sanitizer build holds the store alone, not the game's start
  // The whole start as the game makes it: the data folder, its lock, the store.
  DataFolderLock lock;
  std::string error;
  EXPECT_EQ(StartupChecks::OpenForPlay(disk.dir.str() + "/starshop", lock, error), nullptr);
  EXPECT_NE(error.find("disk is full"), std::string::npos) << error;
#endif
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(disk.dir.path))
    if (entry.path() != filler) left.push_back(entry.path().filename().string());
  EXPECT_TRUE(left.empty()) << left.front();
}

// The lock and the log are refused where a link sits in their place: nothing is written through it.
TEST(BrokenStore, LinksAtTheLockAndTheLogAreNotFollowed) {
  Log::SetQuiet(true);
  TempDir dir;
  const std::string target = dir.Write("elsewhere", "not the game's");
  fs::create_symlink(target, dir.path / DataFolderLock::kFileName);
  DataFolderLock lock;
  std::string error;
  EXPECT_FALSE(lock.Acquire(dir.str(), error));
  EXPECT_NE(error.find("lock file"), std::string::npos) << error;
  // The log: a link at the log itself is not opened; one at its rotated copy is replaced, not
  // written through.
  fs::create_symlink(target, dir.path / "starshop.log");
  Log::SetFile(dir.str() + "/starshop.log");
  Log::Info("a line that must not reach the link's target");
  fs::remove(dir.path / "starshop.log");
  fs::create_symlink(target, dir.path / "starshop.log.1");
  Log::SetFile(dir.str() + "/starshop.log");
  const std::string line(1024, 'x');
  for (size_t written = 0; written <= Log::kRotateBytes + line.size(); written += line.size() + 1) Log::Info(line);
  Log::SetFile("");
  EXPECT_EQ(Bytes(target), "not the game's");
  EXPECT_FALSE(fs::is_symlink(dir.path / "starshop.log.1"));
}
