#pragma once
// The save file and the journals beside it as they lay before SQLite opened them. Opening may fold
// a journal into the file (a write-ahead journal from another database among them), so a save
// found damaged is set aside from these bytes, never from what the opening made of it; and a start
// that fails takes away the files it created, leaving the folder as it was.
#include <array>
#include <string>

class SaveFilesAsFound {
 public:
  // The files SQLite reads or makes beside a save: the file itself, then its journals.
  static constexpr std::array<const char*, 4> kSuffixes{"", "-wal", "-shm", "-journal"};

  // Reads the file, its -wal and its -journal whole (the -shm holds nothing of the save); false
  // and why when one of them cannot be read.
  bool Take(const std::string& file, std::string& error);
  // The first of the save's files that is a symbolic link ("" when none): the game never writes
  // through a link someone put in place of its own files.
  static std::string Link(const std::string& file);
  // Writes the bytes taken to copy, copy + "-wal" and copy + "-journal" (those that existed).
  bool WriteCopy(const std::string& copy, std::string& error) const;
  // Removes those of the save's files that did not exist when Take ran.
  void RemoveCreated(const std::string& file) const;
  // The bytes are let go once the save is known to be sound.
  void Forget();
  bool taken() const { return taken_; }
  bool fileWasEmpty() const { return !existed_[0] || bytes_[0].empty(); }

 private:
  bool taken_ = false;
  std::array<bool, kSuffixes.size()> existed_{};
  std::array<std::string, kSuffixes.size()> bytes_;
};
