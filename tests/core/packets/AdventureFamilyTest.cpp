// Values the golden texts cannot show: 64-bit keys beyond a double's exact range, the abyss
// hero records and the raid mail's inherited keys.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/packets/AdventurePackets.h"

namespace Veyrun {
namespace {

class AdventureFamilyTest : public Testing::PacketTest {};

// 2^53 + 1: a value that a trip through a double would turn into 2^53.
constexpr int64_t kBeyondDouble = 9'007'199'254'740'993;

TEST_F(AdventureFamilyTest, LongKeysCarryValuesBeyondADoubleExactly) {
  struct Case {
    std::string name;
    // Builds a packet with the value in the field under test. Each lambda returns its own packet
    // type, which converts to the base pointer, so one loop can serve all classes.
    std::function<std::unique_ptr<BasePacket>(int64_t)> make;
    std::string key;
  };
  const std::vector<Case> cases = {
      {"ShenHuaShiLianPacket.damage",
       [](int64_t v) {
         auto p = std::make_unique<ShenHuaShiLianPacket>();
         p->damage = v;
         return p;
       },
       "damage"},
      {"ShenYuanPacket.damage",
       [](int64_t v) {
         auto p = std::make_unique<ShenYuanPacket>();
         p->damage = v;
         return p;
       },
       "damage"},
      {"ShouLingZhanPacket.index",
       [](int64_t v) {
         auto p = std::make_unique<ShouLingZhanPacket>();
         p->index = v;
         return p;
       },
       "index"},
  };
  for (const Case& c : cases) {
    // Both signs are tried because the exact range of a double ends at 2^53 on either side; 3
    // shows that small values go out as integers too.
    for (int64_t value : {kBeyondDouble, -kBeyondDouble, int64_t{3}}) {
      Json data = c.make(value)->GetData();
      ASSERT_TRUE(data[c.key].is_number_integer()) << c.name;
      EXPECT_EQ(data[c.key].get<int64_t>(), value) << c.name;
      // The text is checked as well as the stored value, since the digits in the dump are what
      // would be sent.
      EXPECT_NE(data.dump().find("\"" + c.key + "\":" + std::to_string(value)), std::string::npos) << c.name;
    }
  }
}

TEST_F(AdventureFamilyTest, AbyssHeroesGoOutAsRecordsInListOrder) {
  struct Case {
    std::vector<HeroBattleDataVo> heros;
    std::string expected;
  };
  // The three numbers of a hero become a, b and c in that order. Hero 2 stays ahead of hero 1, so
  // the list isn't sorted, and zeros are written out instead of being dropped.
  const std::vector<Case> cases = {
      {{}, "[]"},
      {{{1101, 5000, 30}}, R"([{"a":1101,"b":5000,"c":30}])"},
      {{{2, 0, 100}, {1, 7, 0}}, R"([{"a":2,"b":0,"c":100},{"a":1,"b":7,"c":0}])"},
  };
  for (const Case& c : cases) {
    ShenYuanPacket packet;
    packet.operate = ShenYuanPacket::Battle;
    packet.heros = c.heros;
    EXPECT_EQ(packet.GetData()["heros"].dump(), c.expected);
  }
}

TEST_F(AdventureFamilyTest, AbyssMemberRoleIdIsNullUntilSet) {
  ShenYuanPacket packet;
  EXPECT_TRUE(packet.GetData()["roleId"].is_null());
  packet.operate = ShenYuanPacket::Get_Member_Full;
  packet.roleId = "r-42";
  packet.groupId = 9;
  // GetData is called again after the fields change, as the Json from an earlier call doesn't
  // follow the packet.
  Json data = packet.GetData();
  EXPECT_EQ(data["roleId"], "r-42");
  EXPECT_EQ(data["groupId"], 9);
}

// Unset fields don't share one default: id goes out as 0, time and bzId as -1. All of them are
// still written.
TEST_F(AdventureFamilyTest, LostTrialKeepsItsUnsetDefaults) {
  ShenGeShiLianPacket packet;
  packet.operate = 5;
  Json data = packet.GetData();
  EXPECT_EQ(data["operate"], 5);
  EXPECT_EQ(data["id"], 0);
  EXPECT_EQ(data["time"], -1);
  EXPECT_EQ(data["bzId"], -1);
}

TEST_F(AdventureFamilyTest, RaidMailSendsTheWeeklyArenaMailKeysUnderItsOwnCode) {
  ShouLingZhanEmailPacket packet;
  // The operation code comes from the weekly arena mail class, where GetReward is 2, while the
  // pktId of 72 is the raid mail's own.
  packet.operate = XueZhanEmailPacket::GetReward;
  packet.id = 77;
  Json data = packet.GetData();
  EXPECT_EQ(data["pktId"], 72);
  EXPECT_EQ(data["operate"], 2);
  EXPECT_EQ(data["id"], 77);
  const std::string text = data.dump();
  EXPECT_LT(text.find("\"seed\""), text.find("\"operate\"")) << "own keys follow the envelope";
  // Key order is part of the text. Sorted by name, "id" would come before "operate" and "operate"
  // before "seed", so both checks need the keys kept in the order they were written.
  EXPECT_LT(text.find("\"operate\""), text.find("\"id\""));
}

}  // namespace
}  // namespace Veyrun
