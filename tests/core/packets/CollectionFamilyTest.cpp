// Collection requests with their fields set: each field reaches the wire under its own key, in
// the order of the class's key list (the written defaults are zeros and cannot show a swap).

#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/DataPool.h"
#include "core/packets/CollectionPackets.h"

namespace Veyrun {
namespace {

class CollectionFamilyTest : public Testing::PacketTest {};

TEST_F(CollectionFamilyTest, EveryFieldIsWrittenUnderItsOwnKey) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<BasePacket>()> make;
    std::string expected;
  };
  const Case cases[] = {
      // Taking the worn title off.
      {"ChengHaoPacket", [] { return std::make_unique<ChengHaoPacket>(); }, R"({"id":0})"},
      {"AchievementPacket",
       [] {
         auto p = std::make_unique<AchievementPacket>();
         p->taskId = 301;
         return p;
       },
       R"({"taskId":301})"},
      // The set screen: "max" still goes first.
      {"ChenLiePinShengXingPacket",
       [] {
         auto p = std::make_unique<ChenLiePinShengXingPacket>();
         p->id = 4001;
         p->max = true;
         return p;
       },
       R"({"max":true,"id":4001})"},
      {"ChenLiePinTaskPacket",
       [] {
         auto p = std::make_unique<ChenLiePinTaskPacket>();
         p->id = 8;
         p->operate = 2;
         return p;
       },
       R"({"id":8,"operate":2})"},
      {"DaZaoPacket",
       [] {
         auto p = std::make_unique<DaZaoPacket>();
         p->id = 3;
         p->operate = 5;
         return p;
       },
       R"({"id":3,"operate":5})"},
      // A guardian-star row's claim: the row's level in "param".
      {"TuJianGuanHeroPacket",
       [] {
         auto p = std::make_unique<TuJianGuanHeroPacket>();
         p->operate = TuJianGuanHeroPacket::ShouHuXing;
         p->param = 4;
         p->id = 1203;
         return p;
       },
       R"({"operate":6,"param":4,"id":1203})"},
      {"TuJianGuanChenLiePinPacket",
       [] {
         auto p = std::make_unique<TuJianGuanChenLiePinPacket>();
         p->operate = TuJianGuanChenLiePinPacket::JueXing;
         p->param = 2;
         p->id = 4002;
         return p;
       },
       R"({"operate":3,"param":2,"id":4002})"},
      {"QunXingZanGeHeroPacket",
       [] {
         auto p = std::make_unique<QunXingZanGeHeroPacket>();
         p->heroId = 1007;
         p->operate = 1;
         return p;
       },
       R"({"heroId":1007,"operate":1})"},
      {"QunXingZanGeSkillPacket",
       [] {
         auto p = std::make_unique<QunXingZanGeSkillPacket>();
         p->skillId = 55001;
         return p;
       },
       R"({"skillId":55001})"},
  };
  for (const Case& c : cases) {
    auto packet = c.make();
    EXPECT_EQ(Testing::OwnKeys(*packet).dump(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace Veyrun
