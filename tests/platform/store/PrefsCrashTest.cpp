#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreTestSupport.h"

namespace Veyrun::Store {
namespace {

using Engine::LogRecorder;
using Engine::LogType;
using Testing::ExpectHolds;
using Testing::TempDir;

// How the child reports back; only kDied means it ended inside the save.
constexpr int kDied = 0;
constexpr int kOpenFailed = 2;
constexpr int kSaveFinished = 3;

// In a child process: opens the store, rewrites `keys` keys and ends the process from inside
// the save, after `exitAtRow` rows, as a crash would.
[[noreturn]] void RewriteAndDie(const std::string& path, int keys, size_t valueSize, int exitAtRow) {
  auto store = PrefsStore::Open(path);
  if (!store) _exit(kOpenFailed);
  for (int i = 0; i < keys; ++i) store->SetString("k" + std::to_string(i), std::string(valueSize, 'n'));
  store->SetFailPointForTests([exitAtRow](int rows) {
    if (rows == exitAtRow) _exit(kDied);
    return true;
  });
  store->Save();
  _exit(kSaveFinished);
}

TEST(PrefsCrashTest, ProcessDyingMidSaveLeavesThePreviousValues) {
  struct Case {
    const char* name;
    int keys;
    size_t valueSize;
    int exitAtRow;
    bool spills;
  };
  const std::vector<Case> cases = {
      {"dies on the second row", 3, 8, 2, false},
      // About 6 MB outgrows the page cache, so pages reach the log file before the end.
      {"dies after pages spilled to the log", 400, 16 * 1024, 400, true},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(std::string(c.name) + ".db");
    {
      auto store = PrefsStore::Open(path);
      ASSERT_NE(store, nullptr);
      for (int i = 0; i < 3; ++i) store->SetString("k" + std::to_string(i), "old " + std::to_string(i));
      store->SetInt("untouched", 42);
    }  // closed before the fork: the child must not share a connection

    const pid_t child = fork();
    ASSERT_NE(child, -1) << "fork: " << std::strerror(errno);
    if (child == 0) RewriteAndDie(path, c.keys, c.valueSize, c.exitAtRow);
    int status = 0;
    pid_t waited = -1;
    do {
      waited = waitpid(child, &status, 0);
    } while (waited == -1 && errno == EINTR);
    ASSERT_EQ(waited, child);
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    ASSERT_EQ(WEXITSTATUS(status), kDied) << "2: open failed, 3: save finished before the exit";

    if (c.spills) {
      std::error_code ec;
      EXPECT_GT(std::filesystem::file_size(path + "-wal", ec), 0u) << "no torn write to recover from";
    }
    LogRecorder rec;
    auto store = PrefsStore::Open(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(rec.CountOf(LogType::Error), 0u);
    for (int i = 0; i < 3; ++i) ExpectHolds(*store, "k" + std::to_string(i), std::string("old " + std::to_string(i)));
    ExpectHolds(*store, "untouched", int32_t{42});
    EXPECT_FALSE(store->HasKey("k3"));
  }
}

}  // namespace
}  // namespace Veyrun::Store
