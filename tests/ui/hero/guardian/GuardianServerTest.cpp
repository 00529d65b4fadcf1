// The guardian-star upgrade over the scripted logic server: a hold through a tier's last steps
// goes out as requests, the server's hero and bag replies reach the real models, the screen
// follows them, breaks through once and hands over to the success screen.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedLogicServer.h"
#include "ui/hero/guardian/GuardianFixture.h"

namespace Veyrun::Testing {
namespace {

// Reply 1025 with one hero (template, index, rank level 80, three stars, guardian level).
std::string HeroReply(int32_t templateId, int32_t index, int32_t shouhuxing) {
  // The hero's fields travel under one-letter keys: "a" takes the template, "b" the index the
  // models look it up by and "e" the guardian level. All else is the same in each reply, so two
  // replies differ only in what the test passes.
  return R"({"pd":1025,"a":0,"heros":[{"a":)" + std::to_string(templateId) + R"(,"b":)" + std::to_string(index) +
         R"(,"c":80,"d":3,"e":)" + std::to_string(shouhuxing) +
         R"(,"f":0,"g":0,"h":0,"i":0,"attProVos":[{"a":10,"b":5000,"c":0}],"skills":[],"j":1000,"k":0,"l":0,"n":0}]})";
}
// Both counts are totals, not changes. A step costs ten common items and one material, so a stock
// of 5 steps is sent as 50 and 5, and after one step as 40 and 4.
std::string BagReply(int32_t common, int32_t material) {
  return R"({"pd":1003,"a":[{"a":20001,"b":20001,"c":)" + std::to_string(common) + R"(},{"a":10024,"b":10024,"c":)" +
         std::to_string(material) + "}]}";
}

class GuardianServerTest : public GuardianTest {
 protected:
  void TearDown() override {
    // The server goes first, while everything the base fixture tears down still exists.
    server.reset();
    GuardianTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(GuardianServerTest, AHoldThroughTheServerBreaksThroughOnce) {
  Start();
  // Each step: the guardian level rises by "upTime" and the bag pays for it.
  auto level = std::make_shared<std::atomic<int>>(8);
  // The handler copies both shared pointers, so the counters live as long as it does: the server
  // is a member and outlasts the test body, where locals would be gone.
  auto stock = std::make_shared<std::atomic<int>>(5);
  server = std::make_unique<ScriptedLogicServer>(
      ScriptedLogicServer::Options{}, [level, stock](int, const std::string& text) {
        ScriptedLogicServer::Reply reply;
        // With exceptions switched off, text that is no JSON parses to a discarded value. It then
        // fails the is_object check and gets an empty reply.
        Json packet = Json::parse(text, nullptr, false);
        if (!packet.is_object() || packet.value("pktId", 0) != 103) return reply;
        const int up = packet.value("upTime", 1);
        level->fetch_add(up);
        stock->fetch_sub(up);
        // The bag stands before the hero, so the payment is listed ahead of the level it bought.
        // After the first step this is 40 and 4, then level 9.
        reply.texts = {BagReply(10 * stock->load(), stock->load()), HeroReply(kRace0Hero, 1, level->load())};
        return reply;
      });
  LinkTo(*server);
  // The opening state has to match the counters above, 5 steps of stock and level 8, because the
  // handler only counts on from them.
  server->Send(0, BagReply(50, 5));
  server->Send(0, HeroReply(kRace0Hero, 1, 8));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->heroModel->GetHeroVoByIndex(1) != nullptr; }));
  HeroVo* hero = models->heroModel->GetHeroVoByIndex(1);

  UiObject screen = Open(PANEL_ID::HeroPanel);
  detail = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
  ASSERT_NE(detail, nullptr);
  detail->Create(hero);
  detail->ChangePage(HeroPanel::kShenGePage);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return detail->pages[HeroPanel::kShenGePage].Get() != nullptr; }));
  auto* page = detail->pages[HeroPanel::kShenGePage].Get()->GetComponent<HeroShouHuXingComponent>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return page->heroShouHuXingComponent.Get() != nullptr; }));
  EXPECT_TRUE(UiObject(page->btnShengJi.Get()).Click());
  UiObject upgrade = Shown(PANEL_ID::HeroShouHuXingConfirmPanel);
  ASSERT_TRUE(upgrade);

  UiObject button = upgrade.Find("fitWidget1/fitWidget2/bottomWidget/btnShengJi");
  // The button is not released anywhere in this test; the hold has to end by itself at the
  // breakthrough.
  ASSERT_TRUE(button.Press(true));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return hero->shouhuxing == 10; }));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::HeroShouHuXingTuPoSuccessPanel); }));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel); }));
  EXPECT_TRUE(EntryTest::RunUntil([&] { return page->lastlLevel == 1; })) << "the page follows to tier 1";
  int requests = 0;
  // The stock would pay for five steps and only two are used, so a third request would mean the
  // hold ran on past level 10.
  for (const std::string& text : server->Received(0)) {
    Json packet = Json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == 103) {
      ++requests;
      EXPECT_EQ(packet["targetIndex"], 1);
      EXPECT_EQ(packet["upTime"], 1);
    }
  }
  EXPECT_EQ(requests, 2) << "8 → 9 → 10, then the hold stops";
  EXPECT_EQ(hero->shouhuxing, 10);
}

}  // namespace
}  // namespace Veyrun::Testing
