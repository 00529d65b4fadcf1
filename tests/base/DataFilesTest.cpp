/*
 * Checks how files below the persistent data folder are written, read and deleted, and that paths
 * leading out of it are refused. The fixture builds a new folder tree for each test and makes its
 * "root" the data folder; the code under test gets relative names, while the tests look at the
 * same files directly. A failure shows in the result and mostly in a logged line too, so a
 * LogRecorder has to be in place before the call it observes. The last tests force a write to fail
 * and repeat the operations through localStorage.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/DataFiles.h"
#include "base/LocalStorage.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A temporary folder per test: "root" is the persistent data folder, "outside" lies beside it.
class DataFilesTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // mkdtemp replaces the six X in place, so it needs a string it may modify, which afterwards
    // holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "veyrun-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    root_ = base_ / "root";
    fs::create_directories(root_ / "sub");
    fs::create_directories(base_ / "outside");
    Engine::Application::SetPersistentDataPath(root_.string());
  }
  void TearDown() override {
    std::error_code ec;
    // The form with an error code does not throw, so the base teardown runs even if something
    // cannot be removed.
    fs::remove_all(base_, ec);
    EngineTest::TearDown();
  }
  static void Write(const fs::path& file, const std::string& bytes) {
    // Binary here and in Read, so line ends and zero bytes are compared exactly as they are on
    // disk.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The iteration order is unspecified, so comparing with a list works only for folders with one
  // entry, as in these tests.
  std::vector<std::string> Entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path base_;
  fs::path root_;
};

TEST_F(DataFilesTest, CreateReplacesTheContentWithOneLine) {
  // Longer than what follows, so a write that failed to cut off the old content would leave a
  // visible rest.
  Write(root_ / "sub" / "note.txt", "a much longer earlier content\nwith two lines\n");
  EXPECT_TRUE(DataFiles::CreateFile("sub", "note.txt", "新的"));
  EXPECT_EQ(Read(root_ / "sub" / "note.txt"), "新的\n");
  EXPECT_EQ(DataFiles::LoadFile("sub", "note.txt"), (Lines{"新的"}));
  EXPECT_TRUE(DataFiles::CreateFile("sub", "note.txt", "x|y#z"));
  EXPECT_EQ(Read(root_ / "sub" / "note.txt"), "x|y#z\n");
  EXPECT_EQ(Entries(root_ / "sub"), (std::vector<std::string>{"note.txt"}));  // no temporary left
}

TEST_F(DataFilesTest, PathAndNameJoinWithTwoSlashes) {
  // Gives "sub///a.txt" once joined; the file system treats a run of slashes as one, so the file
  // still lands in "sub".
  EXPECT_TRUE(DataFiles::CreateFile("sub/", "a.txt", "1"));
  EXPECT_TRUE(DataFiles::CreateFile("", "top.txt", "2"));
  EXPECT_EQ(Read(root_ / "sub" / "a.txt"), "1\n");
  EXPECT_EQ(Read(root_ / "top.txt"), "2\n");
  Engine::LogRecorder log;
  EXPECT_FALSE(DataFiles::CreateFile("nowhere/", "a.txt", "1"));
  // The message shows the joined text unshortened: one slash from the path and two from the join.
  EXPECT_TRUE(log.Contains("DataFiles.CreateFile: \"nowhere///a.txt\""));
}

TEST_F(DataFilesTest, LoadSplitsAtEveryLineEnd) {
  // "\r\n" counts as one line end, and so does a lone "\r" or "\n". In "a\r\nb\rc\n\n" the last
  // two ends enclose an empty line, but nothing is added after the final end, so four lines
  // result.
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"a\nb", {"a", "b"}},  // the unterminated last line is kept
      {"a\n", {"a"}},       {"a\r\nb\rc\n\n", {"a", "b", "c", ""}}, {"\n", {""}}, {"", {}},
  };
  for (const Case& c : cases) {
    Write(root_ / "lines.txt", c.bytes);
    EXPECT_EQ(DataFiles::LoadFile("", "lines.txt"), c.lines) << c.bytes;
  }
}

TEST_F(DataFilesTest, UnreadableFilesLoadAsNothingQuietly) {
  Engine::LogRecorder log;
  EXPECT_EQ(DataFiles::LoadFile("sub", "missing.txt"), Lines{});
  // "sub" is a folder, which loads as nothing, just like a missing file.
  EXPECT_EQ(DataFiles::LoadFile("", "sub"), Lines{});
  EXPECT_EQ(DataFiles::LoadFile("nowhere", "x.txt"), Lines{});
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
}

TEST_F(DataFilesTest, DeleteTakesMissingFilesButNotMissingFolders) {
  Write(root_ / "sub" / "old.txt", "x");
  EXPECT_TRUE(DataFiles::DeleteFile("sub", "old.txt"));
  EXPECT_FALSE(fs::exists(root_ / "sub" / "old.txt"));
  // The file is already gone, which counts as success: what matters is that it no longer exists.
  EXPECT_TRUE(DataFiles::DeleteFile("sub", "old.txt"));

  Engine::LogRecorder log;
  EXPECT_FALSE(DataFiles::DeleteFile("nowhere", "old.txt"));
  EXPECT_TRUE(log.Contains("\"nowhere//old.txt\" is in a folder that does not exist"));
  EXPECT_FALSE(DataFiles::DeleteFile("", "sub"));
  EXPECT_TRUE(log.Contains("\"//sub\" is a folder"));
  EXPECT_TRUE(fs::is_directory(root_ / "sub"));
}

TEST_F(DataFilesTest, WritesIntoAMissingFolderFail) {
  Engine::LogRecorder log;
  const uint8_t bytes[] = {1, 2, 3};
  EXPECT_FALSE(DataFiles::CreateFile("nowhere", "a.txt", "x"));
  EXPECT_FALSE(DataFiles::CreateByteFile("sub/nowhere", "a.bin", bytes, 3));
  EXPECT_EQ(log.Count("is in a folder that does not exist"), 2u);
  EXPECT_FALSE(fs::exists(root_ / "nowhere"));
}

TEST_F(DataFilesTest, PathsOutsideTheDataFolderAreRefused) {
  // The content is read again at the end to show that no write or delete got through.
  Write(base_ / "outside" / "x", "keep");
  // With the two links the text of the path looks harmless; only following it on disk shows where
  // it leads.
  fs::create_directory_symlink(base_ / "outside", root_ / "link");
  fs::create_symlink(base_ / "outside" / "x", root_ / "sub" / "alias");
  struct Case {
    std::string path, name, why;
  } cases[] = {
      {(base_ / "outside").string(), "x", "is an absolute path"},
      {"", (base_ / "outside" / "x").string(), "is an absolute path"},
      {"..", "outside/x", "holds \"..\""},
      {"sub", "../../outside/x", "holds \"..\""},
      {"sub/..", "x", "holds \"..\""},  // even when it would stay inside
      {"link", "x", "leads out of the persistent data folder"},
      {"sub", "alias", "leads out of the persistent data folder"},
      {"sub", "", "names no file"},
      {"sub", ".", "names no file"},
      {std::string("sub\0/x", 6), "x", "holds a NUL character"},
  };
  const uint8_t bytes[] = {'b', 'a', 'd'};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + " | " + c.name);
    // A new recorder for each case, so the four refusals counted below are those of its four
    // calls. LoadFile logs here too, although it stays quiet about a missing file.
    Engine::LogRecorder log;
    EXPECT_FALSE(DataFiles::CreateFile(c.path, c.name, "bad"));
    EXPECT_FALSE(DataFiles::CreateByteFile(c.path, c.name, bytes, 3));
    EXPECT_FALSE(DataFiles::DeleteFile(c.path, c.name));
    EXPECT_EQ(DataFiles::LoadFile(c.path, c.name), Lines{});
    EXPECT_EQ(log.Count("refused: " + c.why), 4u);
  }
  EXPECT_EQ(Read(base_ / "outside" / "x"), "keep");
  EXPECT_EQ(Entries(base_ / "outside"), (std::vector<std::string>{"x"}));
}

TEST_F(DataFilesTest, ByteFilesWriteThePrefixAndRefuseBadLengthsFirst) {
  // Includes a zero, a line end and a byte that is not valid UTF-8, none of which may be altered.
  // Length 4 leaves out the 'z'.
  const std::vector<uint8_t> bytes = {0, 'a', '\n', 0xff, 'z'};
  EXPECT_TRUE(DataFiles::CreateByteFile("sub", "blob.bin", bytes, 4));
  // The explicit size is needed because the literal starts with a zero byte and would otherwise
  // give an empty string.
  EXPECT_EQ(Read(root_ / "sub" / "blob.bin"), std::string("\0a\n\xff", 4));
  // One below the range, one past the five bytes, and the two extremes, which a conversion to a
  // narrower type could turn into a valid length. The file keeps its content because the length is
  // checked before it is touched.
  for (int64_t length : {int64_t{-1}, int64_t{6}, INT64_MAX, INT64_MIN}) {
    Engine::LogRecorder log;
    EXPECT_FALSE(DataFiles::CreateByteFile("sub", "blob.bin", bytes, length)) << length;
    EXPECT_TRUE(log.Contains("refused: length " + std::to_string(length) + " for 5 bytes")) << length;
    EXPECT_EQ(Read(root_ / "sub" / "blob.bin"), std::string("\0a\n\xff", 4)) << length;
  }
  // Zero is a valid length and empties the existing file.
  EXPECT_TRUE(DataFiles::CreateByteFile("sub", "blob.bin", bytes, 0));
  EXPECT_TRUE(fs::exists(root_ / "sub" / "blob.bin"));
  EXPECT_EQ(fs::file_size(root_ / "sub" / "blob.bin"), 0u);
}

// The file-size limit makes the write itself fail part way: the old content must survive.
TEST_F(DataFilesTest, AFailedWriteLeavesTheOldFileWhole) {
  Write(root_ / "sub" / "keep.txt", "old line\n");
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct sigaction ignore {
  }, previous{};
  // By default this signal ends the process; when it is ignored, the write returns an error
  // instead.
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
  rlimit small = saved;
  // The 9 old bytes fit, the 101 new ones do not. Only the soft limit is lowered, so it can be
  // raised again without privileges.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  Engine::LogRecorder log;
  bool written = DataFiles::CreateFile("sub", "keep.txt", std::string(100, 'n'));

  // Limit and signal are restored before the first expectation, so the test's own output cannot
  // run into them.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_FALSE(written);
  EXPECT_TRUE(log.Contains("DataFiles.CreateFile: \"sub//keep.txt\" cannot be written"));
  EXPECT_EQ(Read(root_ / "sub" / "keep.txt"), "old line\n");
  // The partly written temporary must be gone as well.
  EXPECT_EQ(Entries(root_ / "sub"), (std::vector<std::string>{"keep.txt"}));
}

TEST_F(DataFilesTest, LocalStorageForwardsTheFileOperations) {
  EXPECT_TRUE(localStorage::CreateFile("sub", "chat.txt", "hello"));
  EXPECT_EQ(localStorage::LoadFile("sub", "chat.txt"), (Lines{"hello"}));
  EXPECT_TRUE(localStorage::DeleteFile("sub", "chat.txt"));
  EXPECT_EQ(localStorage::LoadFile("sub", "chat.txt"), Lines{});
  Engine::LogRecorder log;
  EXPECT_FALSE(localStorage::CreateFile("..", "x", "no"));
  EXPECT_TRUE(log.Contains("DataFiles.CreateFile: \"..//x\" refused: holds \"..\""));
}

}  // namespace
}  // namespace Veyrun
