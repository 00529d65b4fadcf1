// The hero reset dialog: the price by rank step, the diamond check on OK, the request and the
// success action; and the request's way to a real logic server.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "models/role/RoleVo.h"
#include "support/ScriptedLogicServer.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/reset/HeroResetPanel.h"

namespace Veyrun::Testing {
namespace {

// OpenReset shows the dialog with an action that counts successes. Tests that call CaptureSends
// then read the outgoing packets from sent, while the last test links the client to a server of
// its own.
class HeroResetTest : public HeroScreensTest {
 protected:
  void SetUp() override {
    HeroScreensTest::SetUp();
    UsePrefab(PathOf(PANEL_ID::HeroResetPanel));
  }
  // The server goes first, before the base takes down the client that may be linked to it.
  void TearDown() override {
    server.reset();
    HeroScreensTest::TearDown();
  }
  // Keeps the dialog for the later Find calls and returns null if it did not open. The success
  // count is not reset here, so a test with several rounds clears it itself.
  HeroResetPanel* OpenReset(HeroVo* hero) {
    dialog = Open(PANEL_ID::HeroResetPanel);
    auto* panel = dialog ? dialog.get()->GetComponent<HeroResetPanel>() : nullptr;
    if (panel) panel->Create(hero, [this] { ++successes; });
    return panel;
  }
  bool IsOpen() const { return UIManager::Instance()->HadOpenPanel(PANEL_ID::HeroResetPanel); }
  std::vector<Json> Resets() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions: a text that is not JSON gives a discarded value, fails
      // is_object and is skipped.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 320) out.push_back(packet);
    }
    return out;
  }

  UiObject dialog;
  int successes = 0;
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(HeroResetTest, ThePriceFollowsTheRankStep) {
  const std::string free = "当前位阶重置不消耗钻石，返还全部资源（星阶资源不重置），是否重置？";
  const std::string thirty = "重置需消耗30钻石，返还全部资源（星阶资源不重置），是否重置？";
  const std::string fifty = "重置需消耗50钻石，返还全部资源（星阶资源不重置），是否重置？";
  // Both edges of each price range: steps 1 to 70 are free, 71 to 100 cost 30 and 101 to 140 cost
  // 50.
  const std::pair<int32_t, const std::string*> steps[] = {{1, &free},     {70, &free},    {71, &thirty},
                                                          {100, &thirty}, {101, &fifty}, {140, &fifty}};
  Start();
  for (const auto& [level, text] : steps) {
    // The step doubles as the hero's index, so each round has a hero of its own.
    auto hero = Own(level, 131, 100, level);
    ASSERT_NE(OpenReset(hero.get()), nullptr);
    EXPECT_EQ(dialog.Find("txtDesc").Text(), *text) << level;
    ui->Destroy(PANEL_ID::HeroResetPanel);
    // The next round must open a fresh dialog, not meet the one still closing.
    ASSERT_TRUE(RunUntil([this] { return !IsOpen(); }));
  }
}

TEST_F(HeroResetTest, OKPaysOrTipsAndAlwaysCloses) {
  struct Case {
    int32_t level, diamonds;
    bool sends;
  };
  // Each price is tried one diamond short and exactly met, 29 and 30 at step 71, 49 and 50 at step
  // 101, so a check with the wrong comparison fails. Step 70 must pass with none.
  const Case cases[] = {
      {70, 0, true},  {71, 29, false}, {71, 30, true},  {80, 29, false},
      {100, 30, true}, {101, 49, false}, {101, 50, true},
  };
  Start();
  CaptureSends();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.diamonds));
    sent.clear();
    successes = 0;
    models->roleVo->zuanshi = c.diamonds;
    auto hero = Own(c.level + 1000, 131, 100, c.level);
    ASSERT_NE(OpenReset(hero.get()), nullptr);
    // Tips pile up over the rounds, so this round's answer is the one at the old count.
    const size_t tips = Tips().size();
    dialog.Find("btnOK").Click();
    dialog.Find("btnOK").Click();  // a second tap while the dialog closes
    ASSERT_TRUE(RunUntil([this, tips] { return Tips().size() > tips; }));
    EXPECT_EQ(Tips()[tips], c.sends ? "重置成功" : "钻石不足");
    // Time for a second tip, which the second tap would cause if it were handled.
    RunFrames(5);
    EXPECT_EQ(Tips().size(), tips + 1) << "one answer";
    const auto resets = Resets();
    if (c.sends) {
      ASSERT_EQ(resets.size(), 1u);
      EXPECT_EQ(resets[0].value("targetIndex", 0), c.level + 1000);
      EXPECT_EQ(successes, 1);
    } else {
      EXPECT_TRUE(resets.empty());
      EXPECT_EQ(successes, 0);
    }
    EXPECT_TRUE(RunUntil([this] { return !IsOpen(); }));
    EXPECT_EQ(models->roleVo->zuanshi, c.diamonds) << "the client spends nothing itself";
  }
}

TEST_F(HeroResetTest, ClosingOtherwiseSendsNothing) {
  Start();
  CaptureSends();
  auto hero = Own(1, 131, 100, 30);
  ASSERT_NE(OpenReset(hero.get()), nullptr);
  dialog.Find("BtnCloseBg").Click();
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(); }));
  EXPECT_TRUE(Resets().empty());
  EXPECT_EQ(successes, 0);
}

// The request reaches a real logic server, whose hero list (the hero back at step 1, the day's
// count up) reaches the model.
TEST_F(HeroResetTest, TheResetGoesToTheServerAndItsHeroListComesBack) {
  Start();
  server = std::make_unique<ScriptedLogicServer>();
  // Answers only the reset packet and leaves others without a reply. The request's targetIndex is
  // put into the hero entry, so the list names the hero that was asked for.
  server->SetScript([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json packet = Json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == 320)
      reply.texts.push_back(R"({"pd":1025,"a":3,"heros":[{"a":131,"b":)" +
                            std::to_string(packet.value("targetIndex", 0)) +
                            R"(,"c":1,"d":3,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[],"skills":[],"j":100,"k":0,"l":0,"n":0}]})");
    return reply;
  });
  LinkTo(*server);
  auto hero = Own(5, 131, 100, 80);
  // Exactly the price at step 80, so the request passes the diamond check.
  models->roleVo->zuanshi = 30;
  ASSERT_NE(OpenReset(hero.get()), nullptr);
  dialog.Find("btnOK").Click();
  // The pointer was taken before the request, so this also requires the reply to update the
  // existing hero object instead of replacing it.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return hero->level == 1; }));
  EXPECT_EQ(models->heroModel->chongzhiTime, 3);
  EXPECT_EQ(successes, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
