#pragma once
// The preference store of the browser build: a real SQLite database (the official SQLite
// WebAssembly build, run by the page) kept in the browser's local storage, with the desktop's table,
// keys and values. Local storage writes synchronously, so every write here is committed before the
// call returns, on the game's one thread. A commit that fails (storage full, storage taken away)
// is kept owed and retried with the next write or Flush(); until one succeeds SaveProblem() says
// why, as on the desktop.
#include <map>
#include <optional>
#include <string>

#include "platform/OwedWrites.h"
#include "platform/Services.h"

class WebPrefStore : public IPrefStore {
 public:
  enum class State {
    Ok,        // open, values read
    Damaged,   // the stored database does not read as one
    Unusable,  // the browser gives no storage (refused, or not there at all)
  };
  // Opens the page's database and reads every value.
  WebPrefStore();
  State state() const { return state_; }
  const std::string& error() const { return error_; }
  // Keeps the stored pages of a damaged database under another name; what the copy is called for
  // the player, or "" when it could not be made.
  std::string SetAsideDamaged() const;

  std::optional<PrefValue> Get(const std::string& key) const override;
  bool WriteBatch(const Writes& writes) override;
  bool DeleteKey(const std::string& key) override;
  bool DeleteAll() override;
  bool ReplaceAll(const std::map<std::string, PrefValue>& values) override;
  std::map<std::string, PrefValue> All() const override { return values_; }
  bool Flush() override;
  std::string SaveProblem() override { return problem_; }
  bool StartOver() override;
  // Called every second, as the desktop's writer retries: a failed commit is tried again, and a
  // database whose stored pages vanished while the game ran is written anew with every value the
  // game holds (a clear during play is taken as a loss; starting over is the reset's job).
  void Retry();

 private:
  using Owed = OwedWrites;
  bool Write(Owed&& owed);
  bool Commit();
  bool WriteBack();
  State state_ = State::Unusable;
  std::string error_;
  std::map<std::string, PrefValue> values_;
  Owed owed_;
  std::string problem_;
  bool writingBack_ = false;  // a vanished database is being written anew (not twice over)
};
