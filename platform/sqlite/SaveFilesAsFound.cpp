/*
 * Holds a save's files in memory so they can be written out elsewhere later. Take records flags
 * and bytes by kSuffixes index; WriteCopy and RemoveCreated act on that record, so Take comes
 * first.
 */
#include "platform/sqlite/SaveFilesAsFound.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// A missing file is a success with exists false and out empty; any other failure to open, a
// symbolic link included, returns false with exists true.
bool ReadWhole(const std::string& path, bool& exists, std::string& out) {
  out.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  exists = fd >= 0 || errno != ENOENT;
  if (fd < 0) return !exists;
  char buf[1 << 16];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fd);
  return n == 0;
}

// O_EXCL makes a file already at the path a failure, so nothing is overwritten.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const bool ok = done == bytes.size() && fsync(fd) == 0;
  close(fd);
  if (!ok) unlink(path.c_str());
  return ok;
}

bool Kept(size_t i) { return std::strcmp(SaveFilesAsFound::kSuffixes[i], "-shm") != 0; }
}  // namespace

bool SaveFilesAsFound::Take(const std::string& file, std::string& error) {
  taken_ = true;
  for (size_t i = 0; i < kSuffixes.size(); ++i) {
    const std::string path = file + kSuffixes[i];
    if (!Kept(i)) {
      struct stat st {};
      existed_[i] = lstat(path.c_str(), &st) == 0;
      continue;
    }
    if (!ReadWhole(path, existed_[i], bytes_[i])) {
      error = "cannot read " + path + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

std::string SaveFilesAsFound::Link(const std::string& file) {
  for (const char* suffix : kSuffixes) {
    struct stat st {};
    std::string path = file + suffix;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return path;
  }
  return "";
}

bool SaveFilesAsFound::WriteCopy(const std::string& copy, std::string& error) const {
  for (size_t i = 0; i < kSuffixes.size(); ++i) {
    if (!Kept(i) || !existed_[i]) continue;
    const std::string path = copy + kSuffixes[i];
    if (!WriteWhole(path, bytes_[i])) {
      error = "cannot write " + path + ": " + std::strerror(errno);
      // Only copies before i are removed here: WriteWhole unlinks its own partial file.
      for (size_t j = 0; j < i; ++j)
        if (Kept(j) && existed_[j]) unlink((copy + kSuffixes[j]).c_str());
      return false;
    }
  }
  return true;
}

void SaveFilesAsFound::RemoveCreated(const std::string& file) const {
  // Without a Take every flag is still false, and the loop would unlink the save itself.
  if (!taken_) return;
  for (size_t i = 0; i < kSuffixes.size(); ++i)
    if (!existed_[i]) unlink((file + kSuffixes[i]).c_str());
}

void SaveFilesAsFound::Forget() {
  // Swapping gives the memory back, which clear() need not do. The flags stay for RemoveCreated,
  // but WriteCopy must run before this.
  for (auto& b : bytes_) std::string().swap(b);
}
