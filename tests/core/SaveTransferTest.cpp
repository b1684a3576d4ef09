// The transfer file and the import's checks: every key travels value for value, a damaged file is
// refused with the check it failed and the save untouched, and the backups thin as they age.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "core/TransferFile.h"
#include "platform/FolderShelf.h"
#include "platform/Log.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryBackupShelf.h"
#include "platform/headless/MemoryPrefStore.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "settings/ExportReminderControl.h"
#include "tests/core/DataWorld.h"
#include "tests/support/TempDir.h"

namespace {
using Values = TransferFile::Values;

// Text and Int fill isInt, i and s in that order and leave the unused one at 0 or empty, so the
// round-trip test can compare the three fields of a value whatever its kind.
PrefValue Text(std::string s) { return {false, 0, std::move(s)}; }
PrefValue Int(int64_t i) { return {true, i, ""}; }

// Every key the game keeps, as a played save holds them, and a few it does not know.
Values PlayedSave() {
  // Later tests count on these values: money 123456 and chapter 3 must come back from the backup
  // list, and UseNum 3 from a restore. Change one here and its expectation there has to follow.
  return {
      {"PlayerData", Text(R"({"Name":"霧港的阿明","GirlLevel":3,"Chapter":3,"CharacherIndex":0,"StoryIndex":3,)"
                          R"("Money":123456,"Achievement":789,"Product":2,"WorkTime":"1767225600",)"
                          R"("Tutorial_Index":1,"EventTutorial_Index":0,"IsEnd":0,"CharacherOver":0,"IsBackTime":0})")},
      {"LocalGameCharacterData_0",
       Text(R"({"LocalStoryData_List":[{"CharacterIndex":0,"StoryIndex":0,"Status":1}],)"
            R"("LocalEventData_List":[{"CharacterIndex":0,"Chapter":0,"SelectStatus":1,"OpenStatus":1}],)"
            R"("Socre":2,"IsOpen":true,"EndIndex":0})")},
      {"LocalGameCharacterData_1",
       Text(R"({"LocalStoryData_List":[],"LocalEventData_List":[],"Socre":0,"IsOpen":false,"EndIndex":0})")},
      {"Girl_Illustrated_Data", Text(R"([{"Index":0,"Status":1},{"Index":1,"Status":0}])")},
      {"Guest_Illustrated_Data", Text(R"([{"Index":0,"Status":1}])")},
      {"TempGuestList", Text("")},
      {"PaidStory", Text(R"({"Character_Index":0,"Story_Index":4,"Chapter":4,"IsEnd":0})")},
      {"StoryReadLines", Text(R"([{"Chapter":"Common_0","Runs":[0,12]}])")},
      {"BGM_Stuats", Int(1)},
      {"SE_Stuats", Int(0)},
      {"TextSpeed", Int(2)},
      {"IsEvent", Int(1)},
      {"OneStoryOver", Int(0)},
      {"AllStoryOver", Int(0)},
      {"UseNum", Int(3)},
      {"SomeLaterKey", Int(-9000000000LL)},                   // unknown to this build: kept as stored
      {"NotUtf8", Text(std::string("\xff\xfe\x00tail", 7))},  // bytes, not text
  };
}

// Goes through Make, so a value that does not read would be left out of the text. The default
// clock is a temporary that lasts until the call's full expression ends, which is enough because
// the text is returned by value.
std::string Exported(const Values& values, const ManualClock& clock = ManualClock()) {
  MemoryPrefStore store;
  store.values = values;
  return SaveTransfer::Make(store, clock).text;
}

// Gives each test its own shelf in memory. SaveBackups holds only a pointer to it, so Import,
// Restore and Make in the tests leave their backups where the test can look at them.
struct SaveTransferTest : ::testing::Test {
  void SetUp() override {
    Log::SetQuiet(true);
    SaveBackups::UseShelf(&shelf);
  }
  // Runs before the fixture's members are destroyed, so SaveBackups is not left pointing at a
  // shelf that is gone.
  void TearDown() override { SaveBackups::UseShelf(nullptr); }
  MemoryBackupShelf shelf;
  ManualClock clock;
};

TEST_F(SaveTransferTest, EveryKeyTravelsFromTheDesktopStoreThroughAFileToAnEmptyStore) {
  TempDir dir;
  {
    // The inner scope ends the writing store before the same path is opened again, so the export
    // reads what reached the database and not what this object held.
    SqlitePrefStore from(dir.str() + "/a.sqlite3");
    ASSERT_TRUE(from.ReplaceAll(PlayedSave()));
    ASSERT_TRUE(from.Flush());
  }
  // Used for the source of the export and for the final look at the result: exporting has to work
  // on a store that may not be written.
  SqlitePrefStore::Options readOnly;
  readOnly.readOnly = true;
  SqlitePrefStore from(dir.str() + "/a.sqlite3", readOnly);
  std::string error;
  ASSERT_TRUE(FolderShelf::WriteFile(dir.str() + "/x.save", SaveTransfer::Make(from, clock).text, error)) << error;
  auto text = FolderShelf::ReadFile(dir.str() + "/x.save", TransferFile::kMaxTextBytes, error);
  ASSERT_TRUE(text) << error;
  {
    // No Flush here, unlike the source store above: the imported values have to be in the database
    // once Import has succeeded and this store has closed.
    SqlitePrefStore to(dir.str() + "/b.sqlite3");
    ASSERT_TRUE(SaveTransfer::Import(to, clock, *text, error)) << error;
  }
  SqlitePrefStore back(dir.str() + "/b.sqlite3", readOnly);
  const Values expected = PlayedSave();
  // The equal count rules out extra keys and the loop below rules out missing ones; together they
  // show the two sets are the same.
  ASSERT_EQ(back.All().size(), expected.size());
  for (const auto& [key, value] : expected) {
    auto got = back.Get(key);
    ASSERT_TRUE(got) << key;
    // The kind is compared as well as the content, so a number that came back as text would fail
    // even if it looked the same.
    EXPECT_EQ(got->isInt, value.isInt) << key;
    EXPECT_EQ(got->i, value.i) << key;
    EXPECT_EQ(got->s, value.s) << key;
  }
}

TEST_F(SaveTransferTest, TheTextKeepsToShortLinesAndReadsAfterRewrappingAndCrlf) {
  const std::string text = Exported(PlayedSave());
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), TransferFile::kLineWidth) << line;
  std::string crlf, rewrapped, spaced;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  size_t column = 0;
  for (char c : text) {
    // The writer's own breaks are dropped and not counted, then a break and two spaces follow
    // every 50th character, whatever stands there. The reader therefore has to ignore white space
    // inside a field, not just between lines.
    if (c == '\n') continue;
    rewrapped += c;
    if (++column % 50 == 0) rewrapped += "\n  ";
  }
  spaced = "\n\n   " + text + "   \n";
  for (const std::string& variant : {crlf, rewrapped, spaced}) {
    const auto v = SaveTransfer::Check(variant);
    EXPECT_TRUE(v.ok()) << v.why;
    EXPECT_EQ(v.values.size(), PlayedSave().size());
  }
}

