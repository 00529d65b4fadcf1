/*
 * Feeds hand-built messages to ShuangMianBossModel and checks what the model keeps afterwards. One
 * test covers the event data taken by UpdateBossData, the other the player's data taken by
 * UpdateMeData. Within a test the calls go to one model, the one in the fixture's pool, so each
 * message builds on the state the previous one left. Engine::LogRecorder captures the log text
 * that names the keys a message could not supply.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "models/ModelSet.h"
#include "models/bosses/ShuangMianBossModel.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

class ShuangMianBossModelTest : public Testing::ModelsTest {
 protected:
  ShuangMianBossModel& model() { return *pool->models->shuangMianBossModel; }
};

TEST_F(ShuangMianBossModelTest, TheEventAlwaysLastsSixDaysAndKeepsItsAnnouncementWithoutA) {
  const int64_t start = 1710000000000;
  // The message's endTime has no effect: start + 5 here and start + 999999999999 below both give
  // startTime + 518400000, which is 6 × 86400000 ms.
  ASSERT_TRUE(model().UpdateBossData({{"a", 1709900000000}, {"startTime", start}, {"endTime", start + 5}, {"day", 2}}));
  EXPECT_EQ(model().preTime, 1709900000000);
  EXPECT_EQ(model().endTime, start + 518400000);
  EXPECT_EQ(model().day, 2);
  // The message carries no hit points, so both figures are expected at the largest 64-bit value.
  EXPECT_EQ(model().nowHp, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(model().initHp, 9223372036854775807);

  ASSERT_TRUE(model().UpdateBossData({{"startTime", start + 1000}, {"endTime", start + 999999999999}, {"day", 4}}));
  EXPECT_EQ(model().preTime, 1709900000000);
  EXPECT_EQ(model().endTime, start + 1000 + 518400000);

  // A key that cannot be read keeps its value and the rest applies; a value that is no object
  // changes nothing.
  Engine::LogRecorder log;
  EXPECT_TRUE(model().UpdateBossData({{"startTime", 1}, {"endTime", 2}, {"day", "5"}}));
  EXPECT_TRUE(log.Contains(
      "ShuangMianBossModel.UpdateBossData: response 1129: key \"day\": not a 32-bit integer; the rest applied"));
  EXPECT_EQ(model().startTime, 1);
  EXPECT_EQ(model().endTime, 1 + 518400000);
  EXPECT_EQ(model().day, 4);
  EXPECT_FALSE(model().UpdateBossData(Json::array()));
  EXPECT_EQ(model().startTime, 1);
}

TEST_F(ShuangMianBossModelTest, ThePlayersDataReplacesItsListsAndKeepsLargeDamages) {
  // Several numbers need more than 32 bits. Cut to 32 bits, 4294967301 (2^32 + 5) would read as 5
  // and 2147483653 (2^31 + 5) would turn negative.
  const Json me = {{"canAttackTime", 2},
                   {"buyTimes", 1},
                   {"todayReward", true},
                   {"totalDamage", 9000000000},
                   {"todayDamage", 3000000000},
                   {"todayAttackTimes", 1},
                   {"nowBossDamage", 2500000000},
                   {"nowBossDamage2", 7},
                   {"heroIds", Json::array({3, 1})},
                   {"damages", Json::array({4294967301, 5})},
                   {"recovers", Json::array({2147483653})}};
  ASSERT_TRUE(model().UpdateMeData(me));
  EXPECT_EQ(model().canAttackTime, 2);
  EXPECT_TRUE(model().todayReward);
  EXPECT_EQ(model().totalDamage, 9000000000);
  EXPECT_EQ(model().nowBossDamage, 2500000000);
  // The message key is heroIds, but its list ends up in rewardIds, in the order sent.
  EXPECT_EQ(model().rewardIds, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(model().damages, (std::vector<int64_t>{4294967301, 5}));
  EXPECT_EQ(model().recovers, (std::vector<int64_t>{2147483653}));

  Json fewer = me;
  fewer["heroIds"] = Json::array();
  fewer["damages"] = Json::array({1});
  // A shorter list must leave nothing of the longer one behind: damages goes from two entries to
  // one, and an empty heroIds clears rewardIds.
  ASSERT_TRUE(model().UpdateMeData(fewer));
  EXPECT_TRUE(model().rewardIds.empty());
  EXPECT_EQ(model().damages, (std::vector<int64_t>{1}));

  Json partial = me;
  partial.erase("recovers");
  partial["damages"] = Json::array({6, "x", 7});
  Engine::LogRecorder log;
  EXPECT_TRUE(model().UpdateMeData(partial));
  EXPECT_TRUE(
      log.Contains("response 1130: key \"damages\" element 1 skipped: not a 64-bit integer; "
                   "key \"recovers\" missing; the rest applied"));
  // Inside a list only the unreadable element drops out, so {6, "x", 7} becomes {6, 7}; a list
  // missing altogether keeps its former content.
  EXPECT_EQ(model().damages, (std::vector<int64_t>{6, 7}));
  EXPECT_EQ(model().recovers, (std::vector<int64_t>{2147483653}));
  EXPECT_EQ(model().rewardIds, (std::vector<int32_t>{3, 1}));
}

}  // namespace
}  // namespace Veyrun
