// starshop: reads the command line, opens the save and the content, and runs the game in the host
// the command line asks for (a window, or a headless script run).

#include <cstdio>
#include <exception>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/SaveCommands.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "app/StartupChecks.h"
#include "app/StateDump.h"
#include "core/LaunchOptions.h"
#include "core/SaveBackups.h"
#include "platform/BuildSettings.h"
#include "platform/DataFolderLock.h"
#include "platform/DesktopSaveExchange.h"
#include "platform/FolderShelf.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlSaveExchange.h"
#include "platform/sqlite/SqlitePrefStore.h"

namespace {
// Reads the save and writes nothing at all: no folder made, no file created, no mode changed. A
// folder without a save holds no values.
int DumpPrefs(const CommandLine& cl) {
  const std::string file = cl.ResolvedDataDir() + "/prefs.sqlite3";
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    std::fprintf(stderr, "starshop: no save at %s\n", file.c_str());
    return std::printf("{}\n"), 0;
  }
  SqlitePrefStore store(file, {.readOnly = true});
  if (!store.ok()) return std::fprintf(stderr, "starshop: %s\n", store.error().c_str()), 1;
  std::cout << JsonCodec::Dump(StateDump::Prefs(store), 2) << '\n';
  return 0;
}

// The script's steps, or nullopt (with the reason printed) when the file is not a JSON array.
std::optional<Json> ReadScript(const std::string& file) {
  Json steps = Json::array();
  if (file.empty()) return steps;
  std::ifstream in(file);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  if (!in || !JsonCodec::Parse(ss.str(), steps, file, error) || !steps.is_array()) {
    std::fprintf(stderr, "starshop: bad script %s %s\n", file.c_str(), error.c_str());
    return std::nullopt;
  }
  return steps;
}

std::unique_ptr<Host> PickHost(const CommandLine& cl, const Json& steps) {
  if (!cl.headless)
    return std::make_unique<SdlHost>(SdlHost::Options{cl.windowW, cl.windowH, cl.fullscreen, cl.softwareRenderer});
  std::string base = cl.script.empty() ? "." : std::filesystem::path(cl.script).parent_path().string();
  if (base.empty()) base = ".";
  auto script = [steps, base](Runtime& rt, HeadlessHost& host) {
    ScriptRunner runner(rt, host.clock(), host.dt(),
                        [&](const std::string& f, std::string& e) { return host.Screenshot(rt, f, e); });
    runner.SetRenderer([&host] { return &host.Renderer(); });
    runner.Frame();
    std::string error;
    int rc = runner.Run(steps, base, error);
    if (rc) std::fprintf(stderr, "starshop: %s\n", error.c_str());
    return rc;
  };
  return std::make_unique<HeadlessHost>(
      HeadlessHost::Options{cl.dt, cl.clockStart, cl.shotW, cl.shotH, cl.seed, cl.safe}, script);
}

int Run(int argc, char** argv) {
  std::string error;
  auto cl = CommandLine::Parse(argc, argv, error);
  if (!cl) {
    std::fprintf(stderr, "starshop: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (cl->help) return std::printf("%s", CommandLine::Usage()), 0;
  if (cl->version) return std::printf("starshop %s\n", BuildSettings::kVersion), 0;
  if (cl->dumpPrefs) return DumpPrefs(*cl);
  if (!cl->exportSave.empty()) return SaveCommands::ExportSave(cl->ResolvedDataDir(), cl->exportSave);
  if (!cl->importSave.empty()) return SaveCommands::ImportSave(cl->ResolvedDataDir(), cl->importSave);
  if (cl->listBackups) return SaveCommands::ListBackups(cl->ResolvedDataDir());
  if (!cl->restoreBackup.empty()) return SaveCommands::RestoreBackup(cl->ResolvedDataDir(), cl->restoreBackup);
  auto steps = cl->headless ? ReadScript(cl->script) : Json::array();
  if (!steps) return 2;
  std::unique_ptr<Host> host = PickHost(*cl, *steps);
  std::string dataDir = cl->ResolvedDataDir();
  DataFolderLock lock;  // held until the game ends
  auto store = StartupChecks::OpenForPlay(dataDir, lock, error, cl->commitReport);
  if (!store) return host->Fatal(error), 1;
  Log::SetFile(dataDir + "/starshop.log");
  LaunchOptions::Get().isTest = cl->testFunds;
  LaunchOptions::Get().isReset = cl->reset;
  // The folder of the executable, so an installed game finds the content installed beside it.
  std::error_code ec;
  const std::string exeDir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
  const std::string contentDir = cl->ResolvedContentDir(exeDir, BuildSettings::kDefaultContent);
  Log::Info("content: " + contentDir);
  // Backups and exports live beside the save.
  FolderShelf backups(SaveCommands::BackupFolder(dataDir));
  SaveBackups::UseShelf(&backups);
  std::unique_ptr<DesktopSaveExchange> exchange = cl->headless
                                                      ? std::make_unique<DesktopSaveExchange>(dataDir + "/exports")
                                                      : std::make_unique<SdlSaveExchange>(dataDir + "/exports");
  ISaveExchange::Current() = exchange.get();
  ResourceStore res(contentDir);
  GameSetup setup{store.get(), &res, [&store](Runtime& rt) {
                    RegisterScenes(rt);
                    rt.LoadScene(StartupChecks::FirstScene(*store));
                  }};
  const int status = host->Run(setup);
  ISaveExchange::Current() = nullptr;
  SaveBackups::UseShelf(nullptr);
  return status;
}

// Whatever escapes the game still ends it with a line saying why, after the save and the data
// folder's lock have been let go by their owners on the way out.
void ReportEscaped(const char* what) noexcept {
  std::fprintf(stderr, "starshop: stopped by an unexpected error: %s\n", what);
  try {
    Log::Error(std::string("stopped by an unexpected error: ") + what);
  } catch (...) {  // the line on stderr is already out
  }
}
}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pictures take megabytes each and come and go with scenes and story lines. After the first one
  // is freed glibc would raise its mapping threshold and serve the next ones from the heap, where
  // the holes they leave stay with the process; a fixed threshold gives each picture a mapping of
  // its own that goes back to the system when it is freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    ReportEscaped(e.what());
  } catch (...) {
    ReportEscaped("not a standard exception");
  }
  return 1;
}
