// The ultimate boss screen and its defeat panel over the real models and the features' install:
// the progress lines, fight or skip, the shop dot, the daily limits, the boss rank badge, the
// record panel chosen after a win, the daily box's one claim at a time and the first-visit
// greeting; the defeat panel's close buttons and coins.

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleModel.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/boss_ladders/BossLaddersFixture.h"
#include "features/pve/boss_ladders/ZJWXFail3DPanel.h"
#include "features/pve/boss_ladders/ZhongJiWuXianPanel.h"
#include "features/pve/boss_ladders/ZhongJiWuXianSmallPanels.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Fills by hand the ultimate model's state that the screen draws from: level 1, a running event,
// the boss and its battle. Tests change single fields after that and call Refresh.
class ZhongJiWuXianPanelTest : public BossLaddersTest {
 protected:
  void SetUp() override {
    BossLaddersTest::SetUp();
    ZJWXBossModel& m = Ultimate();
    m.nowLevel = 1, m.startTime = kBossLadderNow - 3600000, m.endTime = kBossLadderNow + 3600000;
    // make_shared copies the row, so later edits to the table do not reach the model.
    m.staticZJWXBossVo = std::make_shared<StaticZJWXBossVo>(tables->staticZJWXBossPool->datapool[0]);
    // Taken from the endless battle table, since the fixture leaves the ultimate one empty. Its
    // boss is unit 3000 with rank 5, matching the ids set below.
    m.showZJWXBattle = std::make_shared<StaticBattleEnemyVo>(tables->staticBattleWuXianBossPool->datapool[0]);
    m.staticEnemyVo = std::make_shared<StaticEnemyShuXingVo>(tables->staticEnemyShuXingPool->datapool[0]);
    m.enemyBossId = 3000, m.nowBossWeiJie = 5;
    // Empty record holders instead of null ones, for a ladder on which no record stands yet.
    m.fastInfoVo = std::make_shared<ActBossInfoVo>();
    m.zhanLiInfoVo = std::make_shared<ActBossInfoVo>();
  }
  ZhongJiWuXianPanel* Screen() const {
    return ui->GetPanelComponentById<ZhongJiWuXianPanel>(PANEL_ID::ZhongJiWuXianPanel);
  }
  UiObject OpenBoss() {
    UiObject screen = Open(PANEL_ID::ZhongJiWuXianPanel);
    RunFrames(2);
    return screen;
  }
  // Makes the open screen read the model again after a test has written to it directly.
  void Refresh() {
    Screen()->ShowView({});
    RunFrames(1);
  }
  // Counts the claims among the packets sent under this id: only operate 3 is one, and a packet
  // without the field reads as 0. The comparison adds 1 or 0.
  size_t BoxClaims() const {
    size_t n = 0;
    for (const Json& packet : Sent(Opcodes::REQUEST_ZHONGJIBOSS)) n += packet.value("operate", 0) == 3;
    return n;
  }
};

// The next goal is the tenth strictly above the best damage: 37 gives 40, but an exact 40 gives
// 50. It is not held at 100, so full damage names 110%.
TEST_F(ZhongJiWuXianPanelTest, TheDamageLineAndTheNextTenth) {
  UiObject screen = OpenBoss();
  ASSERT_TRUE(screen);
  const std::tuple<int32_t, const char*, const char*> cases[] = {
      {0, "最高曾对Boss造成0%的伤害", "对首领造成生命值10%可获得"},
      {37, "最高曾对Boss造成37%的伤害", "对首领造成生命值40%可获得"},
      {40, "最高曾对Boss造成40%的伤害", "对首领造成生命值50%可获得"},
      {100, "最高曾对Boss造成100%的伤害", "对首领造成生命值110%可获得"},
  };
  for (const auto& [pct, line, next] : cases) {
    Ultimate().dmgToBossPfb = pct;
    Refresh();
    EXPECT_EQ(screen.Find("txtHadDmgToBoss").Text(), line);
    EXPECT_EQ(screen.Find("txtGetBossRewTiShi").Text(), next);
  }
  // The level line counts beaten levels, so level 1 reads 0.
  EXPECT_EQ(screen.Find("txtNowLevel").Text(), "0");
  EXPECT_EQ(screen.Find("txtCanBatNum").Text(), "今日剩余次数1000次");
}

// Skipping is offered while the level is below the skip level: 29 of 30 skips, 30 fights. A skip
// level of 0 leaves the fight button at any level.
TEST_F(ZhongJiWuXianPanelTest, ExactlyOneOfFightAndSkipIsOffered) {
  UiObject screen = OpenBoss();
  ASSERT_TRUE(screen);
  const std::tuple<int32_t, int32_t, bool> cases[] = {{0, 1, false}, {30, 1, true}, {30, 29, true}, {30, 30, false}};
  for (const auto& [jump, level, skip] : cases) {
    SCOPED_TRACE(std::to_string(jump) + " at " + std::to_string(level));
    Ultimate().canJumpLv = jump, Ultimate().nowLevel = level;
    Refresh();
    EXPECT_EQ(screen.Find("btnJump").Active(), skip);
    EXPECT_EQ(screen.Find("btnZhanDou").Active(), !skip);
  }
}

