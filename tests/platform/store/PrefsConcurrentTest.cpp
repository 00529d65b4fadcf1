#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreTestSupport.h"

namespace Veyrun::Store {
namespace {

using Testing::ExpectHolds;
using Testing::TempDir;

constexpr int kSaved = 0;
constexpr int kOpenFailed = 2;
constexpr int kSaveFailed = 3;
constexpr int kNoStart = 4;

// In a child process: waits for the start signal, then creates (or opens) the store, writes its
// own key and saves, as a second player started at the same moment would.
[[noreturn]] void OpenAndSave(const std::string& path, int startFd, int child) {
  char go = 0;
  if (read(startFd, &go, 1) != 1) _exit(kNoStart);
  // What the store says reaches the test's output, so a failed round shows its reason.
  Engine::Debug::AddSink([child](Engine::LogType, std::string_view text) {
    std::fprintf(stderr, "child %d: %.*s\n", child, static_cast<int>(text.size()), text.data());
  });
  auto store = PrefsStore::Open(path);
  if (!store) _exit(kOpenFailed);
  store->SetInt("child" + std::to_string(child), child + 1);
  _exit(store->Save() ? kSaved : kSaveFailed);
}

int WaitExit(pid_t child) {
  int status = 0;
  pid_t waited = -1;
  do {
    waited = waitpid(child, &status, 0);
  } while (waited == -1 && errno == EINTR);
  if (waited != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(PrefsConcurrentTest, TwoProcessesCreatingOneStoreBothSave) {
  TempDir dir;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string path = dir.File("prefs" + std::to_string(round) + ".db");
    int start[2];
    ASSERT_EQ(pipe(start), 0) << std::strerror(errno);
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
      children[c] = fork();
      ASSERT_NE(children[c], -1) << "fork: " << std::strerror(errno);
      if (children[c] == 0) {
        close(start[1]);
        OpenAndSave(path, start[0], c);
      }
    }
    close(start[0]);
    // One write per child: both leave the read at the same moment.
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    close(start[1]);
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(WaitExit(children[c]), kSaved) << "child " << c << " (2: open failed, 3: save failed)";

    auto store = PrefsStore::Open(path);
    ASSERT_NE(store, nullptr);
    ExpectHolds(*store, "child0", int32_t{1});
    ExpectHolds(*store, "child1", int32_t{2});
  }
}

}  // namespace
}  // namespace Veyrun::Store
