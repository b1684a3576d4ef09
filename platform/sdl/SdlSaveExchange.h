#pragma once
// The window's exchange: the desktop's files, with the system clipboard.
#include "platform/DesktopSaveExchange.h"

class SdlSaveExchange : public DesktopSaveExchange {
 public:
  using DesktopSaveExchange::DesktopSaveExchange;
  bool CopyText(const std::string& text) override;
  std::string PasteText() override;
};
