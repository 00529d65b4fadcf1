// The pass purchases over the socket: a scripted logic server answers the level purchase (70)
// and the paid track (38) with the pass state (1225, after 1054 for the track), or refuses with
// its notice (1004). The success tip follows the answer; a refusal changes nothing.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/PassFixture.h"
#include "features/economy/pass/ZhanLingBuyLevelPanel.h"
#include "features/economy/pass/ZhanLingChongZhiPanel.h"
#include "features/economy/pass/ZhanLingPanel.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Drives the pass dialogs with taps while their requests travel over a real link to a scripted
// server, whose handler picks the reply from the packet number and two flags. SetUp prepares the
// pass, the balances and the notice listener before it links. A test sets a flag if it wants a
// refusal or silence, confirms a purchase, then runs frames until the answer shows in the model,
// the tips or the dialog. Nothing may change before that answer, so several checks stand between
// the confirmation and the first wait.
class PassServerTest : public PassTest {
 protected:
  // PassTest::SetUp reads this flag, so it has to be cleared before SetUp runs. Left on, the
  // requests would be captured by the fixture instead of going to the server.
  PassServerTest() { captureSends = false; }
  void SetUp() override {
    PassTest::SetUp();
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          // With exceptions off, malformed text gives a discarded value; it is not an object, so
          // the reply stays empty.
          const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
          if (!j.is_object()) return reply;
          const int pkt = j.value("pktId", 0);
          // Tested ahead of `refuse`, so silence wins if both are set. It covers the level
          // purchase alone; a track purchase is still answered.
          if (unanswered && pkt == Opcodes::REQUEST_ZHANLING) return reply;
          if (refuse && (pkt == Opcodes::REQUEST_ZHANLING || pkt == Opcodes::REQUEST_CHONGZHI)) {
            // `d` names the refused request. The refused track test waits for a notice with that
            // request number.
            reply.texts.push_back(R"({"pd":1004,"a":27,"b":0,"c":"购买失败","d":)" + std::to_string(pkt) + "}");
          } else if (pkt == Opcodes::REQUEST_ZHANLING && j.value("operate", 0) == ZhanLingPacket::LEVEL_UP) {
            // `id` is the number of levels bought, added to the level 10 that SetUp gives the
            // pass: a request for 3 answers with level 13. Change both places together.
            reply.texts.push_back(PassMessage(10 + j.value("id", 0), 0, {}, {}, false));
          } else if (pkt == Opcodes::REQUEST_CHONGZHI && j.value("id", 0) == 25) {
            // The recharge answer goes first and the pass state second. The level stays 10, so the
            // track flag is the only thing the purchase alters.
            reply.texts.push_back(R"({"pd":1054})");
            reply.texts.push_back(PassMessage(10, 0, {}, {}, true));
          }
          return reply;
        });
    SetLevels(50);
    SetPass(10, false);
    // Enough for all 40 remaining levels at 100 diamonds each, 4000 in total, and for exactly one
    // paid track. No test here is stopped by a shortage.
    models->roleVo->zuanshi = 10000;
    models->roleVo->weimianjiejing = kTrackPrice;
    // A silent link is found dead within two seconds.
    Settings::Current().Set("net.pingSeconds", "1");
    Settings::Current().Set("net.pongTimeoutSeconds", "1");
    // The server's notices show as the game's scenes show them.
    EventCenter::instance().AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                        CallBackFunctionWithObject::Make(ui, &UIManager::SuccessTip));
    // Linked last, so that the settings, the listener and the pass state are in place before any
    // message can arrive.
    LinkTo(*server);
  }
  void TearDown() override {
    // The handler reaches this fixture through `this`, so the server goes before the base fixture
    // takes its parts down.
    server.reset();
    PassTest::TearDown();
  }
  bool TipShown(const std::string& text) const {
    for (const std::string& tip : Tips())
      if (tip == text) return true;
    return false;
  }
  // Confirms the question now open.
  void Confirm() {
    // A failed assertion here leaves only this helper; the calling test runs on to its next line.
    UiObject question = Shown(kConfirmPanelId);
    ASSERT_TRUE(question.Find("BtnOK").Click());
  }
  template <class D>
  D* Dialog(int32_t id) const {
    // Null once the panel is gone, which the tests take as the sign that a dialog has closed.
    return ui->GetPanelComponentById<D>(id);
  }

  // Atomic because a test sets it after the server has started, while the handler reads it as
  // requests come in.
  std::atomic<bool> refuse{false};
  // The purchase is read and never answered.
  std::atomic<bool> unanswered{false};
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(PassServerTest, BoughtLevelsShowSuccessWhenTheServersPassArrives) {
  UiObject pass = Open(PANEL_ID::ZhanLingPanel);
  ASSERT_TRUE(pass.Find("btnBuyLevel").Click());
  UiObject dialog = Shown(PANEL_ID::ZhanLingBuyLevelPanel);
  // The target opens at 11, so two taps make it 13 and the request asks for 3 levels.
  for (int i = 0; i < 2; ++i) dialog.Find("btnAdd").Click();
  ASSERT_TRUE(dialog.Find("btnOK").Click());
  Confirm();
  EXPECT_FALSE(TipShown("购买成功")) << "not before the answer";
  ASSERT_TRUE(EntryTest::RunUntil([&] { return TipShown("购买成功"); }));
  EXPECT_EQ(models->zhanLingModel->level, 13);
  EXPECT_TRUE(
      EntryTest::RunUntil([&] { return Dialog<ZhanLingBuyLevelPanel>(PANEL_ID::ZhanLingBuyLevelPanel) == nullptr; }));
  EXPECT_EQ(pass.Find("txtNowLevel").Text(), "13");
}

