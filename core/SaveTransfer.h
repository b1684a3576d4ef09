#pragma once
// The whole save as a transfer file (core/TransferFile.h): made for an export or a backup, checked
// and put in place for an import. The settings page, the command line and the backups share it.
#include <map>
#include <string>
#include <vector>

#include "core/TransferFile.h"
#include "platform/Services.h"

namespace SaveTransfer {
struct Made {
  std::string text;
  std::vector<std::string> leftOut;  // the keys not carried: copies set aside, values that do not read
};
// The store's keys and values, without the copies of unreadable values and what start-up would not
// read (each named in leftOut).
Made Make(const IPrefStore& prefs, const IClock& clock);

struct Verdict {
  TransferFile::Check failed = TransferFile::Check::None;
  std::string why;  // which check refused it, for the player
  TransferFile::Header header;
  TransferFile::Values values;
  bool ok() const { return failed == TransferFile::Check::None; }
};
// Every check of an import: the size, the form, the format version, the checksum, and that each
// key this build knows decodes as start-up decodes it (failed is Check::Form for a value).
Verdict Check(const std::string& text);

// Puts checked values in place of the whole store: the current save first becomes a backup (named
// by reason) when a shelf is given, then one transaction replaces every key. False (with why, and the
// store as it was) when the replacement cannot be saved.
bool Replace(IPrefStore& prefs, const IClock& clock, const TransferFile::Values& values, const std::string& reason,
             std::string& why);

// Whether the store holds exactly values (after a Replace whose commit failed: the store has taken
// them and owes them to the disk, as any save while saving fails).
bool Holds(const IPrefStore& prefs, const TransferFile::Values& values);

// Check, then Replace (reason "import"): the whole import. False with why (which check refused
// it, or why it could not be saved); a refused file changes nothing.
bool Import(IPrefStore& prefs, const IClock& clock, const std::string& text, std::string& why);

// "starshop-YYYYMMDD-HHMM.save", local time: the name an export is offered under.
std::string FileName(const IClock& clock);
// Money and chapter of a save's player record (0 when there is none), for lists of saves.
void Summary(const TransferFile::Values& values, int64_t& money, int32_t& chapter);
}  // namespace SaveTransfer
