// The store's writer thread: reads see a write at once, the file gets the writes in call order,
// a key written several times while a commit is held up is written once, and closing waits for
// the last commit.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/sqlite/SqlitePrefStore.h"
#include "tests/support/SqlitePeer.h"
#include "tests/support/TempDir.h"

namespace {
PrefValue TextValue(const std::string& s) { return PrefValue{false, 0, s}; }

struct WriterCase {
  const char* name;
  std::function<void(IPrefStore&)> writes;
  std::vector<std::string> rows;  // the file afterwards, "Gate" left out
};

const std::vector<WriterCase> kCases = {
    {"last write of a key wins",
     [](IPrefStore& s) {
       for (int i = 1; i <= 30; ++i) s.SetString("A", "v" + std::to_string(i));
     },
     {"A=v30", "S=seed", "W=old"}},
    {"a delete after a write",
     [](IPrefStore& s) {
       s.SetString("Z", "1");
       s.DeleteKey("Z");
     },
     {"S=seed", "W=old"}},
    {"a write after a delete",
     [](IPrefStore& s) {
       s.DeleteKey("W");
       s.SetString("W", "new");
     },
     {"S=seed", "W=new"}},
    {"delete-all between writes",
     [](IPrefStore& s) {
       s.SetString("X", "1");
       s.DeleteAll();
       s.SetString("Y", "2");
     },
     {"Y=2"}},
    {"a batch, then one of its keys again",
     [](IPrefStore& s) {
       s.WriteBatch({{"P", TextValue("1")}, {"Q", TextValue("1")}});
       s.SetString("P", "2");
     },
     {"P=2", "Q=1", "S=seed", "W=old"}},
    {"an integer replaced by a text",
     [](IPrefStore& s) {
       s.SetInt("N", 7);
       s.SetString("N", "t");
     },
     {"N=t", "S=seed", "W=old"}},
};

std::vector<std::string> WithoutGate(std::vector<std::string> rows) {
  std::erase_if(rows, [](const std::string& r) { return r.starts_with("Gate="); });
  return rows;
}
}  // namespace

// Each case twice: with the file free, and with another connection holding its lock while the
// writes are made: a commit has failed on the lock, the writes pile up behind it, and the retry
// once the lock is free writes them all in one transaction.
TEST(SqliteWriter, WritesLandInCallOrderAndPileUpWhileHeld) {
  for (bool held : {false, true}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (held ? ", file held" : ", file free"));
      TempDir dir;
      const std::string file = dir.str() + "/prefs.sqlite3";
      SqlitePrefStore store(file, {.busyTimeoutMs = 20, .retryDelayMs = 60000});
      ASSERT_TRUE(store.ok()) << store.error();
      store.WriteBatch({{"S", TextValue("seed")}, {"W", TextValue("old")}});
      ASSERT_TRUE(store.Flush());
      SqlitePeer peer(file);
      peer.RecordWrites();
      if (held) {
        ASSERT_EQ(peer.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        store.SetString("Gate", "1");
        EXPECT_FALSE(store.Flush());  // one attempt failed on the lock; the next waits for a flush
        EXPECT_NE(store.SaveProblem(), "");
      }
      c.writes(store);
      // Every read sees the writes at once, whatever the file holds yet.
      std::vector<std::string> seen;
      for (const auto& [key, value] : store.All())
        if (key != "Gate") seen.push_back(key + "=" + (value.isInt ? std::to_string(value.i) : value.s));
      EXPECT_EQ(seen, c.rows);
      if (held) {
        EXPECT_EQ(peer.Prefs(), (std::vector<std::string>{"S=seed", "W=old"})) << "nothing reached the file yet";
        ASSERT_EQ(peer.Exec("COMMIT"), SQLITE_OK);
      }
      ASSERT_TRUE(store.Flush());
      EXPECT_EQ(WithoutGate(peer.Prefs()), c.rows);
      if (held) {
        // Held up behind one failed commit, each key is written once.
        for (const auto& row : peer.Rows("SELECT key, count(*) FROM written GROUP BY key"))
          EXPECT_TRUE(row.ends_with("=1")) << row;
      }
      EXPECT_EQ(store.SaveProblem(), "");
    }
  }
}

TEST(SqliteWriter, CommitsNeverGoBackwards) {
  TempDir dir;
  const std::string file = dir.str() + "/prefs.sqlite3";
  SqlitePrefStore store(file);
  ASSERT_TRUE(store.ok()) << store.error();
  store.SetInt("Money", 0);
  ASSERT_TRUE(store.Flush());
  SqlitePeer peer(file);
  peer.RecordWrites();
  for (int i = 1; i <= 200; ++i) {
    store.SetInt("Money", i);
    store.SetString("PlayerData", "{\"Money\":" + std::to_string(i) + "}");
    if (i % 7 == 0) store.Flush();
  }
  ASSERT_TRUE(store.Flush());
  int last = 0;
  for (const auto& row : peer.Rows("SELECT value FROM written WHERE key = 'Money' ORDER BY rowid")) {
    EXPECT_GT(std::stoi(row), last);
    last = std::stoi(row);
  }
  EXPECT_EQ(last, 200);
}

// Quitting is closing the store: it waits for whatever is still owed to the file.
TEST(SqliteWriter, ClosingWaitsForTheLastCommit) {
  TempDir dir;
  const std::string file = dir.str() + "/prefs.sqlite3";
  {
    SqlitePrefStore store(file);
    ASSERT_TRUE(store.ok()) << store.error();
    for (int i = 0; i < 300; ++i) store.SetString("K" + std::to_string(i), std::string(i, 'x'));
    store.SetInt("Last", 1);
  }
  SqlitePeer peer(file);
  EXPECT_EQ(peer.Rows("SELECT count(*) FROM prefs"), std::vector<std::string>{"301"});
  EXPECT_EQ(peer.Rows("SELECT value FROM prefs WHERE key = 'Last'"), std::vector<std::string>{"1"});
}

// A kill test reads what was on disk from the report: every commit's values once as it begins and
// once when it is done, deletions as null, in commit order.
TEST(SqliteWriter, CommitReportNamesEachCommitBeforeAndAfter) {
  TempDir dir;
  const std::string report = dir.str() + "/commits.jsonl";
  {
    SqlitePrefStore::Options options;
    options.commitReport = report;
    SqlitePrefStore store(dir.str() + "/prefs.sqlite3", options);
    ASSERT_TRUE(store.ok());
    store.WriteBatch({{"Money", PrefValue{true, 5, ""}}, {"Name", TextValue("阿明")}});
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("Name");
    ASSERT_TRUE(store.Flush());
  }
  std::ifstream in(report);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{R"({"commit":"begins","values":{"Money":5,"Name":"阿明"}})",
                                             R"({"commit":"done","values":{"Money":5,"Name":"阿明"}})",
                                             R"({"commit":"begins","values":{"Name":null}})",
                                             R"({"commit":"done","values":{"Name":null}})"}));
}
