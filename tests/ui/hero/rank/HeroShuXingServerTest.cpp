// The rank hold end to end: the page's button held while the scripted logic server answers each
// rank request late, with the hero record the real model applies.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ScriptedLogicServer.h"
#include "ui/hero/rank/HeroShuXingComponentFixture.h"

namespace Veyrun::Testing {
namespace {

class HeroShuXingServerTest : public RankPageTest {
 protected:
  void TearDown() override {
    server.reset();
    RankPageTest::TearDown();
  }
  std::vector<Json> Requests() const {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 101) out.push_back(packet);
    }
    return out;
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(HeroShuXingServerTest, AHoldThroughThreeRanksWaitsForEachLateReply) {
  for (StaticHeroVo& row : tables->staticHeroPool->datapool) row.maxLevel = 8;
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  LinkTo(*server);
  HeroVo record;
  record.templateId = 131, record.index = 7, record.level = 5, record.xing = 3, record.zhanli = 1000;
  record.atts = {{10, 1000}};
  server->Send(0, HeroReply(record));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->heroModel->GetHeroVoByIndex(7) != nullptr; }));
  HeroVo* hero = models->heroModel->GetHeroVoByIndex(7);
  HeroShuXingComponent* c = OpenPage(hero, false, false);
  ASSERT_NE(c, nullptr);

  page.Find("btnTiSheng").Press(true);
  for (size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(EntryTest::RunUntil([&] { return Requests().size() >= n; }));
    // The server holds its answer for a while: the hold waits with one request out.
    RunFrames(12);
    ASSERT_EQ(Requests().size(), n);
    const Json request = Requests().back();
    EXPECT_EQ(request["targetIndex"], 7);
    EXPECT_EQ(request["upTime"], 1);
    record.level += 1, record.zhanli += 100, record.atts[0].attValue += 50;
    server->Send(0, HeroReply(record));
    ASSERT_TRUE(EntryTest::RunUntil([&] { return hero->level == record.level; }));
  }
  // Rank 8 is the template's top: the button goes and nothing more is asked.
  EXPECT_TRUE(EntryTest::RunUntil([&] { return c->objMax.Get()->activeInHierarchy(); }));
  RunFrames(20);
  EXPECT_EQ(Requests().size(), 3u);
  EXPECT_FALSE(c->pressing());
  EXPECT_EQ(page.Find("txtShengMing").Text(), "1150");
  EXPECT_EQ(c->lastWeiJie(), 8);
  page.Find("btnTiSheng").Press(false);
}

}  // namespace
}  // namespace Veyrun::Testing
