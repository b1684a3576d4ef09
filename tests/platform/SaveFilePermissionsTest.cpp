/*
 * Checks on real files that the save store and the log keep their files readable by their owner
 * alone, and that neither loses what it must keep. Each test works in its own TempDir and reads
 * modes straight from the file system, not from the classes under test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "tests/support/TempDir.h"

namespace {
// Permission bits of the path itself: lstat does not follow a symlink. A file that cannot be
// examined gives 0, which matches no mode expected here.
mode_t ModeOf(const std::string& file) {
  struct stat st {};
  return lstat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}
}  // namespace

// A symlink where the save file belongs is refused: neither its target's mode nor its contents
// are touched.
TEST(SaveFile, ASymlinkAtTheSavePathIsNotFollowed) {
  TempDir dir;
  const std::string target = dir.Write("elsewhere.txt", "the player's own file");
  // Differs from the 0600 a save file gets, so a mode change made through the link would show.
  chmod(target.c_str(), 0644);
  const std::string file = dir.str() + "/prefs.sqlite3";
  std::filesystem::create_symlink(target, file);
  SqlitePrefStore s(file);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.error().find(file), std::string::npos) << s.error();
  EXPECT_EQ(ModeOf(target), 0644u);
}

TEST(SaveFile, AnExistingSaveIsMadePrivate) {
  TempDir dir;
  const std::string file = dir.str() + "/prefs.sqlite3";
  { SqlitePrefStore first(file); }
  // Widened after the first store has closed, so only the second opening can bring back 0600.
  chmod(file.c_str(), 0644);
  SqlitePrefStore s(file);
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(ModeOf(file), 0600u);
}

TEST(SaveFile, ValuesComeBackWholePastAZeroByte) {
  TempDir dir;
  SqlitePrefStore s(dir.str() + "/prefs.sqlite3");
  ASSERT_TRUE(s.ok()) << s.error();
  // The explicit length keeps all 15 bytes; without it the string would end at the zero, after 10.
  // The last byte, 0xff, is not valid UTF-8.
  const std::string raw("{\"Name\":\"a\0b\"}\xff", 15);
  ASSERT_TRUE(s.SetString("PlayerData.corrupt.1", raw));
  EXPECT_EQ(s.GetString("PlayerData.corrupt.1"), raw);
  EXPECT_EQ(s.All().at("PlayerData.corrupt.1").s, raw);
}

TEST(DevelopmentLog, FileIsPrivateAndRotatesKeepingOneOldCopy) {
  TempDir dir;
  const std::string file = dir.str() + "/starshop.log";
  Log::SetQuiet(true);
  Log::SetFile(file);
  Log::Info("first line");
  EXPECT_EQ(ModeOf(file), 0600u);
  const std::string line(1000, 'x');
  // Enough for two and a half rotations: only the newest file and one old copy remain.
  for (size_t written = 0; written < Log::kRotateBytes * 5 / 2; written += line.size() + 1) Log::Info(line);
  Log::Info("last line");
  Log::SetFile("");
  namespace fs = std::filesystem;
  EXPECT_LE(fs::file_size(file), Log::kRotateBytes);
  EXPECT_LE(fs::file_size(file + ".1"), Log::kRotateBytes);
  // The old copy is nearly full, less than two lines short, so rotation waits until the limit is
  // close.
  EXPECT_GT(fs::file_size(file + ".1"), Log::kRotateBytes - 2 * line.size());
  EXPECT_FALSE(fs::exists(file + ".2"));
  EXPECT_EQ(ModeOf(file + ".1"), 0600u);
  std::ifstream in(file);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("last line"), std::string::npos);
  EXPECT_EQ(all.find("first line"), std::string::npos);
}
