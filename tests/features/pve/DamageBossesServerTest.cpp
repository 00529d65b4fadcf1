// The damage bosses over the socket: a scripted logic server answers the two-faced boss's data
// request (299 operate 1) with 1129 and 1130 and the box claim (operate 4) with 1130, and the
// deification report (63) with 1221; the screens show what the server sends back.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "battle/core/BattleEndReport.h"
#include "battle/core/BattleModel.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/DamageBossesFixture.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossPanel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "ui/battle/result/BattleResultRoutes.h"

namespace Veyrun::Testing {
namespace {

constexpr int64_t kStart = 1735952400000;  // Saturday 4 January 2025, 09:00 at UTC+8

class DamageBossesServerTest : public DamageBossesTest {
 protected:
  DamageBossesServerTest() { captureSends = false; }
  void SetUp() override {
    DamageBossesTest::SetUp();
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object()) return reply;
      const int pkt = j.value("pktId", 0);
      const int operate = j.value("operate", 0);
      if (pkt == Opcodes::REQUEST_BOSSHUODONG2 && operate == 1) {
        ++dataRequests;
        reply.texts.push_back(EventData(kStart, 2));
        reply.texts.push_back(MyData(3, claimed, claimed ? 3 : 0));
      } else if (pkt == Opcodes::REQUEST_BOSSHUODONG2 && operate == 4) {
        claimed = true;
        reply.texts.push_back(MyData(0, true, 3));
      } else if (pkt == Opcodes::REQUEST_ShenHuaBoss && operate == 1) {
        // The server's own resolution: one attempt used, its damage the best.
        reply.texts.push_back(Records({{2, 1, 8000, true}}));
      }
      return reply;
    });
    LinkTo(*server);
  }
  void TearDown() override {
    server.reset();
    DamageBossesTest::TearDown();
  }

  bool claimed = false;
  std::atomic<int> dataRequests{0};  // counted on the server thread
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(DamageBossesServerTest, TheTwoFacedScreenShowsTheServersDataAndTheClaimedBox) {
  // The event data the login asked for: without it the screen's refresh time lies in the past
  // and a second data request would race the injected answer below.
  Respond(EventData(kStart, 2));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShuangMianBossPanel));
  auto* boss = ui->GetPanelComponentById<ShuangMianBossPanel>(PANEL_ID::ShuangMianBossPanel);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return boss->txtChallengTime.Get()->text == "3/3"; })) << boss->txtChallengTime.Get()->text;
  EXPECT_TRUE(boss->objWuLi.Get()->activeSelf());
  EXPECT_EQ(boss->txtLingQuBox.Get()->text, "挑战3次首领可领取");
  Respond(MyData(0, false, 3));
  RunFrames(1);
  boss->BtnClick(boss->btnBox.Get());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return boss->objYiLingQu.Get()->activeSelf(); }));
  EXPECT_EQ(boss->txtChallengTime.Get()->text, "0/3");
  // Opened before the magic face's moment: the data is asked for once.
  EXPECT_EQ(dataRequests, 1);
}

TEST_F(DamageBossesServerTest, TheTrialReportIsAnsweredWithTheServersRecord) {
  Respond(Records({{2, 0, 100, true}}));
  RunFrames(1);
  ui->CreateAsync(PANEL_ID::ShenHuaShiLianEnterPanel, [](Engine::GameObject* go) {
    if (auto* enter = go ? go->GetComponent<ShenHuaShiLianEnterPanel>() : nullptr) enter->Create(2);
  });
  ASSERT_TRUE(Shown(PANEL_ID::ShenHuaShiLianEnterPanel));
  auto* enter = ui->GetPanelComponentById<ShenHuaShiLianEnterPanel>(PANEL_ID::ShenHuaShiLianEnterPanel);
  enter->BtnClick(enter->btnEnter.Get());
  // The battle ends as the battle screen passes it on.
  auto report = std::make_shared<BattleEndReport>();
  report->jieJuType = 1, report->bossDamage = 999999, report->bossGuan = 2, report->batOnlyIndex = 3;
  ResultContext context;
  context.battleType = BattleTypeDefine::SHENHUASHILIAN;
  context.shenHuaShiLianType = 2;
  context.battleModel = std::make_shared<BattleModel>();
  context.battleModel->batOnlyIndex = 3;
  auto route = ChooseResultRoute(context, *report);
  ASSERT_TRUE(route);
  const Payload payload = Payload::Of(std::shared_ptr<const BattleEndReport>(report));
  ui->CreateAsync(route->panelId, [configure = route->configure, payload](Engine::GameObject* go) {
    if (go && configure) configure(*go);
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, payload);
  });
  // The client's figure is only its view: the screen shows the server's answer.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return enter->txtChallengeTime.Get()->text == "1/2"; }));
  EXPECT_EQ(models->shenHuaShiLianModel->GetShenGeShiLianVo(2)->maxDamage, 8000);
}

}  // namespace
}  // namespace Veyrun::Testing