TEST_F(ZhongJiWuXianPanelTest, TheShopDotFromFiftyCoins) {
  UiObject screen = OpenBoss();
  ASSERT_TRUE(screen);
  // The limit itself counts: 49 shows no dot, 50 does. The handler is called directly, so no event
  // or frame is needed in between.
  for (const auto& [coins, dot] : {std::pair{int64_t{49}, false}, std::pair{int64_t{50}, true}}) {
    models->roleVo->wuxianbi = coins;
    Screen()->OnShopPT({});
    EXPECT_EQ(screen.Find("btnShop/ptShop").Active(), dot) << coins;
  }
}

// The table holds rows 5 and 140 only, so looking up 150 as it stands would find nothing. Row 140
// supplies both parts of the badge: 3 for the number and 6 for the sprite name.
TEST_F(ZhongJiWuXianPanelTest, ABossRankAbove140ShowsRow140) {
  Ultimate().nowBossWeiJie = 150;
  UiObject screen = OpenBoss();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen.Find("txtBossWeiJie").Text(), "3");
  EXPECT_EQ(screen.Find("imgBossWeiJie").SpriteName(), "WEIJIE_06");
}

TEST_F(ZhongJiWuXianPanelTest, TheDailyLimitsAndAPendingFightRefuseWithTheTip) {
  // 100 is already refused, while 99 below still gets through.
  Ultimate().zjwxmodelDodyNum = 100;
  ASSERT_TRUE(OpenBoss());
  Screen()->BtnClick(Screen()->btnZhanDou.Get());
  RunFrames(2);
  // A refused tap must not leave the wait flag set, or the next valid tap would be refused as
  // well.
  EXPECT_FALSE(Screen()->waitZhanDou);
  ASSERT_EQ(Tips(), std::vector<std::string>{"到达今日挑战上限，请明天再来吧"});
  Ultimate().zjwxmodelDodyNum = 99;
  Screen()->BtnClick(Screen()->btnZhanDou.Get());
  RunFrames(1);
  EXPECT_TRUE(Screen()->waitZhanDou);
  // Tips pile up over the test, so a count still at 1 proves that the accepted tap added none.
  EXPECT_EQ(Tips().size(), 1u);
  // A second tap while the first fight is pending.
  Screen()->BtnClick(Screen()->btnZhanDou.Get());
  RunFrames(2);
  EXPECT_EQ(Tips().size(), 2u);
  EXPECT_EQ(Tips().back(), "到达今日挑战上限，请明天再来吧");
}

// Less is better for both values, and a standing 0 means no record yet, so a first win beats both.
// Panel 1 is for both records, 2 for time alone, 3 for power alone, and 0 opens none. Against 5400
// and 90000, a fight of 2700 and 120000 beats the time only, hence panel 2. Equal values beat
// nothing; one unit less is enough.
TEST_F(ZhongJiWuXianPanelTest, AWinOpensTheRecordPanelOfTheRecordsBeaten) {
  // (fast, power) as they stood, the fight's (time, power) → the panel.
  const std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> cases[] = {
      {0, 0, 2700, 120000, PANEL_ID::ZJWXBossUpdateRecode1Panel},
      {5400, 90000, 2700, 120000, PANEL_ID::ZJWXBossUpdateRecode2Panel},
      {1800, 150000, 2700, 120000, PANEL_ID::ZJWXBossUpdateRecode3Panel},
      {1800, 90000, 2700, 120000, 0},
      {2700, 120000, 2700, 120000, 0},
      {2701, 120001, 2700, 120000, PANEL_ID::ZJWXBossUpdateRecode1Panel},
  };
  for (const auto& [fast, power, time, zhanli, panel] : cases)
    EXPECT_EQ(ZhongJiWuXianPanel::RecordPanel(fast, power, time, zhanli), panel)
        << fast << "/" << power << " against " << time << "/" << zhanli;
}

