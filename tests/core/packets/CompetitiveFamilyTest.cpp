// Values the golden texts cannot show: the contest challenge's unset opponent and the
// last-64 bet list.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/packets/CompetitivePackets.h"

namespace Veyrun {
namespace {

class CompetitiveFamilyTest : public Testing::PacketTest {};

// Only operate is set, so the other values are the class defaults. An opponent nobody chose goes
// out as an explicit null, while an unset id goes out as 0.
TEST_F(CompetitiveFamilyTest, ContestChallengeWithOnlyOperateSetSendsNullEnemyAndIdZero) {
  for (int32_t operate : {WeiMianZhanChallengePacket::CHALLENGE, WeiMianZhanChallengePacket::GET_REWARD,
                          WeiMianZhanChallengePacket::GET_RESULT}) {
    WeiMianZhanChallengePacket packet;
    packet.operate = operate;
    Json data = packet.GetData();
    EXPECT_EQ(data["pktId"], 304);
    EXPECT_EQ(data["operate"], operate);
    EXPECT_EQ(data["id"], 0);
    // This has to come before the null check: operator[] on a non-const Json inserts a null for a
    // missing key, so is_null alone would pass even if the packet never wrote enemyId.
    ASSERT_TRUE(data.contains("enemyId"));
    EXPECT_TRUE(data["enemyId"].is_null()) << data.dump();
  }
}

// The list goes out as recorded, neither sorted nor stripped of repeats: {3,1,2,1} stays
// [3,1,2,1], and no bets give [] instead of a missing key.
TEST_F(CompetitiveFamilyTest, LastSixtyFourBetSendsEveryRecordedBetInOrder) {
  struct Case {
    std::vector<int32_t> ya64;
    std::string expected;
  };
  for (const Case& c : {Case{{}, "[]"}, Case{{5}, "[5]"}, Case{{3, 1, 2, 1}, "[3,1,2,1]"}}) {
    WeiMianZhanBiWuPacket packet;
    packet.operate = WeiMianZhanBiWuPacket::XIAZHU;
    packet.index = 0;
    packet.rmb = 500;
    packet.rank = 64;
    packet.ya64 = c.ya64;
    Json data = packet.GetData();
    EXPECT_EQ(data["ya64"].dump(), c.expected);
    EXPECT_EQ(data["roleId"], "") << "no player chosen on this screen";
  }
}

TEST_F(CompetitiveFamilyTest, DerivedMailClassesKeepTheBaseKeysUnderTheirOwnCodes) {
  ZhenYingEmailPacket zhenYing;
  WeiMianZhanEmailPacket weiMianZhan;
  struct Case {
    XueZhanEmailPacket* packet;
    int32_t pktId;
  };
  // Both packets are filled and built through the base pointer, so operate and id are the base
  // fields; only the code, 292 or 300, comes from the derived class.
  for (const Case& c : {Case{&zhenYing, 292}, Case{&weiMianZhan, 300}}) {
    c.packet->operate = XueZhanEmailPacket::GetReward;
    c.packet->id = 12;
    Json data = c.packet->GetData();
    EXPECT_EQ(data["pktId"], c.pktId);
    EXPECT_EQ(data["operate"], 2);
    EXPECT_EQ(data["id"], 12);
  }
}

}  // namespace
}  // namespace Veyrun
