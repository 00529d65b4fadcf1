// The forging hall: draw costs in stones or diamonds, the free ten-draw of the first hall, the
// busy guard and what releases it, the guarantee label, the recent exhibits, and the routing of
// results to the single and ten result screens and the new-exhibit show.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/collections/forging/ForgingFixture.h"
#include "platform/engine/media/Playback.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

using Ids = std::vector<int32_t>;

// Adds nothing to the hall fixture; it gives these tests a suite name of their own.
class DaZaoGuanPanelTest : public ForgingHallTest {};

// Each case opens a fresh hall with its own stones and draw counter, taps once, and checks the
// question, the request sent and the busy guard.
TEST_F(DaZaoGuanPanelTest, CostCasesAskForDiamondsOnlyForWholeDrawsTheStonesDoNotCover) {
  struct Case {
    const char* name;
    int32_t hall;
    int32_t stones, shilianTime;
    bool ten;
    std::string question;  // "" when sent at once
    // The draw ids run 3 and 4 for the first hall's single and ten, 5 and 6 for the second hall's.
    int32_t sentId;
  };
  // A draw takes 10 stones. A missing one costs 50 diamonds as a single draw and 45 within a ten,
  // so a ten-draw without stones asks 10 x 45 = 450 diamonds for 100 stones.
  const Case cases[] = {
      {"free ten-draw of the first hall", PANEL_ID::DaZaoGuanPanel, 0, 0, true, "", 4},
      // 35 stones cover 3 draws of 10: 7 missing, 7 x 45 diamonds for 70 stones.
      {"ten-draw with 35 stones", PANEL_ID::DaZaoGuanPanel, 35, 1, true,
       "陈列品原石不足，是否立即消耗315钻石购买70颗陈列品原石并打造", 4},
      {"ten-draw paid by stones", PANEL_ID::DaZaoGuanPanel, 100, 1, true, "", 4},
      // Some stones owned: the single draw still names one whole draw.
      {"single draw with 7 stones", PANEL_ID::DaZaoGuanPanel, 7, 1, false,
       "陈列品原石不足，是否立即消耗50钻石购买10颗陈列品原石并打造", 3},
      {"single draw paid by stones", PANEL_ID::DaZaoGuanPanel, 10, 1, false, "", 3},
      // The second hall's ten-draw id is 6: no free draw there.
      {"second hall, shilianTime 0", PANEL_ID::DaZaoGuanPanel2, 0, 0, true,
       "陈列品原石不足，是否立即消耗450钻石购买100颗陈列品原石并打造", 6},
      {"second hall single", PANEL_ID::DaZaoGuanPanel2, 10, 0, false, "", 5},
  };
  Start();
  // Enough for each question in the table, so no case can fail for want of diamonds.
  Diamonds(10000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stones(c.stones);
    // Zero ten-draws so far leaves the first hall's free one open; 1 means it is used up.
    Counter().shilianTime = c.shilianTime;
    UiObject screen = OpenHall(c.hall);
    ASSERT_TRUE(screen);
    // Drops whatever opening the hall sent, so the check below sees this tap's request alone.
    sent.clear();
    ASSERT_TRUE(screen.Find(c.ten ? "btnTen" : "btnOne").Click());
    RunFrames(3);
    if (!c.question.empty()) {
      ASSERT_NE(Question(), nullptr);
      EXPECT_EQ(Question()->request.desc, c.question);
      EXPECT_EQ(Question()->request.strTitle, "提示");
      EXPECT_TRUE(Question()->request.exceptGuide);
      EXPECT_TRUE(Draws().empty()) << "nothing before the answer";
      ui->PressConfirmOK();
      RunFrames(2);
    } else {
      EXPECT_EQ(Question(), nullptr);
    }
    EXPECT_EQ(Draws(), Ids{c.sentId});
    // No server answers here, so the guard and its mask must still be up after the request.
    EXPECT_TRUE(DaZaoGuanPanel::ifClick);
    EXPECT_TRUE(screen.Find("objMask").Active());
    // ifClick is static and still true at this point. The next case can draw only because it is
    // cleared between closing this hall and tapping in the next one.
    ui->Destroy(c.hall);
    if (ui->nowConfirmPanel) ui->PressConfirmCancel();
    RunFrames(60);
  }
}

