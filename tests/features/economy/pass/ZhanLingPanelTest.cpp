// The battle pass screen over the real models, a small pass table and the features' install:
// the level rows and their claims, claim all, the header, the season countdown, the list's place
// and the way to the paid track.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/PassFixture.h"
#include "features/economy/pass/ZhanLingBar.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "features/economy/pass/ZhanLingPanel.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;

// Panel, List and Bar look the screen up again on each call, so they follow a test that destroys
// the panel and opens it anew; a pointer kept from an earlier call would not.
class ZhanLingPanelTest : public PassTest {
 protected:
  // Runs two frames after opening, so that a test reads the rows and the header once they are
  // drawn.
  UiObject OpenPass() {
    UiObject screen = Open(PANEL_ID::ZhanLingPanel);
    RunFrames(2);
    return screen;
  }
  ZhanLingPanel* Panel() const { return ui->GetPanelComponentById<ZhanLingPanel>(PANEL_ID::ZhanLingPanel); }
  // Gives null while the panel is not open, so a test that needs the list asserts on it first.
  EndlessScrollView* List() const { return Panel() ? Panel()->scrollView.Get() : nullptr; }
  ZhanLingBar* Bar(int index) const { return Row<ZhanLingBar>(List(), index); }

  // A row as "<reached +/-> <free: F button, f claimed, . none> <paid: P, p, .> <lock L/.>".
  std::string RowState(int index) const {
    // A row without a bar reads "missing", which matches no expected string, so an unbuilt row
    // fails by name instead of through a null pointer.
    ZhanLingBar* bar = Bar(index);
    if (!bar) return "missing";
    UiObject row(bar->gameObject());
    auto active = [&](const char* path) { return row.Find(path).Active(); };
    std::string s;
    // Exactly one of the two reached marks must be active. Both or neither gives '?', which no
    // case expects, so a half-switched row cannot pass for a reached or an unreached one.
    s += active("objYiKaiQi") && !active("objWeiKaiQi") ? '+'
                                                        : (!active("objYiKaiQi") && active("objWeiKaiQi") ? '-' : '?');
    s += ' ';
    // The button is tested before the claimed mark, so the mark counts only when the button is
    // hidden. For example "+ fP.": reached, free reward claimed, paid reward open to claim, no
    // lock.
    s += active("btnLingQuFree") ? 'F' : (active("objYiLingQuFree") ? 'f' : '.');
    s += active("btnLingQuPay") ? 'P' : (active("objYiLingQuPay") ? 'p' : '.');
    s += active("objPayLock") ? 'L' : '.';
    return s;
  }
};

// One pass state with what the screen must show for it and what claim all must do. In the cases
// below claimAll and tips exclude each other: a press either sends one request or shows one tip.
struct RowsCase {
  const char* name;
  int32_t level;
  bool pay;
  std::vector<int32_t> normal;
  std::vector<int32_t> rmb;
  std::vector<std::string> rows;  // levels 1 to 4
  Sends claimAll;                 // what claim all sends
  std::vector<std::string> tips;  // and the tips it shows
};

