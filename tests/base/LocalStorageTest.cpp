/*
 * Runs localStorage against a real preferences file in a temporary directory. The fixture installs
 * a store as the current one of PlayerPrefs, which localStorage then reads and writes, so the
 * tests can look at the same data through either door or reopen the file. That current store is
 * shared state, and the fixture takes it away again after each test.
 */
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;
using Store::PlayerPrefs;
using Store::PrefsStore;

class LocalStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "veyrun-prefs-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real directory name from
    // here on.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = (dir_ / "prefs.db").string();
    PlayerPrefs::Use(PrefsStore::Open(file_));
  }
  void TearDown() override {
    // The store is let go before its directory is removed. The error code keeps a failed removal
    // from throwing.
    PlayerPrefs::Use(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(LocalStorageTest, AStoredEmptyValueReadsLikeAMissingKey) {
  localStorage::setItem("ayla_3_backgroundMusic", "2");
  localStorage::setItem("ayla_3_backgroundMusic", "");
  EXPECT_EQ(localStorage::getItem("ayla_3_backgroundMusic"), "");
  EXPECT_EQ(localStorage::getItem("never written"), "");
}

TEST_F(LocalStorageTest, KeysAndValuesAreStoredAsGiven) {
  // The first two keys differ by a single underscore and must stay two entries.
  localStorage::setItem("ayla3ZiDongAndSpeed", "true|2");
  localStorage::setItem("ayla_3ZiDongAndSpeed", "false");
  localStorage::setItem("privateChat", R"({"消息":"你好"})");
  EXPECT_EQ(localStorage::getItem("ayla3ZiDongAndSpeed"), "true|2");
  EXPECT_EQ(localStorage::getItem("ayla_3ZiDongAndSpeed"), "false");
  EXPECT_EQ(PlayerPrefs::GetString("privateChat"), R"({"消息":"你好"})");
}

TEST_F(LocalStorageTest, ValuesSurviveAReopenOfTheStore) {
  localStorage::setItem("logoutTime", "1718000000000");
  localStorage::setItem("myServer1", "3#7");
  // The store's own schedule: the first save is due at once.
  EXPECT_TRUE(PlayerPrefs::Current().SaveIfDue(0.0));
  // A second store opened on the file can answer only with what was saved there.
  EXPECT_EQ(PrefsStore::Open(file_)->GetString("myServer1"), "3#7");

  localStorage::setItem("myServer1", "9");
  localStorage::setItem("QualityConfig", "");
  // Without this save the newer "9" and the empty value could be missing from the reopened store,
  // which would still give "3#7".
  PlayerPrefs::Save();  // as at quit
  PlayerPrefs::Use(PrefsStore::Open(file_));
  EXPECT_EQ(localStorage::getItem("logoutTime"), "1718000000000");
  EXPECT_EQ(localStorage::getItem("myServer1"), "9");
  EXPECT_EQ(localStorage::getItem("QualityConfig"), "");
}

}  // namespace
}  // namespace Veyrun
