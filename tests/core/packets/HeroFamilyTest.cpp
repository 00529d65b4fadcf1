// Hero requests whose defaults matter when the sender sets only part of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/packets/HeroPackets.h"

namespace Veyrun {
namespace {

class HeroFamilyTest : public Testing::PacketTest {};

// Each builder sets only what its sender would, and the expected object spells out the whole set
// of keys, so a changed default in a field nobody touched fails here.
TEST_F(HeroFamilyTest, KeysTheSenderLeavesAloneGoOutWithTheirDefaults) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<BasePacket>()> build;
    Json expected;  // own keys, in wire order
  };
  const std::vector<Case> cases = {
      {"gem combine names only the gems",
       [] {
         auto p = std::make_unique<BaoShiPacket>();
         p->operate = 3;
         p->baoshis = {7, 8, 9};
         return p;
       },
       Json::parse(R"({"operate":3,"heroIndex":0,"equipIndex":0,"equipIndex2":0,"baoshis":[7,8,9]})")},
      {"gem replace carries both gems",
       [] {
         // The fields are set in a different order from the one expected: heroIndex comes last
         // here but second on the wire. The order belongs to the class, not to the assignments.
         auto p = std::make_unique<BaoShiPacket>();
         p->operate = 8;
         p->equipIndex = 11;
         p->equipIndex2 = 12;
         p->heroIndex = 5;
         return p;
       },
       Json::parse(R"({"operate":8,"heroIndex":5,"equipIndex":11,"equipIndex2":12,"baoshis":[]})")},
      {"awakening keeps its default hero kind",
       [] {
         // heroTemplateId is not set, and its default is 80000001, not 0; a sender that means
         // another hero kind must set it.
         auto p = std::make_unique<JueXingPacket>();
         p->operate = JueXingPacket::OPERATE_JIHUO;
         return p;
       },
       Json::parse(R"({"operate":2,"heroTemplateId":80000001})")},
      {"skill mastery keeps the same default hero kind",
       [] {
         auto p = std::make_unique<SkillZhuanJingPacket>();
         p->operate = SkillZhuanJingPacket::OPERATE_FANGQI;
         return p;
       },
       Json::parse(R"({"operate":3,"heroTemplateId":80000001})")},
      {"a one-tap maximum carries its step count",
       [] {
         auto p = std::make_unique<HeroEquipPacket>();
         // The member is called index but its wire key is "targetIndex".
         p->index = 42;
         p->equipType = 2;
         p->upTime = 6;
         return p;
       },
       Json::parse(R"({"targetIndex":42,"equipType":2,"upTime":6})")},
  };
  for (const Case& c : cases) {
    Json data = c.build()->GetData();
    Json own = Json::object();
    bool past = false;
    for (const auto& item : data.items()) {
      // Copying comes before the test for "seed", so seed itself is left out and the first key
      // kept is the one after it. For the last case that is targetIndex. A class key written ahead
      // of seed would be missing from own and fail the comparison.
      if (past) own[item.key()] = item.value();
      if (item.key() == "seed") past = true;  // the envelope ends here
    }
    EXPECT_EQ(own.dump(), c.expected.dump()) << c.name;
  }
}

}  // namespace
}  // namespace Veyrun
