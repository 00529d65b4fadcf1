// The star page over the scripted logic server: each star request (102) is answered with the
// hero list one row further, which the real hero model applies before the page redraws; the
// step into a new star count comes back as the result screen.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/ScriptedLogicServer.h"
#include "ui/hero/star/HeroStarFixture.h"

namespace Veyrun::Testing {
namespace {

std::string HeroList(int32_t index, int32_t xing) {
  return R"({"pd":1025,"a":0,"heros":[{"a":131,"b":)" + std::to_string(index) + R"(,"c":30,"d":)" +
         std::to_string(xing) + R"(,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[{"a":10,"b":0,"c":)" +
         std::to_string(1000 + 100 * xing) + R"(}],"skills":[],"j":100,"k":0,"l":0,"n":0}]})";
}

class HeroStarServerTest : public HeroStarTest {
 protected:
  void TearDown() override {
    server.reset();
    HeroStarTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
  int xing = 1;
};

TEST_F(HeroStarServerTest, EachStepComesBackAsTheNextRow) {
  Afford(true);
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  server->SetScript([this](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json packet = Json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == 102) reply.texts.push_back(HeroList(packet.value("targetIndex", 0), ++xing));
    return reply;
  });
  LinkTo(*server);
  server->Send(0, HeroList(3, 1));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->heroModel->GetHeroVoByIndex(3) != nullptr; }));
  HeroVo* hero = models->heroModel->GetHeroVoByIndex(3);
  HeroXingJieComponent* star = OpenPage(hero);
  ASSERT_NE(star, nullptr);
  ASSERT_TRUE(page.Find("btnJinHua").Active());
  page.Find("btnJinHua").Click();
  // Row 2 is the last sub-level of one star: the star-up button shows.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return page.Find("btnShengXing").Active(); }));
  EXPECT_EQ(hero->xing, 2);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShengXingResultPanel));
  page.Find("btnShengXing").Click();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::HeroShengXingConfirmPanel); }));
  Shown(PANEL_ID::HeroShengXingConfirmPanel).Find("btnShengXing").Click();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::HeroShengXingResultPanel); }));
  EXPECT_EQ(hero->xing, 3);
  EXPECT_EQ(star->imgStars[1].Get()->spriteName, "TY_xingjin");
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShengXingConfirmPanel));
}

}  // namespace
}  // namespace Veyrun::Testing
