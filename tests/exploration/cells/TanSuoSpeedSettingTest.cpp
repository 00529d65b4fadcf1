// The stored walking-speed factor: its key, its default and the clamp into the button's range.

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "exploration/world/TanSuoSpeedSetting.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

// Reads and writes the stored speed in a booted game whose login name and server id fix the
// preference key. Each SpeedCase row gives the stored number, the button's maximum, the level Read
// must return and whether a log line naming the key is expected; an empty optional leaves the key
// unset. The log recorder is created after Boot and dropped before the base teardown.
struct SpeedCase {
  const char* name;
  std::optional<int32_t> stored;
  int32_t maxSpeed;
  int32_t level;
  bool logged;
};

class TanSuoSpeedSettingTest : public EntryTest, public ::testing::WithParamInterface<SpeedCase> {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    main->loginName = "ann";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 12;
    main->serverVo = server;
    log = std::make_unique<Engine::LogRecorder>();
  }
  void TearDown() override {
    log.reset();
    EntryTest::TearDown();
  }
  std::unique_ptr<Engine::LogRecorder> log;
};

TEST_F(TanSuoSpeedSettingTest, KeyIsLoginServerAndSuffix) { EXPECT_EQ(TanSuoSpeedSetting::Key(), "ann_12TanSuoSpeed"); }

TEST_P(TanSuoSpeedSettingTest, ReadsClampedIntoOneToMax) {
  const SpeedCase& c = GetParam();
  // The Absent row stores nothing, so Read has to supply the default of 1 by itself and without a
  // log line.
  if (c.stored) Store::PlayerPrefs::SetInt("ann_12TanSuoSpeed", *c.stored);
  // With a maximum of 2, a stored -3 reads as 1 and a stored 5 as 2. With a maximum of 0 the lower
  // bound wins, so a stored 2 still reads as 1.
  EXPECT_EQ(TanSuoSpeedSetting::Read(c.maxSpeed), c.level);
  EXPECT_EQ(log->Contains("ann_12TanSuoSpeed"), c.logged);
  // The reader never rewrites what the button stored.
  EXPECT_EQ(Store::PlayerPrefs::HasKey("ann_12TanSuoSpeed"), c.stored.has_value());
  if (c.stored) {
    EXPECT_EQ(Store::PlayerPrefs::GetInt("ann_12TanSuoSpeed"), *c.stored);
  }
}

// Something other than the button wrote the key: 1, logged, and what is there is left alone.
TEST_F(TanSuoSpeedSettingTest, AValueThatIsNoIntegerReadsAsOne) {
  Store::PlayerPrefs::SetString("ann_12TanSuoSpeed", "2");
  EXPECT_EQ(TanSuoSpeedSetting::Read(), 1);
  EXPECT_TRUE(log->Contains("no integer"));
  EXPECT_EQ(Store::PlayerPrefs::GetString("ann_12TanSuoSpeed"), "2");
  // The stored type decides, not the number: 2.0 is whole and in range, yet it reads as 1 just as
  // the string "2" does.
  Store::PlayerPrefs::SetFloat("ann_12TanSuoSpeed", 2.0f);
  EXPECT_EQ(TanSuoSpeedSetting::Read(), 1);
}

TEST_F(TanSuoSpeedSettingTest, WriteStoresUnderTheKeyForTheReader) {
  TanSuoSpeedSetting::Write(2);
  EXPECT_EQ(Store::PlayerPrefs::GetInt("ann_12TanSuoSpeed"), 2);
  EXPECT_EQ(TanSuoSpeedSetting::Read(), 2);
  EXPECT_FALSE(log->Contains("ann_12TanSuoSpeed"));
}

// The lambda turns each row's name into a test name suffix, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TanSuoSpeedSettingTest,
                         ::testing::Values(SpeedCase{"Absent", std::nullopt, 2, 1, false},
                                           SpeedCase{"One", 1, 2, 1, false}, SpeedCase{"Two", 2, 2, 2, false},
                                           SpeedCase{"Zero", 0, 2, 1, true}, SpeedCase{"Negative", -3, 2, 1, true},
                                           SpeedCase{"AboveMax", 5, 2, 2, true},
                                           SpeedCase{"WiderButton", 3, 3, 3, false},
                                           SpeedCase{"MaxBelowOne", 2, 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun::Testing
