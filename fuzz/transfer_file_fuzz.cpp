// A transfer file as a chat, a mail or a hand edit may bring it. Reading it never crashes and never
// allocates beyond the import's limits; a file that passes every check carries values that write
// back out and read again the same, and importing it leaves the store holding exactly them (with
// the save it replaced kept as a backup); a file that fails a check says which and changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "core/TransferFile.h"
#include "fuzz/FuzzWorld.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryBackupShelf.h"
#include "platform/headless/MemoryPrefStore.h"

namespace {
bool Same(const TransferFile::Values& a, const TransferFile::Values& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
    if (ia->first != ib->first || ia->second.isInt != ib->second.isInt || ia->second.i != ib->second.i ||
        ia->second.s != ib->second.s)
      return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetQuiet(true);
  const std::string text(reinterpret_cast<const char*>(data), size);
  ManualClock clock;
  MemoryBackupShelf shelf;
  SaveBackups::UseShelf(&shelf);
  MemoryPrefStore store;
  store.values = {{"PlayerData", {false, 0, R"({"Name":"阿明","Money":5})"}}, {"BGM_Stuats", {true, 1, ""}}};
  const auto before = store.values;

  const SaveTransfer::Verdict verdict = SaveTransfer::Check(text);
  std::string why;
  const bool imported = SaveTransfer::Import(store, clock, text, why);
  Require(imported == verdict.ok(), "the import and its check disagree");
  if (!verdict.ok()) {
    Require(!verdict.why.empty(), "a refusal that names no check");
    Require(Same(store.values, before) && shelf.files.empty(), "a refused file changed the save");
  } else {
    Require(Same(store.values, verdict.values), "the store does not hold what the file carried");
    Require(shelf.files.size() == 1, "no backup of the replaced save");
    const auto again = SaveTransfer::Check(TransferFile::Write(verdict.values, verdict.header));
    Require(again.ok() && Same(again.values, verdict.values), "the values do not travel a second time");
  }
  SaveBackups::UseShelf(nullptr);
  return 0;
}