TEST_F(SaveTransferTest, CompressionPaysForARealSave) {
  Values big = PlayedSave();
  std::string list = "[";
  for (int i = 0; i < 200; ++i)
    list += std::string(i ? "," : "") + R"({"Index":)" + std::to_string(i) + R"(,"Status":1})";
  // The closing bracket goes into a temporary, so list itself stays one character short. The size
  // check below compares the whole file, with its header and all the other keys, against this one
  // value of about 4,900 characters.
  big["Girl_Illustrated_Data"] = Text(list + "]");
  const std::string text = Exported(big);
  EXPECT_NE(text.find("zlib="), std::string::npos);
  EXPECT_LT(text.size(), list.size());
  EXPECT_TRUE(SaveTransfer::Check(text).ok());
}

TEST_F(SaveTransferTest, TheExportLeavesOutCopiesSetAsideAndValuesThatDoNotRead) {
  Values values = PlayedSave();
  values["PlayerData.corrupt.1"] = Text("{broken");
  values["TempGuestList"] = Text("[{not json");
  // A known key holding the wrong kind of value: PlayedSave stores it as a number, and text in its
  // place must be left out like JSON that does not parse.
  values["BGM_Stuats"] = Text("loud");
  MemoryPrefStore store;
  store.values = values;
  const SaveTransfer::Made made = SaveTransfer::Make(store, clock);
  std::vector<std::string> expected = {"BGM_Stuats", "PlayerData.corrupt.1", "TempGuestList"};
  // Comparing the vectors fixes the order too: the names are expected sorted, not in the order
  // they were spoiled above.
  EXPECT_EQ(made.leftOut, expected);
  const auto v = SaveTransfer::Check(made.text);
  ASSERT_TRUE(v.ok()) << v.why;
  EXPECT_EQ(v.values.count("PlayerData.corrupt.1"), 0u);
  EXPECT_EQ(v.values.count("PlayerData"), 1u);
}

