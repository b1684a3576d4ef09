#pragma once
// The desktop's exchange without a window (headless runs): files written to exports/ of the data
// folder (0600, links refused, as the save), a clipboard of its own, and files handed in by path.
// The window's exchange (platform/sdl/SdlSaveExchange.h) uses the system clipboard instead.
#include <deque>
#include <string>

#include "platform/SaveExchange.h"

class DesktopSaveExchange : public ISaveExchange {
 public:
  explicit DesktopSaveExchange(std::string exportFolder) : exportFolder_(std::move(exportFolder)) {}
  std::string Offer(const std::string& fileName, const std::string& text, std::string& error) override;
  bool CopyText(const std::string& text) override;
  std::string PasteText() override { return clipboard_; }
  std::optional<std::string> TakeIncoming(size_t limit) override;
  void FileDropped(const std::string& path) override { dropped_.push_back(path); }

 private:
  std::string exportFolder_;
  std::string clipboard_;
  std::deque<std::string> dropped_;
};
