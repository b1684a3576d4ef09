#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace {
constexpr size_t kKeep = 4000;
std::deque<std::string>& Ring() {
  static std::deque<std::string> ring;
  return ring;
}
std::unique_ptr<std::ofstream>& File() {
  static std::unique_ptr<std::ofstream> file;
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
  if (auto& f = File(); f && *f) {
    *f << full << '\n';
    f->flush();
  }
}

std::vector<std::string> Log::Lines() { return {Ring().begin(), Ring().end()}; }

bool Log::Contains(const std::string& text) {
  for (auto& l : Ring())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() { Ring().clear(); }

void Log::SetFile(const std::string& path) {
  File().reset();
  if (!path.empty()) File() = std::make_unique<std::ofstream>(path, std::ios::app);
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
