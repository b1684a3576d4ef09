// The save must survive the process dying at any moment: a child writes in a loop and reports each
// write the store has committed; it is killed mid-stream and the store must open, pass SQLite's integrity
// check and hold every reported write.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/sqlite/SqlitePrefStore.h"
#include "tests/support/TempDir.h"

namespace {
[[noreturn]] void WriterChild(const std::string& file, int out) {
  SqlitePrefStore store(file);
  if (!store.ok()) _exit(3);
  for (int32_t i = 1;; ++i) {
    std::string record =
        R"({"Name":"阿明","Money":)" + std::to_string(i) + R"(,"Padding":")" + std::string(i % 700, 'x') + "\"}";
    if (!store.SetString("PlayerData", record) || !store.SetInt("Counter", i) || !store.Flush()) _exit(4);
    if (write(out, &i, sizeof i) != sizeof i) _exit(5);
  }
}

std::string IntegrityCheck(const std::string& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  std::string result =
      sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "no answer";
  sqlite3_finalize(st);
  sqlite3_close(db);
  return result;
}
}  // namespace

TEST(SqliteCrash, KilledWriterLosesNothingThatReturned) {
  TempDir dir;
  std::string file = dir.str() + "/prefs.sqlite3";
  for (int round : {40, 150, 400}) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriterChild(file, fds[1]);
    }
    close(fds[1]);
    int32_t acked = 0, v = 0;
    for (int n = 0; n < round && read(fds[0], &v, sizeof v) == sizeof v; ++n) acked = v;
    kill(pid, SIGKILL);
    while (read(fds[0], &v, sizeof v) == sizeof v) acked = v;  // reports already in the pipe
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself, status " << status;
    EXPECT_EQ(IntegrityCheck(file), "ok");
    SqlitePrefStore store(file);
    ASSERT_TRUE(store.ok()) << store.error();
    EXPECT_GE(store.GetInt("Counter"), acked) << "round " << round;
    EXPECT_NE(store.GetString("PlayerData").find("\"Money\":"), std::string::npos);
  }
}
