#pragma once
// How a transfer file of the save leaves the game and comes back in, on this host: the desktop
// writes a file in the data folder's exports/ and takes files dropped on its window; the browser
// offers a download and takes a picked file. Both copy to and paste from the clipboard.
#include <cstddef>
#include <optional>
#include <string>

class ISaveExchange {
 public:
  virtual ~ISaveExchange() = default;
  // Hands the file to the player; where it went (a file's path, a download's name), or "" with error.
  virtual std::string Offer(const std::string& fileName, const std::string& text, std::string& error) = 0;
  virtual bool CopyText(const std::string& text) = 0;
  // The clipboard's text; "" when it holds none or cannot be read here.
  virtual std::string PasteText() = 0;
  // A file the player brought in since the last call, at most limit + 1 bytes of it (so a larger
  // one is seen as larger without being read whole); nullopt when none came.
  virtual std::optional<std::string> TakeIncoming(size_t limit) = 0;
  // The window host's: a file was dropped on the window.
  virtual void FileDropped(const std::string& path) {}
  // Opens the host's own way to bring a file in (the browser's picker and paste box), whose file
  // then comes through TakeIncoming; false when there is none (the clipboard is read instead).
  virtual bool AskForFile() { return false; }
  // Whether the host keeps the save's storage: 1 kept (the desktop's disk, a browser's persistent
  // storage), 0 the browser may clear it (after days without a visit), -1 not known yet.
  virtual int StorageKept() { return 1; }

  // The exchange of this run (set once by the program's start; null: none).
  static ISaveExchange*& Current() {
    static ISaveExchange* current = nullptr;
    return current;
  }
};