TEST_F(ZhongJiWuXianPanelTest, TheBoxNeedsAFightAndWaitsForOneAnswer) {
  ASSERT_TRUE(OpenBoss());
  Screen()->BtnClick(Screen()->btnBox.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"挑战一次后可领取"});
  Ultimate().todayBattleTime = 1, Ultimate().dailyReward = false;
  Refresh();
  // Drops what was sent while opening and refreshing, so the count covers the three taps alone.
  sent.clear();
  // The taps come without a frame between them, so the guard has to be set inside the click
  // itself, not by a later update.
  for (int i = 0; i < 3; ++i) Screen()->BtnClick(Screen()->btnBox.Get());
  RunFrames(1);
  EXPECT_EQ(BoxClaims(), 1u);
  // Another request's notice leaves it waiting; the box's own answer shows the rewards.
  Respond(Notice(1, Opcodes::REQUEST_WUXIANBOSS));
  RunFrames(2);
  EXPECT_TRUE(Screen()->BoxPending());
  Respond(Notice(1, Opcodes::REQUEST_ZHONGJIBOSS, "18|0|20"));
  RunFrames(2);
  EXPECT_FALSE(Screen()->BoxPending());
  EXPECT_EQ(DataPool::instance->tipData->param2, "");
}

// With one fight done, the "fight first" state must be gone in both cases. Claimed shows the
// second label together with the claimed mark, unclaimed shows the third, and the two exclude each
// other.
TEST_F(ZhongJiWuXianPanelTest, OneFightTodayAlreadyCountsForTheBox) {
  ASSERT_TRUE(OpenBoss());
  struct Case {
    bool claimed;
  };
  for (const Case& c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.claimed);
    Ultimate().todayBattleTime = 1, Ultimate().dailyReward = c.claimed;
    Refresh();
    EXPECT_FALSE(Screen()->txtBoxState1->activeSelf());
    EXPECT_EQ(Screen()->txtBoxState2->activeSelf(), c.claimed);
    EXPECT_EQ(Screen()->objYiLingQu->activeSelf(), c.claimed);
    EXPECT_EQ(Screen()->txtBoxState3->activeSelf(), !c.claimed);
  }
}

// Three ways out of a waiting claim: a failure notice, a lost connection and a timeout. All run on
// one open screen, so each round also proves that the release before it lets a new claim start.
TEST_F(ZhongJiWuXianPanelTest, AnUnansweredBoxClaimIsReleased) {
  Ultimate().todayBattleTime = 1, Ultimate().dailyReward = false;
  ASSERT_TRUE(OpenBoss());
  for (int release = 0; release < 3; ++release) {
    SCOPED_TRACE(release);
    Screen()->BtnClick(Screen()->btnBox.Get());
    RunFrames(1);
    ASSERT_TRUE(Screen()->BoxPending());
    if (release == 0) {
      Respond(Notice(2, Opcodes::REQUEST_ZHONGJIBOSS));
      RunFrames(2);
    } else if (release == 1) {
      // No frame runs after this event, so the claim has to be released within the call.
      EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError, Payload("logicserver"));
    } else {
      // Sixty frames make a second. 540 frames are 9 s and must still wait; 65 more bring it to
      // just over 10 s, so the timeout lies between the two.
      RunFrames(9 * 60);
      EXPECT_TRUE(Screen()->BoxPending()) << "still waiting at 9 s";
      RunFrames(65);
    }
    EXPECT_FALSE(Screen()->BoxPending());
  }
}

TEST_F(ZhongJiWuXianPanelTest, TheGreetingOnlyOnAFreshEventAndOncePerDevice) {
  // The stored key outlives a panel, so it is deleted at the start and again at the end. Otherwise
  // the result would depend on which test ran before.
  Store::PlayerPrefs::DeleteKey("zjwxLvHadShow");
  // Something done already: no greeting, nothing stored.
  Ultimate().lastOpenLevel = 12, Ultimate().hadloseHp = 5;
  ASSERT_TRUE(OpenBoss());
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianTipPanel));
  EXPECT_FALSE(Store::PlayerPrefs::HasKey("zjwxLvHadShow"));
  ui->Destroy(PANEL_ID::ZhongJiWuXianPanel);
  RunFrames(2);
  // The last level opened is still 12. Only the lost hit points change, so they alone held the
  // greeting back before.
  Ultimate().hadloseHp = 0;
  ASSERT_TRUE(OpenBoss());
  EXPECT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianTipPanel); }, 60));
  EXPECT_EQ(ui->GetPanelComponentById<ZhongJiWuXianTipPanel>(PANEL_ID::ZhongJiWuXianTipPanel)->nowType, 1);
  EXPECT_EQ(Store::PlayerPrefs::GetString("zjwxLvHadShow"), "1");
  ui->Destroy(PANEL_ID::ZhongJiWuXianTipPanel);
  ui->Destroy(PANEL_ID::ZhongJiWuXianPanel);
  RunFrames(2);
  // Same model state as the opening that greeted. The stored key is the only thing that can stop
  // it now.
  ASSERT_TRUE(OpenBoss());
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianTipPanel));
  Store::PlayerPrefs::DeleteKey("zjwxLvHadShow");
}