// Claim all is pressed on the same screen whose rows were just compared, so a mismatch between the
// row states and the claim-all condition shows within one case.
TEST_F(ZhanLingPanelTest, RowsShowWhatIsReachedClaimedAndOpenAndClaimAllFollows) {
  const RowsCase cases[] = {
      {"level 0: every row ahead, nothing to claim",
       0,
       false,
       {},
       {},
       {"- ..L", "- ..L", "- ..L", "- ..L"},
       {},
       {"所有奖励已领取"}},
      {"without the paid track no paid claim, and claim all still sends",
       3,
       false,
       {},
       {},
       {"+ F.L", "+ F.L", "+ F.L", "- ..L"},
       {{ZhanLingPacket::YIJIAN_REWARD, 0}},
       {}},
      {"with the track: claimed marks and the open claims",
       3,
       true,
       {1, 2},
       {1},
       {"+ fp.", "+ fP.", "+ FP.", "- ..."},
       {{ZhanLingPacket::YIJIAN_REWARD, 0}},
       {}},
      {"everything up to the level claimed",
       2,
       true,
       {1, 2},
       {1, 2},
       {"+ fp.", "+ fp.", "- ...", "- ..."},
       {},
       {"所有奖励已领取"}},
      // Claim all tests the paid half even without the track: level 1's paid reward is open.
      {"free claimed without the track still sends",
       1,
       false,
       {1},
       {},
       {"+ f.L", "- ..L", "- ..L", "- ..L"},
       {{ZhanLingPacket::YIJIAN_REWARD, 0}},
       {}},
  };
  // Four levels with a highest case level of 3, so the fourth row stays unreached in each case.
  SetLevels(4);
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is set before the screen opens, so the rows come from the first build and not from
    // a redraw.
    SetPass(c.level, c.pay, c.normal, c.rmb);
    // Sends of an earlier case would otherwise be counted in the PassSends comparison below.
    sent.clear();
    UiObject screen = OpenPass();
    ASSERT_TRUE(screen);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RowState(i), c.rows[i]) << "level " << i + 1;
    // The screen's own lock depends on the paid track alone, not on the level or the claims.
    EXPECT_EQ(screen.Find("objLockHaoHua").Active(), !c.pay);
    // Tips pile up over the cases. Remembering the count lets the check below compare just the
    // tips this press added.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(screen.Find("btnYiJianLingQu").Click());
    RunFrames(2);
    EXPECT_EQ(PassSends(), c.claimAll);
    const std::vector<std::string> tips = Tips();
    EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<long>(tipsBefore), tips.end()), c.tips);
    // The panel must be gone before the next case, whose OpenPass should build a new screen from
    // the new state.
    ui->DestroyInt(PANEL_ID::ZhanLingPanel);
    RunFrames(3);
  }
}

// List indexes start at 0 and levels at 1, so Bar(1) must send level 2 and Bar(2) level 3. Two
// different rows are used because a row with a claim under way takes no second tap.
TEST_F(ZhanLingPanelTest, TheRowClaimsSendTheirLevelWithTheirTrack) {
  SetLevels(4);
  SetPass(3, true, {1}, {1});
  OpenPass();
  ASSERT_TRUE(UiObject(Bar(1)->gameObject()).Find("btnLingQuFree").Click());
  ASSERT_TRUE(UiObject(Bar(2)->gameObject()).Find("btnLingQuPay").Click());
  EXPECT_EQ(PassSends(), (Sends{{ZhanLingPacket::LINGQU_NORMAL, 2}, {ZhanLingPacket::LINGQU_PAY, 3}}));
  // The model still holds level 1 alone after the free claim for level 2 was sent; claimed levels
  // change with the server's answer, not with the tap.
  EXPECT_EQ(models->zhanLingModel->normalRewards, (std::vector<int32_t>{1})) << "nothing is marked before the answer";
}

