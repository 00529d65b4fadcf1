// One rank-up end to end: the scripted logic server's messages fill the real models, the main
// character screen follows them, the result sequence asks for the plane-war state and opens the
// unlock tips, and the rank-target claim reaches the server.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "models/collections/ChengJiuModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/hero/maincharacter/MainCharactorFixture.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/maincharacter/OpenSystemTipPanel.h"
#include "ui/hero/maincharacter/WeiJieTargetTipPanel.h"

namespace Veyrun::Testing {
namespace {

// Uses a scripted server in place of captured requests, so both directions cross the link: role
// data comes in through Send, and requests are read back with Received.
class MainCharactorServerTest : public MainCharactorTest {
 protected:
  // The server goes first, while the models and screens it feeds are still installed; the base
  // teardown then removes those.
  void TearDown() override {
    server.reset();
    MainCharactorTest::TearDown();
  }
  // The counterpart of the fixture's Sent, reading what reached the server. Text that does not
  // parse becomes a discarded value, fails is_object and is skipped. Needs `server` to be set.
  std::vector<Json> Received(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(MainCharactorServerTest, ARankUpFromTheServerPlaysTheResultOpensTheTipsAndTheTargetIsClaimed) {
  Rank(16).openParams = {{3, 60002}};
  // The unlock line reads this rank entry, while the tip follows the system row's own condition,
  // level 16. That is why system 71 is announced for rank 18 yet appears in the tip at 16.
  Rank(18).openParams = {{4, 71}};
  System(71, "位面战", 16, 0, true, false);
  Targets({{1901, 6}, {1902, 16}});
  // No capture here, or the requests would be kept in `sent` and not reach the server.
  Start(false);
  server = std::make_unique<ScriptedLogicServer>();
  LinkTo(*server);
  server->Send(0, RoleMessage(15, 1200, 50));
  server->Send(0, R"({"pd":1086,"als":[{"a":2,"b":1}],"a":2})");
  server->Send(0, R"({"pd":1208,"a":[{"a":60001,"b":1}]})");
  // Target 1901 is already claimed and 1902 stands at 15 of 16, so neither can be claimed before
  // the rise.
  server->Send(0, R"({"pd":1085,"als":[{"id":1901,"num":15,"hadGetReward":true},{"id":1902,"num":15}]})");
  ASSERT_TRUE(
      EntryTest::RunUntil([&] { return models->roleVo->level == 15 && !models->chengjiuModel->cells.empty(); }));

  UiObject screen = Open(PANEL_ID::MainCharactorPanel);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen.Find("weiJie/txtWeiJieName").Text(), "黄金5阶");
  EXPECT_EQ(screen.Find("weiJie/txtExp").Text(), "1200/1500");
  EXPECT_EQ(screen.Find("groupOpenSystem/txtOpenSystem").Text(), "主角位阶到达史诗1阶时：获得主角技能寒冰箭");
  auto* panel = screen.get()->GetComponent<MainCharactorPanel>();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->tsChengHao.Get()->childCount() == 1; }));

  // The rise: the screen follows, and the result screen works from the updated record alone.
  server->Send(0, RoleMessage(16, 0, 80));
  server->Send(0, R"({"pd":1085,"als":[{"id":1902,"num":16}]})");
  ASSERT_TRUE(EntryTest::RunUntil([&] { return screen.Find("weiJie/txtWeiJieName").Text() == "史诗1阶"; }));
  EXPECT_EQ(screen.Find("groupOpenSystem/txtOpenSystem").Text(), "主角位阶到达史诗3阶时：开启位面战系统");
  ui->CreateAsync(PANEL_ID::MainWeiJieUpResultPanel);
  ASSERT_TRUE(Shown(PANEL_ID::MainWeiJieUpResultPanel));
  auto* result = ui->GetPanelComponentById<MainWeiJieUpResultPanel>(PANEL_ID::MainWeiJieUpResultPanel);
  EXPECT_EQ(result->txtWeiJie1.Get()->text, "黄金5阶");
  EXPECT_EQ(result->txtLastTiLi.Get()->text, "50");
  EXPECT_EQ(result->txtTiLi.Get()->text, "80");
  // Exactly one request: a second 303 already received would fail the condition.
  EXPECT_TRUE(server->WaitFor([&] { return Received(303).size() == 1; }));
  EXPECT_TRUE(EntryTest::RunUntil([&] { return IsOpen(kConfirmPanelId); }));
  // The test dismisses the confirm panel itself before waiting for the sequence to become
  // closeable and for the tip.
  ui->Destroy(kConfirmPanelId);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return result->closeable; }));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::OpenSystemTipPanel); }));
  auto* tip = ui->GetPanelComponentById<OpenSystemTipPanel>(PANEL_ID::OpenSystemTipPanel);
  // Skill 60002 comes from rank 16's own unlock entry.
  EXPECT_EQ(tip->nowSkillVo.templateId, 60002);
  ASSERT_EQ(tip->staticSystemOpenVos.size(), 1u);
  EXPECT_EQ(tip->staticSystemOpenVos.front()->name, "位面战");
  ui->Destroy(PANEL_ID::OpenSystemTipPanel);
  ui->Destroy(PANEL_ID::MainWeiJieUpResultPanel);

  // The rank target now reached is claimed.
  WeiJieTargetTipPanel* target = nullptr;
  // Creation is asynchronous and may hand over null, so `target` is set in the callback and the
  // wait below checks it before touching the button. The test starts Play itself.
  ui->CreateAsync(PANEL_ID::WeiJieTargetTipPanel, [&](Engine::GameObject* go) {
    target = go ? go->GetComponent<WeiJieTargetTipPanel>() : nullptr;
    if (target) target->Play();
  });
  ASSERT_TRUE(EntryTest::RunUntil([&] { return target && target->btnLingQu.Get()->activeSelf(); }));
  UiObject(target->gameObject()).Find("btnLingQu").Click();
  ASSERT_TRUE(server->WaitFor([&] { return Received(254).size() == 1; }));
  // The claim carries 1902, the target just reached, and not 1901, whose reward was already taken.
  EXPECT_EQ(Received(254)[0]["id"], 1902);
  EXPECT_TRUE(EntryTest::RunUntil([&] { return !IsOpen(PANEL_ID::WeiJieTargetTipPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