TEST_F(DaZaoGuanPanelTest, TooFewDiamondsAfterConfirmingTipsAndSendsNothing) {
  Start();
  Stones(35);
  Diamonds(314);  // one short of 7 x 45
  Counter().shilianTime = 1;
  UiObject screen = OpenHall();
  ASSERT_TRUE(screen.Find("btnTen").Click());
  RunFrames(3);
  ui->PressConfirmOK();
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"钻石不足。"});
  EXPECT_TRUE(Draws().empty());
  // Giving up for lack of diamonds must not leave the guard set, or the hall would stay locked
  // with no request to release it.
  EXPECT_FALSE(DaZaoGuanPanel::ifClick);
  EXPECT_FALSE(screen.Find("objMask").Active());
}

TEST_F(DaZaoGuanPanelTest, DiamondsExactlyAtThePriceForgeAfterConfirming) {
  Start();
  Stones(35);
  // The boundary from the other side: a balance equal to the price is enough.
  Diamonds(315);  // 7 x 45
  Counter().shilianTime = 1;
  UiObject screen = OpenHall();
  ASSERT_TRUE(screen.Find("btnTen").Click());
  RunFrames(3);
  ui->PressConfirmOK();
  RunFrames(3);
  EXPECT_TRUE(Tips().empty());
  EXPECT_EQ(Draws(), Ids{4});
}

TEST_F(DaZaoGuanPanelTest, ARowWithoutStonesPerDrawOffersTheWholeDrawForDiamonds) {
  // With no stones per draw, working out how many draws the stones cover would divide by zero. The
  // row is treated as covering none, so even 500 stones lead to the full price of 10 x 45 = 450
  // diamonds for 10 x 0 = 0 stones.
  tables->staticZhaoMuPool->datapool[1].num = 0;  // row 4
  Start();
  Stones(500);
  Diamonds(10000);
  Counter().shilianTime = 1;
  UiObject screen = OpenHall();
  log->Clear();
  // Asked twice to show that the log line does not repeat. The bound below also accepts zero,
  // which covers a line written before the log was cleared.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(screen.Find("btnTen").Click());
    RunFrames(3);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->request.desc, "陈列品原石不足，是否立即消耗450钻石购买0颗陈列品原石并打造");
    ui->PressConfirmCancel();
    RunFrames(3);
  }
  EXPECT_LE(log->Count("costs 0 stones per draw"), 1u) << "logged once";
  EXPECT_TRUE(Draws().empty());
}

TEST_F(DaZaoGuanPanelTest, ASecondTapWhileADrawIsUnderWayDoesNothing) {
  Start();
  // 200 stones would pay for either later tap as well, so it is the guard that holds them back and
  // not the price.
  Stones(200);
  Counter().shilianTime = 1;
  UiObject screen = OpenHall();
  ASSERT_TRUE(screen.Find("btnTen").Click());
  ASSERT_TRUE(screen.Find("btnTen").Click());
  ASSERT_TRUE(screen.Find("btnOne").Click());
  RunFrames(3);
  EXPECT_EQ(Draws(), Ids{4});
  EXPECT_EQ(Question(), nullptr);
}

// The guard does not outlive its request; notices of other requests or draws keep it.
TEST_F(DaZaoGuanPanelTest, TheMaskIsReleasedByRefusalDisconnectOrTenSeconds) {
  struct Case {
    const char* name;
    std::function<void(DaZaoGuanPanelTest&)> end;
    bool released;
  };
  // Frames count as sixtieths of a second: 605 pass the ten-second limit and 540 stay inside it.
  // The notice with "d" 18 names a different request, and operation 9 is not the pending draw 3,
  // so neither may release the guard.
  const Case cases[] = {
      {"refusal notice", [](DaZaoGuanPanelTest& t) { t.Respond(Refusal()); }, true},
      {"lost connection",
       [](DaZaoGuanPanelTest&) { EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload("s")); },
       true},
      {"ten seconds", [](DaZaoGuanPanelTest& t) { t.RunFrames(10 * 60 + 5); }, true},
      {"nine seconds", [](DaZaoGuanPanelTest& t) { t.RunFrames(9 * 60); }, false},
      {"notice of another request",
       [](DaZaoGuanPanelTest& t) { t.Respond(R"({"pd":1004,"a":2,"b":7,"c":"","d":18})"); }, false},
      {"success of another operation", [](DaZaoGuanPanelTest& t) { t.Respond(Result(9, "101|501|1")); }, false},
  };
  Start();
  Stones(200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject screen = OpenHall();
    sent.clear();
    ASSERT_TRUE(screen.Find("btnOne").Click());
    RunFrames(1);
    c.end(*this);
    RunFrames(2);
    EXPECT_EQ(screen.Find("objMask").Active(), !c.released);
    // The second tap tests the guard itself, not just the mask: a released hall sends a second
    // draw, a held one stays at one.
    ASSERT_TRUE(screen.Find("btnOne").Click());
    RunFrames(1);
    EXPECT_EQ(Draws().size(), c.released ? 2u : 1u);
    EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel));
    ui->Destroy(PANEL_ID::DaZaoGuanPanel);
    RunFrames(60);
  }
}