// Walks one row through four ways a wait ends: a refusal, a pass message, the timeout and a lost
// connection. Each step starts a new claim, so a row that stayed blocked would leave a send out of
// the final list.
TEST_F(ZhanLingPanelTest, AClaimWaitsForItsAnswerBeforeTheRowTakesTapsAgain) {
  SetLevels(4);
  SetPass(3, true);
  OpenPass();
  UiObject row(Bar(0)->gameObject());
  row.Find("btnLingQuFree").Click();
  // The wait belongs to the row and not to the button: the paid tap is swallowed while the free
  // claim is open, though both rewards are claimable.
  row.Find("btnLingQuPay").Click();
  EXPECT_EQ(PassSends(), (Sends{{ZhanLingPacket::LINGQU_NORMAL, 1}})) << "one claim until it is answered";
  Respond(R"({"pd":1004,"a":27,"b":0,"c":"领取失败","d":70})");
  RunFrames(2);
  EXPECT_FALSE(Bar(0)->Claiming()) << "a refusal frees the row";
  row.Find("btnLingQuPay").Click();
  // The answer marks the paid reward of level 1 as claimed and leaves the free one open, so the
  // free button is still there for the timeout step.
  Respond(PassMessage(3, 0, {}, {1}, true));
  RunFrames(3);
  EXPECT_FALSE(Bar(0)->Claiming()) << "the redraw frees the row";
  // The bar is fetched again after the redraw instead of going through the older row handle.
  UiObject(Bar(0)->gameObject()).Find("btnLingQuFree").Click();
  // 600 frames are 10 s at 60 frames a second; the two extra frames carry the clock past the
  // limit.
  RunFrames(10 * 60 + 2);
  EXPECT_FALSE(Bar(0)->Claiming()) << "10 s without an answer free it";
  UiObject(Bar(0)->gameObject()).Find("btnLingQuFree").Click();
  // Without this check the next expectation would also hold for a tap that never started a claim.
  ASSERT_TRUE(Bar(0)->Claiming());
  EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, std::string("logicserver"));
  EXPECT_FALSE(Bar(0)->Claiming()) << "a lost link frees it: the claim will get no answer";
  // Five claims were tapped and four are listed: the paid tap made during the first wait is the
  // one that sent nothing.
  EXPECT_EQ(PassSends(), (Sends{{ZhanLingPacket::LINGQU_NORMAL, 1},
                                {ZhanLingPacket::LINGQU_PAY, 1},
                                {ZhanLingPacket::LINGQU_NORMAL, 1},
                                {ZhanLingPacket::LINGQU_NORMAL, 1}}));
}

TEST_F(ZhanLingPanelTest, TheHeaderShowsExperienceTowardsTheNextLevelOrTheTop) {
  struct Case {
    int32_t level;
    int32_t exp;
    const char* text;
    float fill;
    bool buyLevel;
  };
  // The bar is experience over the level's need, 30 / 100 = 0.3. The last case has 40 experience
  // too, yet the top level replaces the numbers by a fixed text, fills the bar and hides the level
  // purchase.
  const Case cases[] = {
      {2, 30, "[90FF7F]30[-][FFE8A1]/100[-]", 0.3f, true},
      {0, 0, "[90FF7F]0[-][FFE8A1]/100[-]", 0.0f, true},
      {5, 40, "[FFE8A1]已满级[-]", 1.0f, false},
  };
  // Five levels make level 5 the last row of the table, and that is what turns the third case into
  // the top level.
  SetLevels(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    SetPass(c.level, false, {}, {}, c.exp);
    UiObject screen = OpenPass();
    EXPECT_EQ(screen.Find("txtNowLevel").Text(), std::to_string(c.level));
    EXPECT_EQ(screen.Find("txtExp").Text(), c.text);
    // Read from the image itself, as the fill is no text that the screen lookup could return.
    EXPECT_FLOAT_EQ(Panel()->imgExp->fillAmount, c.fill);
    EXPECT_EQ(screen.Find("btnBuyLevel").Active(), c.buyLevel);
    ui->DestroyInt(PANEL_ID::ZhanLingPanel);
    RunFrames(3);
  }
}

// Crosses the month's end in two steps, one second before it and exactly on it, since the boundary
// moment must already belong to the new month.
TEST_F(ZhanLingPanelTest, TheCountdownReachesTheMonthsEndAndThenCountsToTheNextOne) {
  // 1 February 2025 00:00 at UTC+8; February has 28 days.
  constexpr int64_t kFebruary = 1738339200000;
  SetLevels(2);
  UiObject screen = OpenPass();
  // The server clock runs on with the frames' real time, so each moment is read at once.
  DataPool::instance->SetServerTime(kFebruary - 1000);
  // Update is called directly instead of running frames, so no frame time passes between setting
  // the clock and reading the text.
  Panel()->Update();
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:01");
  DataPool::instance->SetServerTime(kFebruary);
  Panel()->Update();
  // 28 days of 24 hours are 672 hours. The hours are not split into days, so the field grows
  // beyond two digits.
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "672:00:00");
  // The target itself must move on. Were it kept at 1 February, the time left would be zero from
  // here on.
  EXPECT_EQ(Panel()->targetTime, kFebruary + 28LL * 86'400'000);
}