// The damaged files of the fuzz corpus too (fuzz/corpus/transfer_file/).
struct Damage {
  const char* name;
  TransferFile::Check check;
  // Receives a well-formed export to damage. The makers that need none of it ignore the argument
  // and build their text from nothing.
  std::string (*make)(const std::string& good);
};

std::string Changed(const std::string& good) {
  std::string t = good;
  // Lands 25 characters into the data, past the header fields. Writing B over an A and A over
  // anything else guarantees a real change, and the result is still an ordinary letter, so it is
  // left to the checksum to notice.
  const size_t at = t.find("data=") + 30;
  t[at] = t[at] == 'A' ? 'B' : 'A';
  return t;
}
// Multiplies before dividing, so 900 characters become 600. The header has to survive the cut,
// since the table expects the checksum to fail and not the form.
std::string CutShort(const std::string& good) { return good.substr(0, good.size() * 2 / 3); }
std::string NewerVersion(const std::string& good) {
  std::string t = good;
  // The 8 is the length of the mark being replaced, so the rest of the text keeps its place and
  // only the version differs.
  t.replace(t.find("format=1"), 8, "format=2");
  return t;
}
std::string OlderMarkNewer(const std::string& good) {
  std::string t = good;
  // Zero is expected to fail as bad form, not as another version: it is no version number at all,
  // while 2 is one this build does not read.
  t.replace(t.find("format=1"), 8, "format=0");
  return t;
}
std::string ValueThatDoesNotDecode(const std::string&) {
  Values v = PlayedSave();
  // A word where a number belongs. Make would leave such a value out and the file would pass, so
  // the text is written by TransferFile directly, which leaves only the decoding of the value to
  // refuse it.
  v["LocalGameCharacterData_2"] = Text(R"({"Socre":"many"})");
  MemoryPrefStore store;
  store.values = v;
  // Written the way Make writes, but with the bad value kept in.
  return TransferFile::Write(v, {1, "0.1.0", "2026-01-01T08:00:00+08:00"});
}
std::string Empty(const std::string&) { return ""; }
// The filler follows a good export, so a reader that stopped at the end of the valid part would
// accept it; the length of the whole text has to count.
std::string TenMegabytes(const std::string& good) { return good + std::string(size_t{10} * 1024 * 1024, 'A'); }
std::string NotASave(const std::string&) { return R"({"PlayerData": "hello"})"; }

TEST_F(SaveTransferTest, ADamagedFileIsRefusedByTheCheckItFailsAndTheSaveStaysAsItWas) {
  const Damage table[] = {
      {"a changed character", TransferFile::Check::Checksum, Changed},
      {"cut short", TransferFile::Check::Checksum, CutShort},
      {"another version", TransferFile::Check::Version, NewerVersion},
      {"a version that is none", TransferFile::Check::Form, OlderMarkNewer},
      {"a value that does not decode", TransferFile::Check::Form, ValueThatDoesNotDecode},
      {"an empty file", TransferFile::Check::Form, Empty},
      {"a 10 MB file", TransferFile::Check::Size, TenMegabytes},
      {"not a transfer file", TransferFile::Check::Form, NotASave},
  };
  Values other = PlayedSave();
  // The file must differ from the save in the store, or an import that wrongly went through would
  // leave PlayerData looking untouched.
  other["PlayerData"] = Text(R"({"Name":"別人","Money":5})");
  const std::string good = Exported(other);
  for (const Damage& d : table) {
    MemoryPrefStore store;
    store.values = PlayedSave();
    // The shelf is shared by all rows, so it is emptied to make the last check of each row speak
    // for that row alone.
    shelf.files.clear();
    const std::string text = d.make(good);
    const auto verdict = SaveTransfer::Check(text);
    EXPECT_EQ(verdict.failed, d.check) << d.name << ": " << verdict.why;
    EXPECT_FALSE(verdict.why.empty()) << d.name;
    std::string why;
    EXPECT_FALSE(SaveTransfer::Import(store, clock, text, why)) << d.name;
    // Import has to hand on the reason Check gives, so the player reads the same words whichever
    // of the two refused the file.
    EXPECT_EQ(why, verdict.why) << d.name;
    // Counting writes also catches an import that wrote and then put the old values back, which
    // comparing the values would miss.
    EXPECT_EQ(store.writes, 0) << d.name;
    EXPECT_EQ(store.values.size(), PlayedSave().size()) << d.name;
    EXPECT_EQ(store.GetString("PlayerData"), PlayedSave()["PlayerData"].s) << d.name;
    EXPECT_TRUE(shelf.files.empty()) << d.name << ": a refused file makes no backup";
  }
}

