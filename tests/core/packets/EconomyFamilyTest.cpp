// Economy requests with their fields set: each field reaches the wire under its own key (the
// written defaults are mostly zeros and cannot show two keys swapped), and the limited
// recruitment picks its code from the event's model id.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "PacketTest.h"
#include "core/DataPool.h"
#include "core/packets/EconomyPackets.h"

namespace Veyrun {
namespace {

class EconomyFamilyTest : public Testing::PacketTest {};

// Each case builds one packet, sets some fields and gives the exact text of its own keys. Fields
// set together get different values, so two swapped keys change the text. A field the builder
// leaves alone shows its default, and the name serves only the failure message.
TEST_F(EconomyFamilyTest, EveryFieldIsWrittenUnderItsOwnKey) {
  struct Case {
    std::string name;
    std::function<std::unique_ptr<BasePacket>()> make;
    std::string expected;
  };
  const Case cases[] = {
      {"ChongZhiPacket",
       [] {
         auto p = std::make_unique<ChongZhiPacket>();
         p->id = 7;
         return p;
       },
       R"({"id":7})"},
      {"ShouChongPacket",
       [] {
         // The member and its wire key are both spelled "oprate" here, unlike "operate" in the
         // other classes; the expected text pins that spelling.
         auto p = std::make_unique<ShouChongPacket>();
         p->oprate = ShouChongPacket::SHOUCHONGLIBAO;
         p->id = 17;
         return p;
       },
       R"({"oprate":21,"id":17})"},
      {"ZhanLingPacket",
       [] {
         auto p = std::make_unique<ZhanLingPacket>();
         p->operate = ZhanLingPacket::LEVEL_UP;
         p->id = 3;
         return p;
       },
       R"({"operate":4,"id":3})"},
      {"ShopPacket",
       [] {
         // operate is left alone, so the 1 in the expected text is this class's default, not 0.
         auto p = std::make_unique<ShopPacket>();
         p->id = 501;
         p->num = 9;
         return p;
       },
       R"({"operate":1,"id":501,"num":9})"},
      {"PackagePacket",
       [] {
         // num is not set and goes out as 1, so using a box without naming a count asks for one.
         auto p = std::make_unique<PackagePacket>();
         p->operate = PackagePacket::UseBoxItem;
         p->recordId = 88;
         return p;
       },
       R"({"operate":3,"recordId":88,"num":1})"},
      {"JiTanPacket",
       [] {
         auto p = std::make_unique<JiTanPacket>();
         p->operate = JiTanPacket::OPERATE_OPENPOS;
         p->num = 4;
         return p;
       },
       R"({"operate":2,"num":4})"},
      {"MuShenPacket",
       [] {
         // The two lists are separate arrays on the wire, each in the order given: 3101 and 5 come
         // first, 3102 and 1 second.
         auto p = std::make_unique<MuShenPacket>();
         p->itemIds = {3101, 3102};
         p->nums = {5, 1};
         return p;
       },
       R"({"itemIds":[3101,3102],"nums":[5,1]})"},
      {"LianZhiPacket",
       [] {
         // "itemTemlateId" is the key as it is sent; correcting the spelling in the class would
         // change the wire text and fail this case.
         auto p = std::make_unique<LianZhiPacket>();
         p->operate = LianZhiPacket::GETITEM;
         p->id = 2;
         p->itemTemlateId = 40;
         p->num = 6;
         return p;
       },
       R"({"operate":3,"id":2,"itemTemlateId":40,"num":6})"},
      {"LaXiangPacket",
       [] {
         auto p = std::make_unique<LaXiangPacket>();
         p->id = 12;
         p->operate = LaXiangPacket::OPERATE_CHOUJIANG_ALL;
         return p;
       },
       R"({"id":12,"operate":5})"},
      {"LaXiangDuiHuanPacket",
       [] {
         auto p = std::make_unique<LaXiangDuiHuanPacket>();
         p->targetItemId = 70;
         p->useItemId = 71;
         p->num = 3;
         return p;
       },
       R"({"targetItemId":70,"useItemId":71,"num":3})"},
      // Two replacement tickets used at once.
      {"ChouJiangHeroPacket",
       [] {
         // heroId and targetId play no part in this call but are still written, as 0, between
         // operate and num. The next case is the reverse: both heroes are set and num goes out as
         // 0.
         auto p = std::make_unique<ChouJiangHeroPacket>();
         p->id = 1;
         p->operate = ChouJiangHeroPacket::UseTiHuanQuan;
         p->num = 2;
         return p;
       },
       R"({"id":1,"operate":4,"heroId":0,"targetId":0,"num":2})"},
      {"ChouJiangHeroPacket replace",
       [] {
         auto p = std::make_unique<ChouJiangHeroPacket>();
         p->id = 2;
         p->operate = ChouJiangHeroPacket::ChangeHero;
         p->heroId = 1001;
         p->targetId = 1002;
         return p;
       },
       R"({"id":2,"operate":2,"heroId":1001,"targetId":1002,"num":0})"},
      {"XianShiDaZaoPacket",
       [] {
         auto p = std::make_unique<XianShiDaZaoPacket>();
         p->operate = XianShiDaZaoPacket::OPERATE_LINGQU_TASK;
         p->id = 9;
         return p;
       },
       R"({"operate":3,"id":9})"},
      {"DaTiePacket",
       [] {
         // Four different numbers in one packet, so any two of these keys changing places would
         // show in the text.
         auto p = std::make_unique<DaTiePacket>();
         p->operate = DaTiePacket::END_GAME;
         p->score = 1000;
         p->tie = 250;
         p->beishu = 2;
         return p;
       },
       R"({"operate":2,"score":1000,"tie":250,"beishu":2})"},
      {"Active15Packet",
       [] {
         // Only id is set; operate follows it on the wire with its default 0, the opposite order
         // to most of the packets above.
         auto p = std::make_unique<Active15Packet>();
         p->id = 15003;
         return p;
       },
       R"({"id":15003,"operate":0})"},
  };
  for (const Case& c : cases) {
    auto packet = c.make();
    // OwnKeys builds the packet and drops the envelope keys, sequence number included, so the
    // expected texts depend neither on the clock nor on how many cases ran earlier. The comparison
    // is on text, so the order of the keys counts too.
    EXPECT_EQ(Testing::OwnKeys(*packet).dump(), c.expected) << c.name;
  }
}

// The constructor argument chooses the code: 1 gives 61, and the other values tried, 0, 2 and 3,
// give 62. Zero matters because it shows that a model id of nothing falls to the second code, not
// the first.
TEST_F(EconomyFamilyTest, LimitedRecruitmentSendsTheFirstEventsCodeOnlyForModelOne) {
  struct Case {
    int32_t modelId;
    int32_t pktId;
  };
  for (const Case& c : {Case{1, 61}, Case{2, 62}, Case{0, 62}, Case{3, 62}}) {
    XianDingZhaoMuPacket packet(c.modelId);
    packet.operate = XianDingZhaoMuPacket::OPERATE_REPLACE_HERO;
    packet.id = 1005;
    Json data = packet.GetData();
    EXPECT_EQ(data["pktId"], c.pktId) << "model " << c.modelId;
    // The choice of code leaves the keys alone: both codes carry operate and id in the same order.
    // This builds the packet a second time, which is harmless because the changed sequence number
    // is filtered out.
    EXPECT_EQ(Testing::OwnKeys(packet).dump(), R"({"operate":2,"id":1005})") << "model " << c.modelId;
  }
  // The separate class for the second event takes no model id and has code 62 from the start.
  XianDingZhaoMu2Packet second;
  EXPECT_EQ(second.GetData()["pktId"], 62);
}

}  // namespace
}  // namespace Veyrun
