/*
 * Checks that the static PlayerPrefs calls go to whichever store was last given to Use, or to an
 * in-memory one after Use(nullptr). The current store is shared by the whole process, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoreTestSupport.h"

namespace Veyrun::Store {
namespace {

using Testing::ExpectHolds;
using Testing::TempDir;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Each test starts and ends on a fresh in-memory store, so none writes into another's folder.
  void SetUp() override { PlayerPrefs::Use(nullptr); }
  void TearDown() override { PlayerPrefs::Use(nullptr); }

  // TearDown runs before this member is destroyed, so a store opened in the folder is no longer
  // current by then.
  TempDir dir_;
};

TEST_F(PlayerPrefsTest, WorksInMemoryWithoutAStoreSet) {
  EXPECT_EQ(PlayerPrefs::Current().path(), ":memory:");
  PlayerPrefs::SetString("name", "Ayla");
  PlayerPrefs::SetInt("level", 4);
  PlayerPrefs::SetFloat("volume", 0.5f);
  EXPECT_TRUE(PlayerPrefs::HasKey("name"));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ayla");
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  // The key exists but holds a string, so the integer read gives the fallback 9.
  EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9);
  EXPECT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  // The fallback 1.0 differs from the 0.5 stored earlier, so a value that survived DeleteAll would
  // show.
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 1.0f), 1.0f);
}

TEST_F(PlayerPrefsTest, UseSavesThePreviousStoreAndSwitchesToTheNewOne) {
  const std::string first = dir_.File("first.db");
  const std::string second = dir_.File("second.db");
  PlayerPrefs::Use(PrefsStore::Open(first));
  ASSERT_EQ(PlayerPrefs::Current().path(), first);
  PlayerPrefs::SetString("name", "Ayla");
  PlayerPrefs::SetInt("level", 4);

  PlayerPrefs::Use(PrefsStore::Open(second));
  EXPECT_EQ(PlayerPrefs::Current().path(), second);
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));

  // No Save was called on the first store, so finding both values here shows that the switch wrote
  // them to disk.
  auto saved = PrefsStore::Open(first);
  ASSERT_NE(saved, nullptr);
  ExpectHolds(*saved, "name", std::string("Ayla"));
  ExpectHolds(*saved, "level", int32_t{4});
}

}  // namespace
}  // namespace Veyrun::Store
