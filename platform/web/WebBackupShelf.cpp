/*
 * Lists, reads, writes and removes backups through JavaScript functions of the page's store
 * object, with strings crossing as zero-terminated UTF-8. Text that comes back is a heap block,
 * which TakeBackupText copies and frees, so a pointer goes through it only once. Writing and
 * removing return a code, 0 for success.
 */
#include "platform/web/WebBackupShelf.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Log.h"

namespace {
// Strings handed back are in the game's heap; the caller frees them. A backup is a transfer file:
// plain ASCII text, so it crosses as a string.
EM_JS(char*, web_backup_names, (), { return webHeapString(Module.starshopStore.backupNames()); });
EM_JS(char*, web_backup_read, (const char* name), {
  const text = Module.starshopStore.backupRead(UTF8ToString(name));
  return text == null ? 0 : webHeapString(text);
});
EM_JS(int, web_backup_write, (const char* name, const char* text),
      { return Module.starshopStore.backupWrite(UTF8ToString(name), UTF8ToString(text)); });
EM_JS(int, web_backup_remove, (const char* name), { return Module.starshopStore.backupRemove(UTF8ToString(name)); });
EM_JS(char*, web_backup_error, (), { return webHeapString(Module.starshopStore.lastError); });

std::string TakeBackupText(char* s) {
  std::string out = s ? s : "";
  std::free(s);
  return out;
}
}  // namespace

std::vector<std::string> WebBackupShelf::Names() const {
  const std::string joined = TakeBackupText(web_backup_names());
  std::vector<std::string> names;
  // Empty pieces are dropped: "a\n\nb" gives a and b, and an empty string gives no names. After a
  // last name without a newline, at passes the length and the loop ends.
  for (size_t at = 0; at < joined.size();) {
    size_t end = joined.find('\n', at);
    if (end == std::string::npos) end = joined.size();
    if (end > at) names.push_back(joined.substr(at, end - at));
    at = end + 1;
  }
  return names;
}

std::optional<std::string> WebBackupShelf::Read(const std::string& name) const {
  char* text = web_backup_read(name.c_str());
  // Tested before TakeBackupText, which turns null into "" and would make a null result look like
  // an empty backup.
  if (!text) return std::nullopt;
  return TakeBackupText(text);
}

bool WebBackupShelf::Write(const std::string& name, const std::string& bytes) {
  const int rc = web_backup_write(name.c_str(), bytes.c_str());
  if (rc == 0) return true;
  // Code 2 has its own message; for other failures the store's lastError is fetched.
  Log::Error("無法寫入備份 " + name + "：" +
             (rc == 2 ? std::string("瀏覽器的存檔空間已滿") : TakeBackupText(web_backup_error())));
  return false;
}

bool WebBackupShelf::Remove(const std::string& name) { return web_backup_remove(name.c_str()) == 0; }
