/*
 * Reads argv in one pass into a CommandLine, then refuses combinations that cannot run together.
 * The first problem ends the parse with its message in error and nullopt returned, so a caller
 * gets a complete value or none. The helpers in the unnamed namespace take a whole string or fail:
 * characters left over after a number are an error, not ignored. The two Resolved functions are
 * for the parsed value, and turn to the environment or the disk only when their option was left
 * empty.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
// w and h are written only on success, so after a failure they keep the defaults they came with.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long a = std::strtol(s.c_str(), &end, 10);
  // The first number must stop exactly at the x: "72a0x1280" stops at the a and fails.
  if (end != s.c_str() + x) return false;
  long b = std::strtol(s.c_str() + x + 1, &end, 10);
  // "x1280" gets past the test above, since no digits leave end on the x, and fails here with a =
  // 0. "720x1280x2" leaves *end at the second x. A number too long for strtol comes back clamped
  // to the largest long, so the upper limit catches it.
  if (*end || a < 64 || b < 64 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}
// Four whole numbers of canvas units, top, right, bottom and left; a notch takes a fraction of the
// 720-unit width at most, so anything past 400 is a mistake.
bool ParseSafeArea(const std::string& s, ScreenSettings::SafeArea& out) {
  int v[4] = {};
  const char* at = s.c_str();
  for (int i = 0; i < 4; ++i) {
    // strtol would skip spaces and take a sign, so " 5" and "-5" have to be stopped before it
    // runs.
    if (*at < '0' || *at > '9') return false;
    char* end = nullptr;
    const long n = std::strtol(at, &end, 10);
    // For "60,0,40,0" the first three numbers must end at a comma and the fourth at the end of the
    // string, so three or five numbers fail.
    if (n > 400 || *end != (i < 3 ? ',' : '\0')) return false;
    v[i] = static_cast<int>(n);
    // Steps over the comma, but not over the terminator after the fourth number.
    at = end + (i < 3 ? 1 : 0);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}
// out is overwritten even when the parse fails, so callers must look at the result first. The
// empty test is needed because strtod leaves end on the terminator for "" too.
bool ParseNumber(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && *end == 0;
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage:\n"
         "  starshop [--data-dir DIR] [--content DIR] [--window WxH] [--fullscreen] [--renderer gl|software]\n"
         "           [--test-funds] [--reset]\n"
         "  starshop --headless [--data-dir DIR] [--content DIR] [--dt SECONDS] [--clock-start UNIX_SECONDS]\n"
         "                      [--seed N] [--report-commits FILE]\n"
         "                      [--script FILE] [--screenshot-size WxH] [--safe-area T,R,B,L] [--test-funds] "
         "[--reset]\n"
         "  starshop --dump-prefs [--data-dir DIR]\n"
         "  starshop --export-save FILE | --import-save FILE | --list-backups | --restore-backup N [--data-dir DIR]\n"
         "  starshop --version | --help\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
  CommandLine c;
  bool rendererGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, even one starting with dashes. i is captured
    // by reference, so the loop moves past the value as well.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless")
      c.headless = true;
    else if (a == "--dump-prefs")
      c.dumpPrefs = true;
    else if (a == "--list-backups")
      c.listBackups = true;
    else if (a == "--fullscreen")
      c.fullscreen = true;
    else if (a == "--test-funds")
      c.testFunds = true;
    else if (a == "--reset")
      c.reset = true;
    else if (a == "--version")
      c.version = true;
    else if (a == "--help" || a == "-h")
      c.help = true;
    else if (a == "--data-dir") {
      if (!value(c.dataDir)) return std::nullopt;
    } else if (a == "--export-save") {
      if (!value(c.exportSave)) return std::nullopt;
    } else if (a == "--import-save") {
      if (!value(c.importSave)) return std::nullopt;
    } else if (a == "--restore-backup") {
      if (!value(c.restoreBackup)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(c.contentDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(c.script)) return std::nullopt;
    } else if (a == "--report-commits") {
      if (!value(c.commitReport)) return std::nullopt;
    } else if (a == "--window") {
      if (!value(v)) return std::nullopt;
      // The comma operator sets error first and then makes nullopt the value returned; the other
      // one-line failures use the same form.
      if (!ParseSize(v, c.windowW, c.windowH)) return error = "bad --window size: " + v, std::nullopt;
    } else if (a == "--renderer") {
      if (!value(v)) return std::nullopt;
      if (v != "gl" && v != "software") return error = "bad --renderer (gl or software): " + v, std::nullopt;
      c.softwareRenderer = v == "software";
      // softwareRenderer is false both for "gl" and for no option at all, so the headless check
      // after the loop needs this flag to tell them apart.
      rendererGiven = true;
    } else if (a == "--screenshot-size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, c.shotW, c.shotH)) return error = "bad --screenshot-size: " + v, std::nullopt;
    } else if (a == "--safe-area") {
      if (!value(v)) return std::nullopt;
      if (!ParseSafeArea(v, c.safe)) return error = "bad --safe-area (T,R,B,L, each 0 to 400): " + v, std::nullopt;
    } else if (a == "--dt") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, c.dt) || c.dt <= 0 || c.dt > 1) return error = "bad --dt: " + v, std::nullopt;
    } else if (a == "--clock-start") {
      if (!value(v)) return std::nullopt;
      // Parsed into a local, so clockStart stays empty unless the value passes. The range test is
      // a negated "inside", which NaN fails too; strtod accepts "nan" as a number.
      double t;
      // Seconds since 1970 from the epoch to well past any save's lifetime: beyond that the clock's
      // arithmetic (and the stamps stored from it) would overflow.
      if (!ParseNumber(v, t) || !(t >= 0 && t <= 1e12))
        return error = "bad --clock-start (0 to 1000000000000): " + v, std::nullopt;
      c.clockStart = t;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      double s;
      // The range is tested before the cast because converting a double outside uint32_t is
      // undefined. The last comparison refuses fractions: 2.5 casts to 2 and differs, while "1e3"
      // passes as 1000.
      if (!ParseNumber(v, s) || s < 0 || s > 4294967295.0 || s != static_cast<uint32_t>(s))
        return error = "bad --seed: " + v, std::nullopt;
      c.seed = static_cast<uint32_t>(s);
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  // Each bool counts as 0 or 1, so --export-save with --list-backups gives 2 and is refused. A
  // command given an empty string as its value counts as not given.
  const int saveCommands = !c.exportSave.empty() + !c.importSave.empty() + !c.restoreBackup.empty() + c.listBackups;
  if (saveCommands > 1) return error = "one save command at a time", std::nullopt;
  if (saveCommands && (c.headless || c.dumpPrefs)) return error = "a save command runs on its own", std::nullopt;
  if (!c.script.empty() && !c.headless) return error = "--script needs --headless", std::nullopt;
  // A headless run draws its screenshots in software whatever is asked: say so rather than ignore it.
  if (rendererGiven && c.headless)
    return error = "--renderer is for the window (headless runs draw in software)", std::nullopt;
  // All four zeros are the same as no option, so "--safe-area 0,0,0,0" is accepted for a window
  // too.
  const bool notch = c.safe.top || c.safe.right || c.safe.bottom || c.safe.left;
  if (notch && !c.headless) return error = "--safe-area needs --headless (a window has no notch)", std::nullopt;
  if (!c.commitReport.empty() && !c.headless) return error = "--report-commits needs --headless", std::nullopt;
  return c;
}

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the path becomes
// "./.local/share/starshop", relative to the working directory. The directory is only named here,
// not created.
std::string CommandLine::ResolvedDataDir() const {
  if (!dataDir.empty()) return dataDir;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/starshop";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/starshop";
}

std::string CommandLine::ResolvedContentDir(const std::string& exeDir, const std::string& buildDefault) const {
  if (!contentDir.empty()) return contentDir;
  if (!exeDir.empty()) {
    // An installed game lives in PREFIX/bin with its content in PREFIX/share, wherever PREFIX is.
    std::error_code ec;
    // With exeDir "/opt/game/bin" this is "/opt/game/bin/../share/starshop/content", which
    // lexically_normal shortens to "/opt/game/share/starshop/content" without touching the disk.
    const std::filesystem::path installed = std::filesystem::path(exeDir) / ".." / "share" / "starshop" / "content";
    // The overload taking ec reports a missing or unreadable path as false instead of throwing, so
    // the build default is used.
    if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal().string();
  }
  return buildDefault;
}
