/*
 * Round-trips text and bytes through the file helpers of Tools, with the persistent data path
 * pointed at a fresh temporary directory for each test.
 */
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tools/Tools.h"
#include "platform/engine/Application.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;

class ToolsFilesTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the
    // real directory name afterwards.
    std::string pattern = (fs::temp_directory_path() / "veyrun-tools-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "patch");
    Engine::Application::SetPersistentDataPath(root_.string());
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(root_, ec);
    EngineTest::TearDown();
  }
  fs::path root_;
};

TEST_F(ToolsFilesTest, FileOperationsReachTheFileUnderPathAndName) {
  ASSERT_TRUE(Tools::CreateFile("patch", "a.txt", "first\nsecond"));
  EXPECT_TRUE(fs::exists(root_ / "patch" / "a.txt"));
  EXPECT_EQ(Tools::LoadFile("patch", "a.txt"), (std::vector<std::string>{"first", "second"}));
  const std::vector<uint8_t> bytes{1, 2, 3, 4};
  // The length argument decides: 3 of the 4 bytes are written.
  ASSERT_TRUE(Tools::CreateByteFile("patch", "b.bin", bytes, 3));
  EXPECT_EQ(fs::file_size(root_ / "patch" / "b.bin"), 3u);
  EXPECT_TRUE(Tools::DeleteFile("patch", "a.txt"));
  EXPECT_FALSE(fs::exists(root_ / "patch" / "a.txt"));
  // A file that is gone reads as an empty list.
  EXPECT_TRUE(Tools::LoadFile("patch", "a.txt").empty());
}

}  // namespace
}  // namespace Veyrun
