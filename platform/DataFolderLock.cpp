#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

bool DataFolderLock::Acquire(const std::string& dataDir, std::string& error) {
  const std::string path = dataDir + "/" + kFileName;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // On a folder that has become read-only the lock file from an earlier run still takes a lock
  // (the game then plays on, telling the player it cannot save).
  if (fd < 0 && (errno == EROFS || errno == EACCES)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    error = "cannot create the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    close(fd);
    error = why == EWOULDBLOCK ? "星仔雜貨店已經在執行，同一個存檔資料夾一次只能開一個遊戲。\n"
                                 "Another copy of starshop is already using " +
                                     dataDir + "; close it first."
                               : "cannot lock " + path + ": " + std::strerror(why);
    return false;
  }
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  return true;
}
