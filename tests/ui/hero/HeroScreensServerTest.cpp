// The detail screen over the scripted logic server: hero (1025) and gem (1228) replies reach the
// real models and, through them, the screen's power popup and gem dot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "models/hero/BaoShiModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/hero/HeroScreensFixture.h"

namespace Veyrun::Testing {
namespace {

// A hero record of reply 1025: template, index, rank level, stars and power.
std::string HeroReply(int32_t templateId, int32_t index, int32_t level, int32_t xing, int32_t zhanli) {
  return R"({"pd":1025,"a":0,"heros":[{"a":)" + std::to_string(templateId) + R"(,"b":)" + std::to_string(index) +
         R"(,"c":)" + std::to_string(level) + R"(,"d":)" + std::to_string(xing) +
         R"(,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[{"a":12,"b":0.5,"c":100.25}],"skills":[],"j":)" +
         std::to_string(zhanli) + R"(,"k":0,"l":0,"n":0}]})";
}

class HeroScreensServerTest : public HeroScreensTest {
 protected:
  void TearDown() override {
    server.reset();
    HeroScreensTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(HeroScreensServerTest, HeroAndGemRepliesReachTheDetailScreen) {
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  LinkTo(*server);
  server->Send(0, HeroReply(131, 1, 30, 3, 1000));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->heroModel->GetHeroVoByIndex(1) != nullptr; }));
  HeroVo* hero = models->heroModel->GetHeroVoByIndex(1);
  Formation({1});

  UiObject screen = Open(PANEL_ID::HeroPanel);
  HeroPanel* panel = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->Create(hero);
  ASSERT_TRUE(RunUntil([&] { return panel->pages[0].Get() != nullptr && panel->heroScene.Get() != nullptr; }));
  EXPECT_EQ(panel->txtZhanLi.Get()->text, "1000");
  EXPECT_FALSE(panel->pagePts[6].Get()->activeSelf());

  server->Send(0, HeroReply(131, 1, 30, 3, 1300));
  ASSERT_TRUE(EntryTest::RunUntil([] { return !HeroScreenRecord::Get().zhanLiUps.empty(); }));
  EXPECT_EQ(HeroScreenRecord::Get().zhanLiUps.back(), (std::pair<int32_t, int32_t>{1000, 1300}));
  EXPECT_EQ(models->heroModel->GetHeroVoByIndex(1), hero) << "the model updated the hero in place";
  EXPECT_EQ(panel->txtZhanLi.Get()->text, "1300");

  // A gem can now be synthesised: the gem reply redraws the gem tab's dot (rank 30 has gems open).
  HeroScreenFactsSeam::standIn().blBaoShi = true;
  server->Send(0, R"({"pd":1228,"a":1,"b":[{"a":1,"b":100,"c":false,"d":[{"a":10,"b":5,"c":0}],"e":1}]})");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->pagePts[6].Get()->activeSelf(); }));
  EXPECT_NE(models->baoshiModel->GetBaoShiVoByIndex(1), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
