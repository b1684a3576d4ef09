/*
 * Stores small files under checked names in one folder. Read, Write and Remove pass each name
 * through PlainName before joining it to the folder path, and Write also makes the folder first.
 * The static ReadFile and WriteFile take whole paths, skip the name check and refuse a link as the
 * last path component.
 */
#include "platform/FolderShelf.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace {
constexpr size_t kShelfFileLimit = size_t{4} * 1024 * 1024;

// Without slashes or a leading dot a name can't leave the folder: "a.save" passes, "../a" doesn't.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
           c == '_';
  });
}

// Reads errno, so call it before any other system call can change it.
std::string Why(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}
}  // namespace

bool FolderShelf::MakeFolder(std::string& error) const {
  struct stat st {};
  // lstat doesn't follow links, so a link to a folder is refused too.
  if (lstat(folder_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    error = folder_ + " is not a folder (a link or a file is in its place)";
    return false;
  }
  // EEXIST counts as success, since the folder may have appeared after the lstat. Only the last
  // level is created.
  if (mkdir(folder_.c_str(), 0700) == 0 || errno == EEXIST) return true;
  error = Why("cannot create", folder_);
  return false;
}

// The bytes go to a temporary file beside the target, then rename swaps it in, so a failed write
// leaves the old file whole.
bool FolderShelf::WriteFile(const std::string& path, const std::string& bytes, std::string& error, bool durable) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    error = path + " is not a plain file (a link is refused)";
    return false;
  }
  const std::string temp = path + ".tmp";
  // O_EXCL below would fail on a leftover from an interrupted run.
  unlink(temp.c_str());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return error = Why("cannot write", temp), false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // fsync comes before the rename, so a durable file's name never points at data not yet flushed.
  const bool written = done == bytes.size() && fchmod(fd, 0600) == 0 && (!durable || fsync(fd) == 0);
  if (!written) error = Why("cannot write", temp);
  close(fd);
  if (written && rename(temp.c_str(), path.c_str()) == 0) return true;
  if (written) error = Why("cannot rename into", path);
  unlink(temp.c_str());
  return false;
}

// Returns at most limit + 1 bytes, so a caller can tell a longer file: with limit 10, a 50-byte
// file gives 11. Pass error in empty.
std::optional<std::string> FolderShelf::ReadFile(const std::string& path, size_t limit, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return error = Why("cannot read", path), std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    error = path + " is not a plain file";
    return std::nullopt;
  }
  std::string out;
  char buf[65536];
  while (out.size() <= limit) {
    const ssize_t n = read(fd, buf, std::min(sizeof buf, limit + 1 - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = Why("cannot read", path);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  if (!error.empty()) return std::nullopt;
  return out;
}

std::vector<std::string> FolderShelf::Names() const {
  std::vector<std::string> names;
  DIR* dir = opendir(folder_.c_str());
  if (!dir) return names;
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    struct stat st {};
    // Needs at least one character before the suffix. A folder that can't be opened gives an empty
    // list.
    const bool save = name.size() > 5 && name.compare(name.size() - 5, 5, ".save") == 0;
    if (save && PlainName(name) && lstat((folder_ + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
      names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> FolderShelf::Read(const std::string& name) const {
  if (!PlainName(name)) return std::nullopt;
  std::string error;
  auto bytes = ReadFile(folder_ + "/" + name, kShelfFileLimit, error);
  if (!bytes) Log::Error("無法讀取備份：" + error);
  return bytes;
}

bool FolderShelf::Write(const std::string& name, const std::string& bytes) {
  std::string error;
  if (PlainName(name) && MakeFolder(error) && WriteFile(folder_ + "/" + name, bytes, error, durable_)) return true;
  Log::Error("無法寫入備份 " + name + "：" + error);
  return false;
}

bool FolderShelf::Remove(const std::string& name) {
  return PlainName(name) && unlink((folder_ + "/" + name).c_str()) == 0;
}
