/*
 * Carries exports and imports between the game and the page's WebTransfer object through small
 * EM_JS bridges. Texts go out as C strings which the page decodes from UTF-8; an incoming text
 * arrives as a heap buffer that is copied and freed here.
 */
#include "platform/web/WebSaveExchange.h"

#include <emscripten.h>

#include <cstdlib>

namespace {
EM_JS(int, web_transfer_offer, (const char* name, const char* text),
      { return WebTransfer.offer(UTF8ToString(name), UTF8ToString(text)); });
EM_JS(int, web_transfer_copy, (const char* text), { return WebTransfer.copy(UTF8ToString(text)); });
EM_JS(int, web_transfer_ask, (), { return WebTransfer.ask(); });
// Tests for null rather than falsiness, so an empty text still goes through webHeapString.
EM_JS(char*, web_transfer_take, (), {
  const text = WebTransfer.take();
  return text == null ? 0 : webHeapString(text);
});
EM_JS(int, web_transfer_kept, (), { return WebTransfer.kept; });
}  // namespace

std::string WebSaveExchange::Offer(const std::string& fileName, const std::string& text, std::string& error) {
  if (web_transfer_offer(fileName.c_str(), text.c_str())) return fileName;
  error = "瀏覽器沒有提供下載";
  return "";
}

bool WebSaveExchange::CopyText(const std::string& text) { return web_transfer_copy(text.c_str()) != 0; }

bool WebSaveExchange::AskForFile() { return web_transfer_ask() != 0; }

std::optional<std::string> WebSaveExchange::TakeIncoming(size_t limit) {
  char* text = web_transfer_take();
  if (!text) return std::nullopt;
  std::string out = text;
  std::free(text);
  // One byte past the limit is kept so that an overlong text still measures as too long: with
  // limit 10, 50 bytes come back as 11.
  if (out.size() > limit + 1) out.resize(limit + 1);
  return out;
}

int WebSaveExchange::StorageKept() { return web_transfer_kept(); }