TEST_F(SaveTransferTest, AnImportTheDiskRefusesSaysWhyAndLeavesTheSave) {
  MemoryPrefStore store;
  store.values = PlayedSave();
  // The file itself is good here, so Import gets past its checks and fails only when it replaces
  // the store.
  store.failWrites = true;
  Values other = PlayedSave();
  other["PlayerData"] = Text(R"({"Name":"別人"})");
  std::string why;
  EXPECT_FALSE(SaveTransfer::Import(store, clock, Exported(other), why));
  EXPECT_NE(why.find("磁碟空間已滿"), std::string::npos) << why;
  // Both sides are asked: the whole old save is still there, and the new one is not, so a
  // half-written mixture would not pass.
  EXPECT_TRUE(SaveTransfer::Holds(store, PlayedSave()));
  EXPECT_FALSE(SaveTransfer::Holds(store, other));
}

TEST_F(SaveTransferTest, TheBackupMadeBeforeAnImportBringsTheOldSaveBack) {
  MemoryPrefStore store;
  store.values = PlayedSave();
  Values other = PlayedSave();
  other["PlayerData"] = Text(R"({"Name":"別人","Money":5,"Chapter":9})");
  // Taking a key away tests both directions: the import has to remove it from the store, and the
  // restore has to bring it back as 3.
  other.erase("UseNum");
  std::string why;
  ASSERT_TRUE(SaveTransfer::Import(store, clock, Exported(other), why)) << why;
  EXPECT_EQ(store.GetString("PlayerData"), other["PlayerData"].s);
  EXPECT_FALSE(store.HasKey("UseNum"));  // the store is replaced, not merged

  auto list = SaveBackups::List();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].entry.reason, "import");
  // Money and chapter are read from the save inside the backup. The old 123456 and 3, not the
  // imported 5 and 9, show that the backup was made before the store was replaced.
  EXPECT_EQ(list[0].money, 123456);
  EXPECT_EQ(list[0].chapter, 3);
  // Moves time on so that the backup made by the restore is later than the import's, which the
  // newest-first order below depends on.
  clock.Advance(60);
  ASSERT_TRUE(SaveBackups::Restore(store, clock, 0, why)) << why;
  EXPECT_EQ(store.values.size(), PlayedSave().size());
  EXPECT_EQ(store.GetString("PlayerData"), PlayedSave()["PlayerData"].s);
  EXPECT_EQ(store.GetInt("UseNum"), 3);
  // The save it replaced became a backup of its own, newest first.
  list = SaveBackups::List();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].entry.reason, "restore");
  EXPECT_EQ(list[0].money, 5);
  // The list is far shorter than eight, so index 7 names no backup and must be refused.
  EXPECT_FALSE(SaveBackups::Restore(store, clock, 7, why));
}

