#include <gtest/gtest.h>

#include <filesystem>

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
