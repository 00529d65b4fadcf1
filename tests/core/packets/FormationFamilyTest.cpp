// Formation requests sent under a code other than their own, and partly filled placements.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/defines/Opcodes.h"
#include "core/packets/FormationPackets.h"

namespace Veyrun {
namespace {

class FormationFamilyTest : public Testing::PacketTest {
 protected:
  static std::vector<std::string> KeyNames(BasePacket& packet) {
    std::vector<std::string> keys;
    // The object needs a name of its own: items() only refers to it, and a temporary used directly
    // in the loop header could be gone before the first step.
    const Json own = Testing::OwnKeys(packet);
    for (const auto& item : own.items()) keys.push_back(item.key());
    return keys;
  }
};

// The code is an ordinary field that the sender may replace after construction. The keys follow
// the class, not the code, and a 0 in the middle of skills keeps its place.
TEST_F(FormationFamilyTest, WeeklyArenaCodeKeepsTheClassKeys) {
  BuZhenPacket pkt;
  pkt.pktId = Opcodes::REQUEST_XUEZHAN_BUZHEN;
  pkt.operate = BuZhenPacket::Skill_Name;
  pkt.sysId = 320;
  pkt.skills = {11, 0, 13};
  pkt.bzName = "周赛";
  Json data = pkt.GetData();
  EXPECT_EQ(data["pktId"], 269);
  EXPECT_EQ(KeyNames(pkt), (std::vector<std::string>{"operate", "pos", "sysId", "heroIndex", "skills", "bzName"}));
  EXPECT_EQ(data["skills"], Json::parse("[11,0,13]"));
  EXPECT_EQ(data["bzName"], "周赛");

  BuZhenYiJianPacket multi;
  multi.pktId = Opcodes::REQUEST_XUEZHAN_MULTIBUZHEN;
  EXPECT_EQ(multi.GetData()["pktId"], 274);
}

// Both lists have their full size from the start, 20 cells and 3 skills, so they can be filled by
// index. Position 19 is the last cell, and untouched places go out as 0 instead of shortening the
// list.
TEST_F(FormationFamilyTest, CellsNoHeroTookStayZero) {
  BuZhenYiJianPacket pkt;
  pkt.heros[2] = 7;
  pkt.heros[19] = 9;
  pkt.skills[0] = 4;
  Json data = pkt.GetData();
  std::vector<int32_t> heros(20, 0);
  heros[2] = 7;
  heros[19] = 9;
  EXPECT_EQ(data["heros"], Json(heros));
  EXPECT_EQ(data["skills"], Json::parse("[4,0,0]"));
}

}  // namespace
}  // namespace Veyrun
