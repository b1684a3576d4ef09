#pragma once
// Keeps a second copy of the game off a data folder: two copies saving over each other would send
// the money backwards. The lock is an exclusive flock on a file in the folder, so the system
// releases it when the process ends, however it ends.
#include <string>

class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Takes the lock of dataDir (which must exist). False with a message for the player when
  // another process holds it or the lock file cannot be made.
  bool Acquire(const std::string& dataDir, std::string& error);
  bool held() const { return fd_ >= 0; }

  static constexpr const char* kFileName = "starshop.lock";

 private:
  int fd_ = -1;
};
