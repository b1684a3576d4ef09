#pragma once
// The browser's exchange (platform/web/page/transfer.js): an export is offered as a download and
// copied to the clipboard; an import comes from the page's own box, where the player picks a file
// or pastes the text (a page cannot read the clipboard at once, only what is pasted into it).
#include "platform/SaveExchange.h"

class WebSaveExchange : public ISaveExchange {
 public:
  std::string Offer(const std::string& fileName, const std::string& text, std::string& error) override;
  bool CopyText(const std::string& text) override;
  std::string PasteText() override { return ""; }
  std::optional<std::string> TakeIncoming(size_t limit) override;
  bool AskForFile() override;
  int StorageKept() override;
};
