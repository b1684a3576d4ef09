/*
 * Checks a link, logs it and hands it to the host's launcher; a dry run stops after the check and
 * the log.
 */
#include "platform/UrlOpener.h"

#include "platform/Log.h"

bool UrlOpener::IsAllowed(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("http://") || starts("https://"))) return false;
  // Read as unsigned, UTF-8 bytes from 0x80 up pass instead of comparing as negative.
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Error("refused to open a link that is not http or https: " + url);
    return false;
  }
  Log::Info("open link " + url);
  if (dryRun) return true;
  if (!launch) {
    Log::Error("no way to open links here: " + url);
    return false;
  }
  return launch(url);
}
