// The race trial over the socket: a scripted logic server answers the best-record request (57)
// with 1215, a won stage (56 operate 1) with the advanced 1214, and the daily claim (operate 4)
// with a 1214 that marks it claimed; the screens show what the server sends back.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/pve/race_trial/RaceTrialFixture.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianDailyBoxPanel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"
#include "ui/common/widgets/SelfCheckBox.h"

namespace Veyrun::Testing {
namespace {

// Runs the race trial screens against a live link instead of injected packets. Requests leave the
// screens through the socket, the handler turns each known one into a reply, and the screens
// change when that reply arrives, so the test polls with RunUntil. The handler's progress counter
// stands for the server's memory: it moves on with a won stage, and the daily claim repeats it
// unchanged.
class RaceTrialServerTest : public RaceTrialTest {
 protected:
  // Set in the constructor because the base SetUp reads the flag; set later, the requests would be
  // captured instead of reaching the server.
  RaceTrialServerTest() { captureSends = false; }
  void SetUp() override {
    RaceTrialTest::SetUp();
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      // Parsing runs without exceptions, so text that is not JSON ends here too and gets an empty
      // reply.
      if (!j.is_object()) return reply;
      const int pkt = j.value("pktId", 0);
      const int operate = j.value("operate", 0);
      if (pkt == Opcodes::REQUEST_BESTDATA) {
        reply.texts.push_back(Best(j.value("id", 0), kMe, 1830, "别人", 700));
      } else if (pkt == Opcodes::REQUEST_ShenGeShiLian && operate == 1) {
        // Counted before the reply is built: the first win answers progress 1, which the screen
        // shows as stage 2.
        ++progress;
        reply.texts.push_back(Trial({{1, progress, true}}));
      } else if (pkt == Opcodes::REQUEST_ShenGeShiLian && operate == 4) {
        reply.texts.push_back(Trial({{1, progress, true}}, {}, true));
      }
      return reply;
    });
    LinkTo(*server);
  }
  void TearDown() override {
    // The handler uses this fixture's progress, so the server goes first, while the rest of the
    // fixture still stands.
    server.reset();
    RaceTrialTest::TearDown();
  }

  int32_t progress = 0;
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(RaceTrialServerTest, TheServersRecordsProgressAndClaimAreWhatTheScreensShow) {
  Respond(Trial({{1, 0, true}}));
  RunFrames(1);
  auto vo = models->shenGeShiLianModel->GetShenGeShiLianVo(1);
  ui->CreateAsync(PANEL_ID::ShenGeShiLianChallengePanel, [vo](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<ShenGeShiLianChallengePanel>() : nullptr) panel->Create(vo);
  });
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianChallengePanel));
  auto* panel = ui->GetPanelComponentById<ShenGeShiLianChallengePanel>(PANEL_ID::ShenGeShiLianChallengePanel);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->groupBest.Get()->activeSelf(); }));
  EXPECT_EQ(panel->txtFastName.Get()->text, kMe);
  EXPECT_EQ(panel->txtZhanLiName.Get()->text, "别人");
  EXPECT_TRUE(panel->CheckRecord());

  BattleOf(19);
  auto report = std::make_shared<BattleEndReport>();
  report->jieJuType = 1;
  report->battleFm = 900;
  report->buZhenId = 481;
  report->seed = 4242;
  RaiseResult(report);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->txtLevel.Get()->text == "2"; })) << panel->txtLevel.Get()->text;
  EXPECT_TRUE(panel->checkSkipBuZhen.Get()->Enable());

  ASSERT_TRUE(Open(PANEL_ID::ShenGeShiLianDailyBoxPanel));
  auto* box = ui->GetPanelComponentById<ShenGeShiLianDailyBoxPanel>(PANEL_ID::ShenGeShiLianDailyBoxPanel);
  box->Claim();
  RunFrames(3);
  // The claim waits behind the confirm dialog; without this press no operate 4 leaves and dailyBox
  // stays false.
  ui->PressConfirmOK();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->shenGeShiLianModel->dailyBox; }));
}

}  // namespace
}  // namespace Veyrun::Testing
