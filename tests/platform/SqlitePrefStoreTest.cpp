#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/Log.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "tests/support/TempDir.h"

TEST(SqlitePrefStore, KeepsBothKindsAcrossReopen) {
  TempDir dir;
  std::string file = dir.str() + "/prefs.sqlite3";
  {
    SqlitePrefStore s(file);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_TRUE(s.SetInt("BGM_Stuats", 1));
    EXPECT_TRUE(s.SetString("PlayerData", R"({"Name":"小明'; DROP TABLE prefs;--"})"));
    EXPECT_TRUE(s.SetString("PlayerData", R"({"Name":"阿明"})"));  // upsert
  }
  SqlitePrefStore s(file);
  EXPECT_EQ(s.GetInt("BGM_Stuats"), 1);
  EXPECT_EQ(s.GetString("PlayerData"), R"({"Name":"阿明"})");
  // A key of the other kind reads as the fallback, as a missing one does.
  EXPECT_EQ(s.GetString("BGM_Stuats", "fb"), "fb");
  EXPECT_EQ(s.GetInt("PlayerData", -5), -5);
  EXPECT_EQ(s.All().size(), 2u);
  EXPECT_TRUE(s.DeleteAll());
  EXPECT_FALSE(s.HasKey("PlayerData"));
}

TEST(SqlitePrefStore, FileIsPrivateAndJournaledAhead) {
  TempDir dir;
  std::string file = dir.str() + "/prefs.sqlite3";
  SqlitePrefStore s(file);
  ASSERT_TRUE(s.ok());
  s.SetInt("k", 1);
  ASSERT_TRUE(s.Flush());
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_TRUE(std::filesystem::exists(file + "-wal"));
}

TEST(SqlitePrefStore, UnopenableFileIsReportedNotIgnored) {
  TempDir dir;
  SqlitePrefStore s(dir.str() + "/missing/dir/prefs.sqlite3");
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.error().find("cannot open the save file"), std::string::npos);
  Log::SetQuiet(true);
  EXPECT_FALSE(s.SetInt("k", 1));
}

namespace {
void ExecOn(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}
}  // namespace

// A batch reaches the file whole or not at all: the event page's jump changes several records that
// must agree with each other after a restart.
TEST(SqlitePrefStore, BatchIsAllOrNothing) {
  TempDir dir;
  std::string file = dir.str() + "/prefs.sqlite3";
  const IPrefStore::Writes good = {{"PlayerData", {false, 0, "{\"Chapter\":3}"}},
                                   {"LocalGameCharacterData_1", {false, 0, "{\"Socre\":2}"}},
                                   {"IsEvent", {true, 1, ""}},
                                   {"IsEvent", {true, 2, ""}}};
  const IPrefStore::Writes refused = {{"PlayerData", {false, 0, "{\"Chapter\":9}"}}, {"Refused", {true, 1, ""}}};
  {
    SqlitePrefStore s(file);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_TRUE(s.WriteBatch(good));
  }
  // A key the file refuses halfway through the batch: the keys before it must not stay written.
  ExecOn(file,
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Refused' BEGIN SELECT RAISE(ABORT, 'refused'); "
         "END");
  {
    Log::SetQuiet(true);
    SqlitePrefStore s(file);
    ASSERT_TRUE(s.ok()) << s.error();
    s.WriteBatch(refused);
  }
  SqlitePrefStore s(file);
  EXPECT_EQ(s.GetString("PlayerData"), "{\"Chapter\":3}");
  EXPECT_EQ(s.GetString("LocalGameCharacterData_1"), "{\"Socre\":2}");
  EXPECT_EQ(s.GetInt("IsEvent"), 2);
  EXPECT_FALSE(s.HasKey("Refused"));
}