TEST_F(PassServerTest, ARefusedLevelPurchaseShowsOnlyTheNoticeAndTheDialogTakesTapsAgain) {
  refuse = true;
  Open(PANEL_ID::ZhanLingPanel);
  UiObject dialog = Open(PANEL_ID::ZhanLingBuyLevelPanel);
  ASSERT_TRUE(dialog.Find("btnOK").Click());
  Confirm();
  auto* buy = Dialog<ZhanLingBuyLevelPanel>(PANEL_ID::ZhanLingBuyLevelPanel);
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->Waiting());
  // The dialog's release and the notice are waited for separately, so the test does not depend on
  // which comes first.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !buy->Waiting(); }));
  EXPECT_TRUE(EntryTest::RunUntil([&] { return TipShown("购买失败"); })) << "the server's notice";
  EXPECT_FALSE(TipShown("购买成功"));
  EXPECT_EQ(models->zhanLingModel->level, 10);
  // Compares the pointer taken before the answer, so a dialog closed and opened anew would not
  // pass. The target is still the 11 it opened with.
  EXPECT_EQ(Dialog<ZhanLingBuyLevelPanel>(PANEL_ID::ZhanLingBuyLevelPanel), buy) << "left as it was";
  EXPECT_EQ(buy->targetLevel, 11);
}

TEST_F(PassServerTest, ALevelPurchaseLostOnASilentLinkIsNamedAndTheDialogTakesTapsAgainAtOnce) {
  unanswered = true;
  Open(PANEL_ID::ZhanLingPanel);
  UiObject dialog = Open(PANEL_ID::ZhanLingBuyLevelPanel);
  // Starts before the purchase so that both log lines counted at the end fall within it.
  Engine::LogRecorder log;
  ASSERT_TRUE(dialog.Find("btnOK").Click());
  Confirm();
  auto* buy = Dialog<ZhanLingBuyLevelPanel>(PANEL_ID::ZhanLingBuyLevelPanel);
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(buy->Waiting());
  // The link may go silent only once the server has read the request. What is lost is then the
  // answer, not a request that never left.
  ASSERT_TRUE(server->WaitFor([&] {
    for (const std::string& text : server->Received(0))
      if (nlohmann::json::parse(text, nullptr, false).value("pktId", 0) == Opcodes::REQUEST_ZHANLING) return true;
    return false;
  }));
  server->Silence(0);
  // Short frames, so that the answer's own time-out cannot be what frees the dialog.
  const float sent = Engine::Time::time();
  // A limit in real time, so a dialog that is never freed fails the check below instead of hanging
  // the run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Each turn steps 2 ms of game time and sleeps at least 2 ms, so game time does not outrun real
  // time. A link found dead after about two seconds therefore frees the dialog well inside the
  // answer's own time-out.
  while (buy->Waiting() && std::chrono::steady_clock::now() < deadline) {
    Engine::Player::Step(0.002);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(buy->Waiting());
  EXPECT_LT(Engine::Time::time() - sent, ZhanLingBuyLevelPanel::kAnswerTimeoutSeconds);
  EXPECT_EQ(log.Count("ZhanLingBuyLevelPanel: the connection was lost before the level purchase was answered"), 1u);
  EXPECT_EQ(log.Count("logicserver: request 70 (pIn "), 1u) << "the lost request, by its code";
  EXPECT_EQ(models->zhanLingModel->level, 10);
}

TEST_F(PassServerTest, TheTrackCountsAsBoughtOnlyWhenThePassReportsIt) {
  UiObject pass = Open(PANEL_ID::ZhanLingPanel);
  ASSERT_TRUE(pass.Find("btnBuyZhanLing").Click());
  UiObject dialog = Shown(PANEL_ID::ZhanLingChongZhiPanel);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  Confirm();
  // Confirming grants nothing locally; the flag turns only with the pass state that carries `e` as
  // true.
  EXPECT_FALSE(models->zhanLingModel->pay);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return TipShown("购买成功"); }));
  EXPECT_TRUE(models->zhanLingModel->pay);
  EXPECT_TRUE(
      EntryTest::RunUntil([&] { return Dialog<ZhanLingChongZhiPanel>(PANEL_ID::ZhanLingChongZhiPanel) == nullptr; }));
  EXPECT_FALSE(pass.Find("objLockHaoHua").Active());
  // With the track owned, the same button answers with a tip that it is already bought.
  ASSERT_TRUE(pass.Find("btnBuyZhanLing").Click());
  EntryTest::RunUntil([&] { return TipShown("已购买"); });
  EXPECT_TRUE(TipShown("已购买"));
}

TEST_F(PassServerTest, ARefusedTrackPurchaseLeavesTheTrackUnbought) {
  refuse = true;
  UiObject pass = Open(PANEL_ID::ZhanLingPanel);
  UiObject dialog = Open(PANEL_ID::ZhanLingChongZhiPanel);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  Confirm();
  // Waits until the data layer holds the notice for this very request, so the checks below look at
  // the state after the refusal and not before it.
  ASSERT_TRUE(EntryTest::RunUntil([] {
    const ResponseSuccessData* tip = DataPool::instance->tipData.get();
    return tip && tip->requestId == Opcodes::REQUEST_CHONGZHI;
  }));
  EXPECT_TRUE(EntryTest::RunUntil([&] { return TipShown("购买失败"); })) << "the server's notice";
  EXPECT_FALSE(models->zhanLingModel->pay);
  EXPECT_FALSE(TipShown("购买成功"));
  EXPECT_NE(Dialog<ZhanLingChongZhiPanel>(PANEL_ID::ZhanLingChongZhiPanel), nullptr);
  // The lock over the paid rewards stays, matching the unchanged flag in the model.
  EXPECT_TRUE(pass.Find("objLockHaoHua").Active());
}

}  // namespace
}  // namespace Veyrun::Testing
