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

// The save commands run one at a time and on their own: two of them, or one with a game run, is a
// bad command line rather than a guess at which was meant.
TEST(CommandLineTest, SaveCommandsRunOneAtATimeAndOnTheirOwn) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  } cases[] = {
      {{"--export-save", "x.save", "--data-dir", "d"}, true},
      {{"--import-save", "x.save"}, true},
      {{"--list-backups"}, true},
      {{"--restore-backup", "3"}, true},
      {{"--import-save"}, false},
      {{"--export-save", "x.save", "--import-save", "y.save"}, false},
      {{"--list-backups", "--restore-backup", "0"}, false},
      {{"--headless", "--import-save", "x.save"}, false},
      {{"--dump-prefs", "--list-backups"}, false},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("starshop")};
    for (const auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    std::string error;
    auto cl = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
    EXPECT_EQ(cl.has_value(), c.ok) << c.args[0] << " " << error;
  }
  std::vector<const char*> argv{"starshop", "--restore-backup", "2", "--data-dir", "/d"};
  std::string error;
  auto cl = CommandLine::Parse(5, const_cast<char**>(argv.data()), error);
  ASSERT_TRUE(cl);
  EXPECT_EQ(cl->restoreBackup, "2");
  EXPECT_EQ(cl->ResolvedDataDir(), "/d");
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

// The window's renderer: gl unless software is asked for; any other name, or a renderer asked of a
// headless run (which draws in software whatever is asked), is a bad command line.
TEST(CommandLineTest, RendererGlOrSoftwareForTheWindowOnly) {
  struct Case {
    std::vector<std::string> args;
    bool taken, software;
  } cases[] = {
      {{}, true, false},
      {{"--renderer", "gl"}, true, false},
      {{"--renderer", "software"}, true, true},
      {{"--renderer", "vulkan"}, false, false},
      {{"--renderer", "GL"}, false, false},
      {{"--renderer"}, false, false},
      {{"--headless", "--renderer", "software"}, false, false},
  };
  for (Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("starshop")};
    for (std::string& a : c.args) argv.push_back(a.data());
    std::string error;
    auto cl = CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), error);
    std::string said = c.args.empty() ? "(none)" : c.args.back();
    EXPECT_EQ(cl.has_value(), c.taken) << said << ": " << error;
    if (cl) {
      EXPECT_EQ(cl->softwareRenderer, c.software) << said;
    }
  }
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