// The season ends with the month: November's end is 1 December, December's is next year's 1 January.
TEST(ZhanLingSeasonEnd, DecemberEndsAtTheNextYearsFirstDay) {
  struct Case {
    int64_t now, end;  // UTC+8
  };
  // The month is taken at UTC+8. With plain UTC months the second end would come 8 hours later, at
  // 1735689600000 instead of 1735660800000.
  const Case cases[] = {
      {1731600000000, 1732982400000},  // 15 November 2024 -> 1 December 2024
      {1735574400000, 1735660800000},  // 31 December 2024 -> 1 January 2025
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(ZhanLingHeader::GetTargetTime(c.now), c.end);
  }
}

// The jump to the player's level belongs to the first build. A redraw that repeated it would pull
// the list away from the row being read each time a pass message arrives.
TEST_F(ZhanLingPanelTest, TheFirstBuildScrollsToTheLevelAndRedrawsKeepThePlayersPlace) {
  SetLevels(20);
  SetPass(10, false);
  OpenPass();
  ASSERT_NE(List(), nullptr);
  // Level 10 is at index 9.
  EXPECT_EQ(List()->TopIndex(), 9) << "the row of level 10";
  // Moves to a row that is neither the old level's nor the new one's, so keeping the place differs
  // from scrolling to a level.
  List()->MoveToIndexSync(3);
  RunFrames(2);
  // The offset is taken after two frames, so it is the settled position that is compared with the
  // one after the redraw.
  const Engine::Vector2 place = List()->panel->clipOffset();
  Respond(PassMessage(12, 0, {}, {}, false));
  RunFrames(3);
  // A redraw that scrolled again would put level 12, index 11, at the top. The offset is compared
  // as well as the index, since a shift within one row would leave the index at 3.
  EXPECT_EQ(List()->panel->clipOffset().y, place.y);
  EXPECT_EQ(List()->TopIndex(), 3);
  // Shows that the redraw did take place; without it an ignored message would pass the position
  // checks.
  EXPECT_EQ(Panel()->txtNowLevel->text, "12");
}

// Level 50 is index 49. Its neighbours on both sides are checked too, so a rule such as "from 50
// on" or "up to 50" fails.
TEST_F(ZhanLingPanelTest, TheFiftiethRowAloneHasNoLinkToTheNext) {
  // With 60 levels the fiftieth row is not the last one, so the missing link cannot come from the
  // end of the list.
  SetLevels(60);
  // Level 49 makes the first build scroll to index 48, which brings the three rows under test into
  // view.
  SetPass(49, false);
  OpenPass();
  for (int index : {48, 49, 50}) ASSERT_NE(Bar(index), nullptr) << index;
  EXPECT_TRUE(Bar(48)->objExp->activeSelf());
  EXPECT_FALSE(Bar(49)->objExp->activeSelf());
  EXPECT_TRUE(Bar(50)->objExp->activeSelf());
}

TEST_F(ZhanLingPanelTest, OnStartItRaisesThePassOnceWithoutPayloadBeforeListening) {
  SetLevels(3);
  // Set beforehand, so that the false value at the end proves that opening the screen clears it.
  models->zhanLingModel->clickTip = true;
  int raised = 0;
  // Starts as true, the failing value, so the final check also fails if the probe is never called.
  bool drawnBefore = true;
  auto probe = CallBackFunctionWithObject::Named(nullptr, "probe", [&](const Payload& payload) {
    ++raised;
    EXPECT_TRUE(payload.IsNone());
    // init is still set while the first draw is ahead. A panel that cannot be found counts as
    // drawn, so a failed lookup cannot pass as the right order.
    drawnBefore = Panel() == nullptr || !Panel()->init;
  });
  // The probe must listen before the screen opens, because the event is raised during the opening.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_ZHANLING, probe);
  OpenPass();
  // The probe holds references to locals of this test, so it has to leave the shared event centre
  // before they go out of scope.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_ZHANLING, probe);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(drawnBefore) << "the raise runs before the screen's first draw";
  EXPECT_FALSE(models->zhanLingModel->clickTip);
}

