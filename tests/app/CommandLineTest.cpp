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