TEST_F(DaZaoGuanPanelTest, LabelsShowTheGuaranteeUnclampedAndTheStoneCosts) {
  struct Case {
    int32_t baodiTime;
    std::string shown;
  };
  // The label is 20 minus the draws counted so far: 7 gives 13, and 23 gives -3, shown as it is.
  const Case cases[] = {{0, "20"}, {7, "13"}, {20, "0"}, {23, "-3"}};
  Start();
  for (const Case& c : cases) {
    Counter().baodiTime = c.baodiTime;
    UiObject screen = OpenHall();
    EXPECT_EQ(screen.Find("txtBaoDi").Text(), c.shown) << c.baodiTime;
    EXPECT_EQ(screen.Find("txtOne").Text(), "10");
    EXPECT_EQ(screen.Find("txtTen").Text(), "100");
    ui->Destroy(PANEL_ID::DaZaoGuanPanel);
    RunFrames(60);
  }
}

TEST_F(DaZaoGuanPanelTest, RecentExhibitsComeNewestFirstAndEmptyCellsAreInert) {
  // Order of owning stands for order of arrival, so 504, added last, must take the first cell.
  Own(501, 1);
  auto newest = Own(504, 1);
  newest->newTip = true;
  Start();
  UiObject screen = OpenHall();
  const auto& cells = Hall()->packageCells;
  ASSERT_EQ(cells.size(), static_cast<size_t>(DaZaoGuanPanel::kPackageCells));
  EXPECT_EQ(cells[0]->chenLiePinVo, newest);
  EXPECT_EQ(cells[1]->chenLiePinVo->id, 501);
  UiObject first(cells[0]->gameObject());
  EXPECT_EQ(first.Find("objActive/txtName").Text(), "陈列品504");
  EXPECT_TRUE(first.Find("objActive/objNew").Active());
  EXPECT_EQ(cells[1]->imgBg->spriteName, "TY_kuang_cheng");
  for (size_t k = 2; k < cells.size(); ++k) {
    UiObject empty(cells[k]->gameObject());
    EXPECT_TRUE(empty.Find("objInactive").Active()) << k;
    EXPECT_FALSE(empty.Find("objActive").Active()) << k;
  }
  // The click itself is accepted, since the cell is a live object; it is the missing exhibit that
  // keeps the detail closed.
  ASSERT_TRUE(UiObject(cells[3]->gameObject()).Click());
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::ChenLiePinPanel)) << "an empty cell does nothing";
  ASSERT_TRUE(first.Click());
  RunFrames(3);
  EXPECT_TRUE(IsOpen(PANEL_ID::ChenLiePinPanel));
  // The flag is cleared on the shared exhibit, and the cell's badge goes with it without the hall
  // being reopened.
  EXPECT_FALSE(newest->newTip);
  EXPECT_FALSE(first.Find("objActive/objNew").Active());
}

