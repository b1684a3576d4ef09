#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace fs = std::filesystem;

// Where the game looks for its content: the flag wins, an installed tree beside the executable
// comes next, the build tree's copy last.
TEST(CommandLineTest, ContentDirPrefersFlagThenInstalledTreeThenBuildTree) {
  const fs::path root = fs::path(testing::TempDir()) / "starshop_content_dir";
  fs::remove_all(root);
  fs::create_directories(root / "installed" / "bin");
  fs::create_directories(root / "installed" / "share" / "starshop" / "content");
  fs::create_directories(root / "build");
  const std::string installedBin = (root / "installed" / "bin").string() + "/";
  const std::string installedContent = (root / "installed" / "share" / "starshop" / "content").string();
  const std::string buildBin = (root / "build").string() + "/";
  struct Case {
    std::string flag, exeDir, expected;
  } cases[] = {
      {"/given", installedBin, "/given"},
      {"", installedBin, installedContent},
      {"", buildBin, "/staged"},
      {"", "", "/staged"},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    cl.contentDir = c.flag;
    EXPECT_EQ(cl.ResolvedContentDir(c.exeDir, "/staged"), c.expected) << "flag '" << c.flag << "' exe " << c.exeDir;
  }
  fs::remove_all(root);
}

// --safe-area T,R,B,L: four whole canvas units, each 0 to 400, for a headless run only.
TEST(CommandLineTest, SafeAreaTakesFourInsetsForAHeadlessRun) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    ScreenSettings::SafeArea safe;
  } cases[] = {
      {{"--headless", "--safe-area", "87,0,63,0"}, true, {87, 0, 63, 0}},
      {{"--headless", "--safe-area", "0,0,0,0"}, true, {}},
      {{"--headless", "--safe-area", "400,400,400,400"}, true, {400, 400, 400, 400}},
      {{"--headless", "--safe-area", "401,0,0,0"}, false, {}},
      {{"--headless", "--safe-area", "87,0,63"}, false, {}},
      {{"--headless", "--safe-area", "87,0,63,0,"}, false, {}},
      {{"--headless", "--safe-area", "-1,0,0,0"}, false, {}},
      {{"--headless", "--safe-area", "87, 0,63,0"}, false, {}},
      {{"--headless", "--safe-area", "8x,0,0,0"}, false, {}},
      {{"--headless", "--safe-area", ""}, false, {}},
      {{"--headless", "--safe-area"}, false, {}},
      {{"--safe-area", "87,0,63,0"}, false, {}},  // a window has no notch to emulate
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("starshop")};
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    std::string error;
    const auto cl = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
    const std::string what = c.args.size() > 2 ? c.args[2] : c.args.back();
    ASSERT_EQ(cl.has_value(), c.ok) << what << ": " << error;
    if (!cl) continue;
    EXPECT_EQ(cl->safe.top, c.safe.top) << what;
    EXPECT_EQ(cl->safe.right, c.safe.right) << what;
    EXPECT_EQ(cl->safe.bottom, c.safe.bottom) << what;
    EXPECT_EQ(cl->safe.left, c.safe.left) << what;
  }
}

// The wall clock a headless run starts from: whole seconds since 1970 up to 10^12; anything else
// is a bad command line, never a clock that wraps.
TEST(CommandLineTest, ClockStartInRangeOnly) {
  struct Case {
    const char* value;
    bool taken;
  } cases[] = {{"0", true},   {"1767225600", true},           {"1000000000000", true}, {"1000000000001", false},
               {"-5", false}, {"9223372036854775807", false}, {"nan", false},          {"inf", false},
               {"12x", false}};
  for (const Case& c : cases) {
    std::string value = c.value, error;
    char game[] = "starshop", headless[] = "--headless", flag[] = "--clock-start";
    char* argv[] = {game, headless, flag, value.data()};
    auto cl = CommandLine::Parse(4, argv, error);
    EXPECT_EQ(cl.has_value(), c.taken) << c.value << ": " << error;
    if (cl) {
      EXPECT_EQ(cl->clockStart, std::stod(c.value));
    }
  }
}