TEST_F(ZhanLingPanelTest, APassEventWithoutPayloadRedrawsFromWhatTheModelHolds) {
  SetLevels(4);
  SetPass(1, false);
  UiObject screen = OpenPass();
  // The model is changed behind the screen's back, so the new level can reach the screen only
  // through a redraw that reads the model.
  models->zhanLingModel->level = 3;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ZHANLING, Payload());
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtNowLevel").Text(), "3");
  // Index 2 is level 3, which was unreached at level 1, so the rows are redrawn along with the
  // header.
  EXPECT_EQ(RowState(2), "+ F.L");
  // An event without a payload must not be read as a message with default values, which would set
  // the level back.
  EXPECT_EQ(models->zhanLingModel->level, 3);
}

// No SetLevels call here, so the table has no level at all. The screen still opens, and the log
// names the table as the reason for the empty list.
TEST_F(ZhanLingPanelTest, AnEmptyPassTableOpensWithNoRowsAndNoLevelPurchase) {
  UiObject screen = OpenPass();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(List()->datas.empty());
  EXPECT_FALSE(screen.Find("btnBuyLevel").Active());
  EXPECT_TRUE(log->Contains("ZhanLingPanel: the pass table"));
}

TEST_F(ZhanLingPanelTest, TheTrackButtonOpensThePurchaseUntilThePassReportsItBought) {
  SetLevels(3);
  SetPacks({60, 300});
  UiObject screen = OpenPass();
  ASSERT_TRUE(screen.Find("btnBuyZhanLing").Click());
  EXPECT_TRUE(Shown(PANEL_ID::ZhanLingChongZhiPanel));
  // The purchase screen is closed first, so that finding none after the second tap proves that
  // this tap did not open it.
  ui->DestroyInt(PANEL_ID::ZhanLingChongZhiPanel);
  RunFrames(3);
  // The bought track arrives in a pass message while the screen stays open, so the lock and the
  // button's behaviour must change without reopening.
  Respond(PassMessage(0, 0, {}, {}, true));
  RunFrames(2);
  EXPECT_FALSE(screen.Find("objLockHaoHua").Active());
  ASSERT_TRUE(screen.Find("btnBuyZhanLing").Click());
  RunFrames(2);
  // The same button now answers with a tip instead of the purchase screen.
  EXPECT_EQ(Tips().back(), "已购买");
  EXPECT_EQ(ui->GetPanelComponentById<BasePanel>(PANEL_ID::ZhanLingChongZhiPanel), nullptr);
}

TEST_F(ZhanLingPanelTest, ALevelRowWithBothTracksMatchesItsDump) {
  SetLevels(3);
  // Both levels are reached and have their free reward claimed, but just level 1 has the paid one.
  // Row 2 therefore mixes both states and can tell the two tracks apart.
  SetPass(2, true, {1, 2}, {1});
  OpenPass();
  ZhanLingBar* bar = Bar(1);
  ASSERT_NE(bar, nullptr);
  // Hand-worked values of level 2: reached, free claimed (greyed), paid open, no lock.
  EXPECT_EQ(bar->txtLevel->text, "2");
  EXPECT_EQ(RowState(1), "+ fP.");
  // An assertion, as the next line reads through the optional, which must hold a value.
  ASSERT_TRUE(bar->itemFree[0]->dropVo.has_value());
  EXPECT_EQ(bar->itemFree[0]->dropVo->itemNum, 20);
  EXPECT_EQ(bar->itemPay[0]->dropVo->itemType, 3);
  EXPECT_EQ(bar->itemPay[0]->dropVo->itemNum, 2);
  EXPECT_FALSE(bar->itemFree[1]->gameObject()->activeSelf()) << "one reward per track: the second cell is hidden";
  EXPECT_EQ(bar->itemFree[0]->imgColorBg->color, (Engine::Color{0, 0, 0, 1})) << "the claimed cell is greyed";
  EXPECT_EQ(bar->itemPay[0]->imgColorBg->color, (Engine::Color{1, 1, 1, 1}));
  // Recorded from the code's own output: it only detects a change of the row, the checks above
  // pin what the row must show.
  ExpectDump(UiObject(bar->gameObject()), "ZhanLingBar-both-tracks.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
