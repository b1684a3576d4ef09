#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Log.h"
#include "platform/SqlitePrefStore.h"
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
