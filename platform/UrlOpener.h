#pragma once
// Opens http/https pages with the desktop's handler, without a shell.
#include "platform/Services.h"

class UrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& url) override;
  static bool IsAllowed(const std::string& url);
  bool dryRun = false;  // headless: check and log only
};
