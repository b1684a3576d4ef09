/*
 * Copies each line to a ring in memory, to stderr unless quiet, and to a file once SetFile has
 * opened one. The ring and the file state are built on first use, so a static constructor
 * elsewhere can already log. Lines written before SetFile reach the ring but not the file.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {
constexpr size_t kKeep = 4000;
std::deque<std::string>& Ring() {
  static std::deque<std::string> ring;
  return ring;
}

// The log file: owner-only, and once it passes the size limit it moves to "<path>.1" (replacing
// the older copy) and a new file starts, so a long-running game never fills the disk.
struct LogFile {
  std::string path;
  int fd = -1;
  size_t size = 0;

  void Open() {
    fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat st {};
    size = fd >= 0 && fstat(fd, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
    // The mode given to open applies only to a file it creates, so an existing one is narrowed
    // here.
    if (fd >= 0) fchmod(fd, 0600);
  }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  void Append(const std::string& line) {
    if (fd < 0) return;
    // With 1048570 bytes on file, a 10-byte line would make 1048580, past 1048576, so the file
    // rotates first. An empty file takes even an oversized line.
    if (size > 0 && size + line.size() > Log::kRotateBytes) {
      Close();
      std::rename(path.c_str(), (path + ".1").c_str());
      Open();
      if (fd < 0) return;
    }
    if (write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) size += line.size();
  }
};
LogFile& File() {
  static LogFile file;
  return file;
}
bool g_quiet = false;
}  // namespace

void Log::Write(Level level, const std::string& line) {
  const char* tag = level == Level::Error ? "[error] " : level == Level::Warning ? "[warn] " : "";
  std::string full = tag + line;
  auto& ring = Ring();
  ring.push_back(full);
  if (ring.size() > kKeep) ring.pop_front();
  if (!g_quiet) std::fprintf(stderr, "%s\n", full.c_str());
  File().Append(full + '\n');
}

std::vector<std::string> Log::Lines() { return {Ring().begin(), Ring().end()}; }

// The tag is searched too, so "[error] " finds error lines.
bool Log::Contains(const std::string& text) {
  for (auto& l : Ring())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() { Ring().clear(); }

void Log::SetFile(const std::string& path) {
  LogFile& f = File();
  f.Close();
  f.path = path;
  if (!path.empty()) f.Open();
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
