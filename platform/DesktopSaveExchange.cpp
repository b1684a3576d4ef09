/*
 * Hands exported text to a FolderShelf, keeps copied text in a member string, and reads queued
 * file paths oldest first until one succeeds.
 */
#include "platform/DesktopSaveExchange.h"

#include "platform/FolderShelf.h"
#include "platform/Log.h"

std::string DesktopSaveExchange::Offer(const std::string& fileName, const std::string& text, std::string& error) {
  FolderShelf folder(exportFolder_, true);
  if (!folder.Write(fileName, text)) {
    error = "無法寫入 " + exportFolder_;
    return "";
  }
  return exportFolder_ + "/" + fileName;
}

bool DesktopSaveExchange::CopyText(const std::string& text) {
  clipboard_ = text;
  return true;
}

std::optional<std::string> DesktopSaveExchange::TakeIncoming(size_t limit) {
  while (!dropped_.empty()) {
    const std::string path = dropped_.front();
    dropped_.pop_front();
    // Fresh for each file: ReadFile counts text already in error as a failed read.
    std::string error;
    if (auto text = FolderShelf::ReadFile(path, limit, error)) return text;
    Log::Error("拖進來的檔案無法讀取：" + error);
  }
  return std::nullopt;
}