TEST_F(DaZaoGuanPanelTest, ASingleNewExhibitOpensTheResultAndTheShowFragmentsOnlyTheResult) {
  struct Case {
    const char* name;
    std::string reward;
    bool show;
  };
  // Rewards read as type, id and count. "101|501|1" is the exhibit itself, and "1|9501|3" is three
  // of its fragments, which must not bring up the new-exhibit show.
  const Case cases[] = {
      {"new exhibit", "101|501|1", true},
      {"fragments", "1|9501|3", false},
  };
  // The result names 501 by id alone, so the model has to hold it before the show can present it.
  Own(501, 1);
  Start();
  Stones(200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject screen = OpenHall();
    ASSERT_TRUE(screen.Find("btnOne").Click());
    RunFrames(1);
    Respond(Result(3, c.reward));
    RunFrames(2);
    EXPECT_EQ(Hall()->skeletonAnimation->GetCurrent(0)->animation, "dazaoguan_yici");
    EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel)) << "not before danchouDelay";
    // Two frames after the answer the animation plays and no result is open; by 72 frames, 1.2
    // seconds, the delay has passed and the hall is idle again.
    RunFrames(70);
    EXPECT_TRUE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel));
    EXPECT_EQ(IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel), c.show);
    EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel));
    EXPECT_FALSE(DaZaoGuanPanel::ifClick);
    EXPECT_FALSE(screen.Find("objMask").Active());
    EXPECT_EQ(Hall()->skeletonAnimation->GetCurrent(0)->animation, "dazaoguan_idle");
    // The screens on top go first and the hall last, so the next case starts with none of them
    // open.
    for (int32_t id : {PANEL_ID::DaZaoGuanFirstRewardPanel, PANEL_ID::DaZaoGuanRewardPanel, PANEL_ID::DaZaoGuanPanel})
      ui->Destroy(id);
    RunFrames(60);
  }
}

TEST_F(DaZaoGuanPanelTest, ATenDrawOpensTheTenResultsAfterItsDelay) {
  Start();
  Stones(200);
  Counter().shilianTime = 1;
  UiObject screen = OpenHall();
  ASSERT_TRUE(screen.Find("btnTen").Click());
  RunFrames(1);
  std::string rewards;
  for (int i = 0; i < 10; ++i) rewards += std::string(i ? "#" : "") + "1|9501|2";
  // Eleven elements go in and ten must come out, so one bad element costs neither the others nor
  // the screen.
  rewards += "#1|x|2";  // an element that cannot be read is skipped
  Respond(Result(4, rewards));
  RunFrames(2);
  EXPECT_EQ(voices, std::vector<std::string>{"UI/28-dzg"});
  // The delay is bracketed: nothing after 102 frames, about 1.7 seconds, and the results open by
  // 132, about 2.2 seconds.
  RunFrames(100);
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel)) << "not before shilianDelay";
  RunFrames(30);
  ASSERT_TRUE(IsOpen(PANEL_ID::DaZaoGuanTenRewardPanel));
  EXPECT_EQ(Ten()->dropVos.size(), 10u);
  EXPECT_EQ(Ten()->zhaomuId2, 4);
  EXPECT_FALSE(DaZaoGuanPanel::ifClick);
}

TEST_F(DaZaoGuanPanelTest, OverAScriptedServerARefusalFreesTheHallAndTheNextDrawIsShown) {
  // The handler shares this counter by pointer, and it is atomic so that counting does not depend
  // on which thread runs the handler.
  auto draws = std::make_shared<std::atomic<int>>(0);
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [draws](int, const std::string& text) {
    Json packet = Json::parse(text, nullptr, false);
    if (!packet.is_object() || packet.value("pktId", 0) != Opcodes::REQUEST_DAZAOCHOUJIANG)
      return ScriptedLogicServer::Reply{};
    // The first draw is refused and later ones succeed, so a single session covers both the
    // release and the normal path.
    if ((*draws)++ == 0) return ScriptedLogicServer::Reply{{ForgingHallTest::Refusal()}};
    // The exhibit list goes out before the draw result, so 502 is in the model by the time the
    // result names it.
    return ScriptedLogicServer::Reply{{R"({"pd":1204,"a":[{"a":502,"b":1,"c":0,"d":1}],"b":[],"c":0})",
                                       ForgingHallTest::Result(3, "101|502|1")}};
  });
  // The pieces are started by hand without capturing sends, because the requests must reach the
  // server.
  StartAssets(true);
  CreateManager();
  LinkTo(server);
  Stones(200);
  UiObject screen = OpenHall();
  ASSERT_TRUE(screen.Find("btnOne").Click());
  // The guard falling is the visible effect of the refusal; tapping again before that would be
  // swallowed.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !DaZaoGuanPanel::ifClick; }));
  EXPECT_FALSE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel));
  ASSERT_TRUE(screen.Find("btnOne").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return IsOpen(PANEL_ID::DaZaoGuanFirstRewardPanel); }));
  EXPECT_TRUE(IsOpen(PANEL_ID::DaZaoGuanRewardPanel));
  ASSERT_NE(Show(), nullptr);
  EXPECT_EQ(Show()->chenLiePinVo->id, 502);
}

}  // namespace
}  // namespace Veyrun::Testing
