#pragma once
// Opens http/https pages through the backend's launcher (the desktop's handler, never a shell).
#include <functional>

#include "platform/Services.h"

class UrlOpener : public IUrlOpener {
 public:
  bool Open(const std::string& url) override;
  static bool IsAllowed(const std::string& url);
  bool dryRun = false;  // headless: check and log only
  // The backend's way of showing a page; set by the host. Without one a link cannot open.
  std::function<bool(const std::string& url)> launch;
};