// Differs from the greeting case above only in the last level, 1 instead of 12. The key must stay
// unset too, so that a greeting not shown is not recorded as shown.
TEST_F(ZhongJiWuXianPanelTest, NoGreetingWhenTheLastEventEndedAtLevelOne) {
  Store::PlayerPrefs::DeleteKey("zjwxLvHadShow");
  Ultimate().lastOpenLevel = 1, Ultimate().hadloseHp = 0;
  ASSERT_TRUE(OpenBoss());
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianTipPanel));
  EXPECT_FALSE(Store::PlayerPrefs::HasKey("zjwxLvHadShow"));
}

TEST_F(ZhongJiWuXianPanelTest, TheSkipButtonHidesWhenTheSkipOpensAndStaysHiddenUntilTheNextRefresh) {
  Ultimate().canJumpLv = 30;
  UiObject screen = OpenBoss();
  ASSERT_TRUE(screen);
  // Written again so that the refresh works from 30, whatever opening the screen did to the model.
  Ultimate().canJumpLv = 30;
  Refresh();
  ASSERT_TRUE(screen.Find("btnJump").Active());
  Screen()->BtnClick(Screen()->btnJump.Get());
  ASSERT_TRUE(RunUntil([&] { return ui->HadOpenPanel(PANEL_ID::ZhongJiWuXianJumpPanel); }));
  EXPECT_FALSE(screen.Find("btnJump").Active());
  // Closing the skip panel does not bring the button back; that takes a new ShowView, which
  // compares level 1 with 30 again.
  ui->Destroy(PANEL_ID::ZhongJiWuXianJumpPanel);
  RunFrames(2);
  EXPECT_FALSE(screen.Find("btnJump").Active());
  Refresh();
  EXPECT_TRUE(screen.Find("btnJump").Active());
}

// The state is set before opening, so the dump shows the first drawing, without a Refresh.
TEST_F(ZhongJiWuXianPanelTest, TheUltimateLayoutDumps) {
  // Recorded from the code's own output: the golden only detects change.
  Ultimate().dmgToBossPfb = 37, Ultimate().todayBattleTime = 3, Ultimate().zjwxmodelNowBuffL = 60;
  UiObject screen = OpenBoss();
  ASSERT_TRUE(screen);
  ExpectDump(screen, "features/pve/boss_ladders/ZhongJiWuXianPanel.txt");
}

// Opens the defeat panel by itself, without the ultimate model state the screen tests need. What
// it shows is decided by the arguments of Create.
class ZJWXFail3DPanelTest : public BossLaddersTest {
 protected:
  ZJWXFail3DPanel* Fail() const { return ui->GetPanelComponentById<ZJWXFail3DPanel>(PANEL_ID::ZJWXFail3DPanel); }
  // True as soon as one close button is active; empty references are passed over.
  bool ClosesShown() const {
    for (const auto& close : Fail()->btnCloseBgs)
      if (close.Get() && close.Get()->activeSelf()) return true;
    return false;
  }
};

TEST_F(ZJWXFail3DPanelTest, APlainTemplateShowsTheCloseButtonsAtOnceAndNoCoins) {
  ASSERT_TRUE(Open(PANEL_ID::ZJWXFail3DPanel));
  EXPECT_FALSE(ClosesShown());
  // Has to be set before Create, which chooses between the plain and the timed course.
  Fail()->bl3dPanel = false;
  Fail()->Create("18|0|30", std::make_shared<BattleModel>(), 7);
  EXPECT_TRUE(ClosesShown());
  // Longer than the 180 frames after which the test below has its coin, so an empty list here is
  // not just a matter of being early. The reward text is still parsed, into one drop of type 18.
  RunFrames(200);
  EXPECT_TRUE(Fail()->dropItems.empty());
  ASSERT_EQ(Fail()->dropVos.size(), 1u);
  EXPECT_EQ(Fail()->dropVos[0].itemType, 18);
}

TEST_F(ZJWXFail3DPanelTest, WithoutTheShowTheCoinsComeThenTheCloseButtons) {
  ASSERT_TRUE(Open(PANEL_ID::ZJWXFail3DPanel));
  Fail()->Create("18|0|30", std::make_shared<BattleModel>(), 7);
  // 30 frames are half a second, well before the 2.1 s. With the next 150 the total is 3 s, past
  // the 126 frames the buttons wait.
  RunFrames(30);
  EXPECT_FALSE(ClosesShown()) << "the close buttons wait 2.1 s";
  RunFrames(150);
  EXPECT_TRUE(ClosesShown());
  // One entry in the reward text makes one item on screen; its amount of 30 does not multiply it.
  EXPECT_EQ(Fail()->dropItems.size(), 1u);
}

}  // namespace
}  // namespace Veyrun::Testing
