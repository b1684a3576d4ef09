#pragma once
// The command line of the game (see docs/scripting.md): windowed, headless script runs and the store dump.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ScreenSettings.h"

struct CommandLine {
  bool headless = false, dumpPrefs = false, fullscreen = false, testFunds = false, reset = false;
  bool version = false, help = false;
  bool softwareRenderer = false;  // --renderer software (the window); gl is the default
  std::string dataDir, contentDir, script;
  // The save transfer commands (app/SaveCommands.h); at most one, with --data-dir only.
  std::string exportSave, importSave, restoreBackup;
  bool listBackups = false;
  std::string commitReport;  // headless: where the store reports each commit (kill tests)
  int windowW = 0, windowH = 0;
  int shotW = 720, shotH = 1280;
  ScreenSettings::SafeArea safe;  // headless: --safe-area T,R,B,L in canvas units
  double dt = 1.0 / 60.0;
  std::optional<double> clockStart;
  std::optional<uint32_t> seed;  // headless: repeatable random numbers
  // Parses argv; on a bad command line returns nullopt and sets error.
  static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
  // The data directory: --data-dir, else $XDG_DATA_HOME/starshop, else ~/.local/share/starshop.
  std::string ResolvedDataDir() const;
  // The content tree: --content, else an installed tree beside the executable
  // (exeDir/../share/starshop/content), else the build tree's staged copy (buildDefault).
  std::string ResolvedContentDir(const std::string& exeDir, const std::string& buildDefault) const;
};