TEST_F(SaveTransferTest, BackupsOverASimulatedWeekKeepRecentAndOlderOnesAndADozenAtMost) {
  MemoryPrefStore store;
  store.values = PlayedSave();
  const int64_t start = clock.UtcSeconds();
  // A week of play: ten-minute backups through twelve hours a day, an ending each evening, an
  // import on the first day and a jump on the fourth.
  for (int day = 0; day < 7; ++day) {
    for (int slot = 0; slot < 72; ++slot) {
      // The last slot of a day is 71 × 600 = 42,600 s after its first, so the remaining twelve
      // hours hold no backups.
      clock.Set(static_cast<double>(start + int64_t{day} * 86400 + int64_t{slot} * 600));
      const char* reason = slot == 71                 ? "ending"
                           : (day == 0 && slot == 10) ? "import"
                           : (day == 3 && slot == 5)  ? "jump"
                                                      : "play";
      ASSERT_TRUE(SaveBackups::Make(store, clock, reason));
      // Checked after each backup, so the limit has to hold all week and not only at the end.
      ASSERT_LE(shelf.files.size(), SaveBackups::kMaxKept);
    }
  }
  // The clock still stands at the last backup, so the newest has age 0 and ages are measured from
  // 561,000 s after the start.
  const int64_t now = clock.UtcSeconds();
  std::vector<SaveBackups::Entry> kept;
  size_t bytes = 0;
  for (const auto& [name, text] : shelf.files) {
    SaveBackups::Entry e;
    ASSERT_TRUE(SaveBackups::ParseName(name, e)) << name;
    kept.push_back(e);
    bytes += text.size();
  }
  EXPECT_LE(bytes, SaveBackups::kMaxBytes);
  // Each window includes its lower bound and leaves out its upper one, so no backup is counted
  // twice. One exactly 3,600 s old belongs to the last day, not the last hour; the 1 added to the
  // week lets in one exactly a week old.
  auto count = [&](int64_t from, int64_t to) {
    return std::count_if(kept.begin(), kept.end(),
                         [&](const auto& e) { return now - e.utc >= from && now - e.utc < to; });
  };
  EXPECT_GE(count(0, 3600), 3) << "the last hour";
  EXPECT_GE(count(3600, 86400), 1) << "the last day";
  EXPECT_GE(count(86400, 7 * 86400 + 1), 2) << "the last week";
  auto has = [&](const char* reason) {
    return std::any_of(kept.begin(), kept.end(), [&](const auto& e) { return e.reason == reason; });
  };
  // Made 6,000 s after the start, so it is 555,000 s old here, still under the 604,800 s of a
  // week. After the clock moves to day 8 below it is 685,200 s old and has to go.
  EXPECT_TRUE(has("import")) << "kept a week";
  EXPECT_TRUE(has("jump")) << "kept a week";
  // A week and more later, the import goes with the rest of that day.
  clock.Set(static_cast<double>(start + int64_t{8} * 86400));
  ASSERT_TRUE(SaveBackups::Make(store, clock, "play"));
  EXPECT_FALSE(std::any_of(shelf.files.begin(), shelf.files.end(),
                           [](const auto& f) { return f.first.find("-import") != std::string::npos; }));
}

TEST_F(SaveTransferTest, ThinningNeverDropsTheNewestAndProtectedOnesGoLast) {
  std::vector<SaveBackups::Entry> entries;
  const int64_t now = 1767225600;
  for (int i = 0; i < 20; ++i) entries.push_back({"i" + std::to_string(i), now - int64_t{i} * 60, "import", 1000});
  // Thirty seconds old, it is younger than every import but i0. Going by age alone would keep it,
  // so its loss shows that the reason counts before the age.
  entries.push_back({"p", now - 30, "play", 1000});
  auto gone = SaveBackups::Thin(entries, now);
  // Thin leaves the entries as they are and returns the names to drop, so what is kept is the
  // difference of the two sizes.
  EXPECT_EQ(entries.size() - gone.size(), SaveBackups::kMaxKept);
  EXPECT_NE(std::find(gone.begin(), gone.end(), "p"), gone.end()) << "the others go before the kept-a-week ones";
  EXPECT_EQ(std::find(gone.begin(), gone.end(), "i0"), gone.end()) << "the newest stays";
  EXPECT_NE(std::find(gone.begin(), gone.end(), "i19"), gone.end()) << "the oldest goes first";
}

