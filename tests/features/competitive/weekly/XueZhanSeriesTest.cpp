// A continuous series over a socket to a scripted logic server: hub, matching, the server's
// battle replayed headless by the battle screen, the result with its countdown and the next
// challenge, three times, until the day's challenges run out.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "features/competitive/weekly/XueZhanChallengeResultPanel.h"
#include "features/competitive/weekly/XueZhanFixture.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

class XueZhanSeriesTest : public XueZhanTest {
 protected:
  static constexpr int kLeft = 3;

  XueZhanSeriesTest() { captureSends = false; }
  void SetUp() override {
    XueZhanTest::SetUp();
    // The sides are made before any battle warms the object pool.
    record = Record(1, WeeklyParts::kBattleType, 11).dump();
    server =
        std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [this](int, const std::string& text) {
          ScriptedLogicServer::Reply reply;
          const Json j = Json::parse(text, nullptr, false);
          if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_XUEZHAN) return reply;
          const int operate = j.value("operate", 0);
          if (operate == 1) {
            ++battles;
            reply.texts.push_back(State({{"a", 1000 + 25 * battles}, {"d", kLeft - battles}, {"i", battles}}).dump());
            reply.texts.push_back(record);
          } else if (operate == 4) {
            reply.texts.push_back(State({{"a", 1000 + 25 * battles}, {"d", kLeft - battles}, {"i", battles}}).dump());
          }
          return reply;
        });
  }
  void TearDown() override {
    server.reset();
    XueZhanTest::TearDown();
  }
  int Operate(int32_t operate) const {
    int n = 0;
    for (const std::string& text : server->Received(0)) {
      const Json j = Json::parse(text, nullptr, false);
      n += j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_XUEZHAN && j.value("operate", 0) == operate;
    }
    return n;
  }

  std::unique_ptr<ScriptedLogicServer> server;
  std::string record;
  int battles = 0;
};

TEST_F(XueZhanSeriesTest, ThreeChallengesRunOneAfterAnotherAndTheSeriesStopsWhenNoneIsLeft) {
  UseArenaFormation(3);
  Store::PlayerPrefs::SetInt(WeeklyParts::SkipKey(), 1);
  Start();
  LinkTo(*server);
  UiObject hub = Open(PANEL_ID::XueZhanChallengePanel);
  ASSERT_TRUE(hub);
  ASSERT_TRUE(EntryTest::RunUntil([&] { return hub.Find("txtChallengeNum").Text() == "3/10"; }));
  ASSERT_TRUE(hub.Find("btnLianXu").Click());
  for (int k = 1; k <= kLeft; ++k) {
    ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel); })) << k;
    // The replay runs on the battle screen until its routing opens the result.
    ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::BattlePanel); })) << k;
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel)) << k;
    ASSERT_TRUE(EntryTest::RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::XueZhanChallengeResultPanel); })) << k;
    UiObject result(ui->GetPanelByIntId(PANEL_ID::XueZhanChallengeResultPanel));
    const bool shown = EntryTest::RunUntil([&] { return result.Find("objUI").Active(); });
    if (!shown)
      for (const auto& line : log->Lines()) std::cerr << line.text << "\n";
    ASSERT_TRUE(shown) << k;
    EXPECT_EQ(battles, k);
    EXPECT_EQ(Model().battleTime, kLeft - k);
    EXPECT_EQ(result.Find("objUI/sideMe/txtJiFenAddMe").Text(), "+25") << k;
    if (k < kLeft) {
      EXPECT_TRUE(result.Find("objUI/txtLianXu").Active()) << k;
      // The countdown closes the result and the hub starts the next challenge.
      ASSERT_TRUE(EntryTest::RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::XueZhanChallengeResultPanel); })) << k;
      EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::BattlePanel)) << k;
    } else {
      EXPECT_FALSE(result.Find("objUI/txtLianXu").Active());
      EXPECT_EQ(result.Find("objUI/txtClose").Text(), XueZhanChallengeResultPanel::kSeriesEnded);
    }
  }
  // The last result waits for a tap: no fourth challenge.
  for (int i = 0; i < 20; ++i) RunFrames(30);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::XueZhanChallengeResultPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::XueZhanPiPeiPanel));
  EXPECT_EQ(Operate(1), kLeft);
  EXPECT_EQ(hub.Find("txtChallengeNum").Text(), "0/10");
}

}  // namespace
}  // namespace Veyrun::Testing