TEST_F(SaveTransferTest, ABackupFolderRefusesALinkInItsPlace) {
  TempDir dir;
  std::filesystem::create_directory(dir.path / "elsewhere");
  std::filesystem::create_directory_symlink(dir.path / "elsewhere", dir.path / "backups");
  FolderShelf links(dir.str() + "/backups");
  EXPECT_FALSE(links.Write("20260101-000000-play.save", "x"));
  // The refusal alone is not enough: the folder behind the link must be empty too, or the file was
  // written through it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path / "elsewhere"));
  // This link points at a file that does not exist, so a write that followed it would create the
  // target, which the check below looks for.
  std::filesystem::create_symlink(dir.path / "target", dir.path / "file.save");
  std::string error;
  EXPECT_FALSE(FolderShelf::WriteFile(dir.str() + "/file.save", "x", error));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "target"));
  FolderShelf plain(dir.str() + "/plain");
  ASSERT_TRUE(plain.Write("20260101-000000-play.save", "x"));
  // The mask keeps just the permission bits, and the comparison is exact: the owner may read and
  // write, and nobody else has access. The folder did not exist before, so Write also had to
  // create it.
  EXPECT_EQ(std::filesystem::status(dir.path / "plain" / "20260101-000000-play.save").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
}  // namespace

namespace {
// The game's own backups, made by the save data as it plays.
struct PlayedBackups : ::testing::Test {
  // The shelf is in place before a test builds its DataWorld, and that world is gone before
  // TearDown takes the shelf away, so its backups all land here.
  void SetUp() override { SaveBackups::UseShelf(&shelf); }
  void TearDown() override { SaveBackups::UseShelf(nullptr); }
  std::vector<std::string> Reasons() const {
    std::vector<std::string> reasons;
    for (const auto& [name, text] : shelf.files) {
      SaveBackups::Entry e;
      // A name that does not parse is passed over, so the lists compared in the tests hold
      // recognised backups only.
      if (SaveBackups::ParseName(name, e)) reasons.push_back(e.reason);
    }
    return reasons;
  }
  MemoryBackupShelf shelf;
};

TEST_F(PlayedBackups, TenMinutesOfPlayMakeABackupAndPlayAgainAnother) {
  DataWorld w;
  w.Go("Logo");
  w.save->CreatePlayer("阿明");
  w.Go("Main");
  w.Seconds(590, 0.5f);
  EXPECT_TRUE(shelf.files.empty()) << "not before ten minutes";
  // Brings the total to 610 s, just past the 600 s mark, so exactly one backup is due.
  w.Seconds(20, 0.5f);
  EXPECT_EQ(Reasons(), std::vector<std::string>{"play"});
  w.save->ReplayGame();
  // The backup is looked for only after one more frame, so it need not be written inside
  // ReplayGame itself.
  w.Frame();
  const auto reasons = Reasons();
  EXPECT_EQ(std::count(reasons.begin(), reasons.end(), "replay"), 1) << "play again keeps the save before it";
}

TEST_F(PlayedBackups, AResetKeepsTheSaveItDeletes) {
  DataWorld w;
  // Both the stored save and the reset flag have to be set before Logo is entered, since that is
  // where the save is taken up and the reset carried out.
  w.prefs.values["PlayerData"] = {false, 0, R"({"Name":"阿明","Money":99})"};
  w.isReset = true;
  w.Go("Logo");
  EXPECT_FALSE(w.prefs.GetString("PlayerData").find("阿明") != std::string::npos);
  ASSERT_EQ(Reasons(), std::vector<std::string>{"reset"});
  const auto list = SaveBackups::List();
  ASSERT_EQ(list.size(), 1u);
  // The 99 comes from the save seeded above, so the backup was made before the reset cleared the
  // store.
  EXPECT_EQ(list[0].money, 99);
}

TEST(ExportReminder, DueAfterAnEndingOrThreeDaysWhereTheStorageMayBeCleared) {
  const int64_t now = 1767225600, day = 86400;
  struct Case {
    int kept;
    // Zero stands for no export or visit noted yet. Taken as a time it would lie over 20,000 days
    // back and look long overdue, so Due has to treat it apart.
    int64_t last;
    bool ending;
    bool due;
  } cases[] = {
      {1, now - 9 * day, true, false},   // kept storage: never
      {-1, now - 9 * day, true, false},  // not known yet: not now
      {0, now - 2 * day, false, false},  // within three days
      {0, now - 3 * day, false, true},
      {0, now - 1 * day, true, true},  // an ending since the last one
      {0, 0, false, false},            // the first visit starts the count
  };
  // The limit is inclusive: exactly three days is due, two are not. An ending makes it due sooner,
  // after one day in the table, but only where the storage may be cleared.
  for (const Case& c : cases)
    EXPECT_EQ(ExportReminderControl::Due(c.kept, now, c.last, c.ending), c.due) << c.kept << " " << now - c.last;
}
}  // namespace
