// The raid list screen: refresh and its countdown text, the summon checks and the release of a
// summon left unanswered, the list's order with its one shuffle per opening or refresh, the row
// markers, the help button, the week countdown, paging, and the bosses that cannot be shown.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/boss_raid/BossRaidFixture.h"
#include "features/pve/boss_raid/BossRaidProtocol.h"
#include "framework/tools/text/AITool.h"
#include "platform/ui/Widget.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

class ShouLingZhanPanelTest : public BossRaidTest {};

TEST_F(ShouLingZhanPanelTest, RefreshSendsOncePerMinuteAndCountsTheSecondsLeft) {
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  // Opening with no refresh yet asks for a new list without touching the refresh time.
  ASSERT_EQ(RaidSends(1).size(), 1u);
  // A num of 1 asks for the list from its beginning.
  EXPECT_EQ(RaidSends(1)[0].value("num", -1), 1);
  // The automatic request does not count as a refresh, so the button can be pressed at once after
  // opening.
  EXPECT_EQ(Raid().lastShuaXinTime, 0);
  sent.clear();
  ASSERT_TRUE(screen.Find("btnShuaXin").Click());
  RunFrames(1);
  ASSERT_EQ(RaidSends(1).size(), 1u);
  const int64_t pressed = Raid().lastShuaXinTime;
  // Not compared for equality, because the clock may have moved on while the screen opened.
  EXPECT_GE(pressed, kRaidNow);
  ShouLingZhanPanel* panel = RaidPanel();
  ASSERT_NE(panel, nullptr);
  struct Case {
    int64_t after;
    const char* text;
  };
  // The text shows the rest of the minute in whole seconds, rounded down: after 1 ms 59999 ms are
  // left, shown as 59, and after 59999 ms a single one is left, shown as 0. At exactly 60000 the
  // countdown still stands; it goes one millisecond later.
  const Case cases[] = {{0, "刷新(60)"},    {1, "刷新(59)"},    {30000, "刷新(30)"},
                        {59999, "刷新(0)"}, {60000, "刷新(0)"}, {60001, "刷新"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    // The clock is set by hand and Update called directly, so the millisecond limits are hit
    // exactly, which running frames could not promise.
    DataPool::instance->SetServerTime(pressed + c.after);
    panel->Update();
    EXPECT_EQ(screen.Find("btnShuaXin/txtShuaXin").Text(), c.text);
  }
  // A second press inside the minute sends nothing; after it, one more request.
  sent.clear();
  DataPool::instance->SetServerTime(pressed + 59000);
  ASSERT_TRUE(screen.Find("btnShuaXin").Click());
  EXPECT_TRUE(RaidSends().empty());
  DataPool::instance->SetServerTime(pressed + 60001);
  ASSERT_TRUE(screen.Find("btnShuaXin").Click());
  EXPECT_EQ(RaidSends(1).size(), 1u);
}

TEST_F(ShouLingZhanPanelTest, SummonChecksTheHourTheCountAndTheRunningBossLimit) {
  struct Case {
    const char* name;
    int64_t now;
    int32_t level;
    int32_t running, ended;
    int32_t summons;
    const char* tip;  // null: operate 2 goes out
  };
  // kRaidNow is 10:00 in that zone, so two hours earlier is the first moment at which summoning is
  // allowed.
  const int64_t eight = kRaidNow - 2 * kHourMs;  // 8:00 at UTC+8
  // Below level 30 one boss of the player's own may run at a time, from level 30 on three. An
  // ended boss takes no place: at level 29 a summon still goes out with one ended.
  const Case cases[] = {
      {"7:59", eight - 60000, 1, 0, 0, 5, "每天0点至8点无法召唤首领"},
      {"8:00", eight, 1, 0, 0, 5, nullptr},
      {"no summons", kRaidNow, 1, 0, 0, 0, "召唤次数不足"},
      {"level 29, one running", kRaidNow, 29, 1, 0, 5, "同时只能召唤1个首领"},
      {"level 30, one running", kRaidNow, 30, 1, 0, 5, nullptr},
      {"level 30, two running", kRaidNow, 30, 2, 0, 5, nullptr},
      {"level 30, three running", kRaidNow, 30, 3, 0, 5, "同时只能召唤3个首领"},
      {"level 29, one ended", kRaidNow, 29, 0, 1, 5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    DataPool::instance->SetServerTime(c.now);
    std::vector<BossSpec> bosses;
    int32_t index = 1;
    // Started at the case's own time, so that none of them has run out and dropped from the count.
    for (int i = 0; i < c.running; ++i) bosses.push_back({.index = index++, .summoner = "me", .startTime = c.now});
    for (int i = 0; i < c.ended; ++i)
      bosses.push_back({.index = index++, .summoner = "me", .nowHp = 0, .startTime = c.now, .ended = true});
    // A running boss of another player is in the list in each case. At level 1, where the limit is
    // one, the 8:00 case would be refused if it counted.
    bosses.push_back({.index = index++, .summoner = "other", .startTime = c.now});
    Respond(BossList(bosses, 1, c.level));
    Respond(MeData(10, c.summons));
    UiObject screen = OpenRaid();
    ASSERT_TRUE(screen);
    // Opening the screen may itself send a request, so the sends are cleared just before the
    // press.
    sent.clear();
    ui->ClearTips();
    ASSERT_TRUE(screen.Find("btnZhaoHuan").Click());
    RunFrames(1);
    if (c.tip) {
      EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip}));
      EXPECT_TRUE(RaidSends().empty());
      EXPECT_TRUE(RaidPanel()->clickable);
    } else {
      EXPECT_TRUE(Tips().empty());
      EXPECT_EQ(RaidSends(2).size(), 1u);
      // A summon that went out locks the buttons until it is answered; a refused one, above, must
      // leave them working.
      EXPECT_FALSE(RaidPanel()->clickable);
    }
    CloseRaid();
  }
}

TEST_F(ShouLingZhanPanelTest, AnUnansweredSummonIsReleasedByTheReplyARefusalADisconnectOrTenSeconds) {
  enum class Release { Reply, Refusal, OtherNotice, Disconnect, TenSeconds };
  struct Case {
    const char* name;
    Release how;
    bool released;
  };
  // The notice about another request is the counter-case: it has the same form as the refusal but
  // names 55 instead of 71, and the lock must hold.
  const Case cases[] = {{"boss list", Release::Reply, true},
                        {"refusal of 71", Release::Refusal, true},
                        {"a notice of another request", Release::OtherNotice, false},
                        {"disconnect", Release::Disconnect, true},
                        {"ten seconds", Release::TenSeconds, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    UiObject screen = OpenRaid();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen.Find("btnZhaoHuan").Click());
    RunFrames(1);
    ShouLingZhanPanel* panel = RaidPanel();
    ASSERT_FALSE(panel->clickable);
    // Every button is dead meanwhile.
    sent.clear();
    // An hour ahead, the one-minute wait between refreshes is long over, so the silence below can
    // come from the lock alone.
    DataPool::instance->SetServerTime(kRaidNow + 3600000);
    ASSERT_TRUE(screen.Find("btnShuaXin").Click());
    EXPECT_TRUE(RaidSends().empty());
    switch (c.how) {
      case Release::Reply: Respond(BossList({{.index = 9}})); break;
      case Release::Refusal: Respond(R"({"pd":1004,"a":0,"b":2,"d":71})"); break;
      case Release::OtherNotice: Respond(R"({"pd":1004,"a":0,"b":2,"d":55})"); break;
      case Release::Disconnect: EventCenter::instance().CallEvent(GameEventTypeDefine::NetConnectError); break;
      // At sixty frames to the second ten seconds are 600 frames; ten more leave a margin.
      case Release::TenSeconds: RunFrames(610); break;
    }
    RunFrames(2);
    EXPECT_EQ(panel->clickable, c.released);
    CloseRaid();
    // The clock was moved an hour ahead above and is put back for the next case.
    DataPool::instance->SetServerTime(kRaidNow);
  }
}

TEST_F(ShouLingZhanPanelTest, OwnThenClaimableThenOthersShuffledOncePerOpeningOrRefresh) {
  // Each boss of the others goes to the front: a fixed draw gives a fixed order.
  std::vector<int32_t> draws;
  // Replaces the random draw: it notes the highest position offered and picks the front. The notes
  // show how often the shuffle ran as well as what it was given.
  ShouLingZhanPanel::SetPositionDraw([&draws](int32_t upTo) {
    draws.push_back(upTo);
    return 0;
  });
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  // Bosses 2 and 6 differ in one thing, the box of 6 having been claimed already. So 2 ranks as
  // claimable while 6 goes among the others.
  const std::vector<BossSpec> first = {
      {.index = 3}, {.index = 1, .summoner = "me"},
      {.index = 4}, {.index = 2, .nowHp = 0, .ended = true, .challengers = {Challenger("me", 1, 10, "1|0|100")}},
      {.index = 5}, {.index = 6, .nowHp = 0, .ended = true, .challengers = {Challenger("me", 1, 10, "1|0|100", true)}},
  };
  Respond(BossList(first));
  RunFrames(3);
  // Hand-worked: own 1, claimable 2, then 3, 4, 5, 6 each put in front: 6, 5, 4, 3.
  EXPECT_EQ(ModelOrder(), (std::vector<int32_t>{1, 2, 6, 5, 4, 3}));
  // The rows on the screen must follow the order of the model, not the order of arrival.
  EXPECT_EQ(Rows(), ModelOrder());
  // The first of them has only position 0 and takes no draw.
  EXPECT_EQ(draws, (std::vector<int32_t>{1, 2, 3}));
  // A page appends and keeps the order.
  Respond(BossList({{.index = 7}, {.index = 8}}));
  RunFrames(3);
  EXPECT_EQ(ModelOrder(), (std::vector<int32_t>{1, 2, 6, 5, 4, 3, 7, 8}));
  // Still the three draws of the first build: bosses added by a page are not shuffled, or rows
  // would jump about while the player scrolls.
  EXPECT_EQ(draws.size(), 3u);
  // A refresh empties the list and the next build shuffles again.
  DataPool::instance->SetServerTime(kRaidNow + 120000);
  ASSERT_TRUE(screen.Find("btnShuaXin").Click());
  // The list is emptied by the press itself, before the reply, and that is what makes the next
  // build shuffle.
  EXPECT_TRUE(Raid().bossVos.empty());
  Respond(BossList({{.index = 7}, {.index = 8}, {.index = 9}}));
  RunFrames(3);
  // With each boss put in front, 7, 8, 9 turns into 9, 8, 7. Bosses 7 and 8 were at the end
  // before, so their old places are not kept.
  EXPECT_EQ(ModelOrder(), (std::vector<int32_t>{9, 8, 7}));
}

TEST_F(ShouLingZhanPanelTest, ARowShowsItsMarkersCountersAndRankBadge) {
  struct Case {
    const char* name;
    BossSpec boss;
    bool hpLow, win, fail, countDown, box, claimed;
    const char* hp;
    const char* attacks;
  };
  // The low mark needs hit points above 0 and at most 1 % of the maximum: 10000 has it, 10001 and
  // 0 do not. The countdown follows the ended flag alone, so a boss at 0 that has not ended still
  // shows it. Once ended, 0 left is a win and anything more a loss, and the box is either waiting
  // or claimed.
  const Case cases[] = {
      {"exactly 1 %", {.index = 1, .nowHp = 10000}, true, false, false, true, false, false, "10000/1000000", "0"},
      {"just above 1 %", {.index = 1, .nowHp = 10001}, false, false, false, true, false, false, "10001/1000000", "0"},
      {"dead", {.index = 1, .nowHp = 0}, false, false, false, true, false, false, "0/1000000", "0"},
      {"no hit points at all",
       {.index = 1, .nowHp = 5, .maxHp = 0},
       false,
       false,
       false,
       true,
       false,
       false,
       "5/0",
       "0"},
      {"ended and won, box to claim",
       {.index = 1, .nowHp = 0, .ended = true, .challengers = {Challenger("me", 3, 10, "1|0|100")}},
       false,
       true,
       false,
       false,
       true,
       false,
       "0/1000000",
       "3"},
      {"ended and lost, box claimed",
       {.index = 1, .nowHp = 9, .ended = true, .challengers = {Challenger("me", 2, 10, "1|0|100", true)}},
       true,
       false,
       true,
       false,
       false,
       true,
       "9/1000000",
       "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    Respond(BossList({c.boss}));
    UiObject screen = OpenRaid();
    ASSERT_TRUE(screen);
    ShouLingZhanBar* bar = RowOf(1);
    ASSERT_NE(bar, nullptr);
    UiObject row(bar->gameObject());
    EXPECT_EQ(row.Find("objHPLow").Active(), c.hpLow);
    EXPECT_EQ(row.Find("objWin").Active(), c.win);
    EXPECT_EQ(row.Find("objFail").Active(), c.fail);
    EXPECT_EQ(row.Find("objCountDown").Active(), c.countDown);
    EXPECT_EQ(row.Find("btnLingQuBox").Active(), c.box);
    EXPECT_EQ(row.Find("objYiLingQu").Active(), c.claimed);
    EXPECT_EQ(row.Find("txtHP").Text(), c.hp);
    EXPECT_EQ(row.Find("txtChallengeTime").Text(), c.attacks);
    EXPECT_EQ(row.Find("txtWeiJie").Text(), AITool::GetWeiJie(2) + "3阶");
    EXPECT_EQ(row.Find("txtWeiJieLevel").Text(), "3");
    // The case of 5 out of 0 would give an infinite fill if it were simply divided, so the value
    // has to be finite whatever the maximum is.
    const float fill = bar->imgHP->fillAmount;
    EXPECT_TRUE(std::isfinite(fill));
    CloseRaid();
  }
}

TEST_F(ShouLingZhanPanelTest, TheHelpButtonShowsOnlyForAnOwnRunningDamagedBossThatHasNotAsked) {
  const int64_t expired = kRaidNow - 7200000 - 1;
  struct Case {
    const char* name;
    BossSpec own;
    bool shown;
  };
  // The first case meets every condition, with half the hit points gone by default. The ones after
  // it change a single thing and must lose the button.
  const Case cases[] = {
      {"damaged and running", {.index = 1, .summoner = "me"}, true},
      {"already asked", {.index = 1, .summoner = "me", .help = true}, false},
      {"full hit points", {.index = 1, .summoner = "me", .nowHp = 1000000}, false},
      {"ended", {.index = 1, .summoner = "me", .ended = true}, false},
      {"expired", {.index = 1, .summoner = "me", .startTime = expired}, false},
      {"another's boss", {.index = 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().ClearBossList();
    Respond(BossList({c.own}));
    UiObject screen = OpenRaid();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen.Find("btnQiuZhu").Active(), c.shown);
    // Where the button shows, one press must send request 13 with the index of the boss and
    // confirm it with a tip.
    if (c.shown) {
      sent.clear();
      ui->ClearTips();
      ASSERT_TRUE(screen.Find("btnQiuZhu").Click());
      RunFrames(2);
      ASSERT_EQ(RaidSends(13).size(), 1u);
      EXPECT_EQ(RaidSends(13)[0].value("index", -1), 1);
      EXPECT_EQ(Tips(), (std::vector<std::string>{"已向其他玩家求助"}));
    }
    CloseRaid();
  }
}

TEST_F(ShouLingZhanPanelTest, TheWeekEndsAtTheComingMondayAndAFullWeekAheadOnAMonday) {
  const int64_t mondayMidnight = kRaidNow - 10 * kHourMs;  // Monday 6 January 2025, 0:00 at UTC+8
  const int64_t week = 7 * 24 * kHourMs;
  struct Case {
    const char* name;
    int64_t now, end;
  };
  // The end lies strictly after the given time. One second before Monday it is that midnight, but
  // at midnight itself it is already the next one, seven days on.
  const Case cases[] = {
      {"Monday 10:00", kRaidNow, mondayMidnight + week},
      {"Monday 0:00", mondayMidnight, mondayMidnight + week},
      {"Sunday 23:59:59", mondayMidnight - 1000, mondayMidnight},
      {"Wednesday", mondayMidnight + 2 * 24 * kHourMs + 5, mondayMidnight + week},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShouLingZhanPanel::WeekEnd(c.now), c.end);
  }
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  DataPool::instance->SetServerTime(kRaidNow);
  // A target of 0 makes Update work out the end of the week again. From Monday 10:00 that is 168 -
  // 10 = 158 hours, and the clock was set just before because opening takes frames.
  RaidPanel()->targetTime = 0;
  RaidPanel()->Update();
  // 158 hours left, not wrapped at a day.
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "158:00:00");
}

TEST_F(ShouLingZhanPanelTest, PagingAsksOncePerTenSecondsAndNotAgainUntilTheReplyRebuilds) {
  std::vector<BossSpec> bosses;
  for (int32_t i = 1; i <= 6; ++i) bosses.push_back({.index = i});
  Respond(BossList(bosses));
  DataPool::instance->SetServerTime(kRaidNow);
  Raid().lastShuaXinTime = kRaidNow;  // the list is kept: no new list on opening
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  ShouLingZhanPanel* panel = RaidPanel();
  sent.clear();
  // At the top the last row is below the line: nothing.
  panel->OnClipMove(nullptr);
  EXPECT_TRUE(RaidSends(1).empty());
  // Scrolling to the end brings the last row over the line that OnClipMove checks; the frames let
  // the list settle before the call.
  panel->scrollView->MoveToEndSync();
  RunFrames(2);
  panel->OnClipMove(nullptr);
  ASSERT_EQ(RaidSends(1).size(), 1u);
  // With six bosses held the page asks with num 6, where a new list asks with 1.
  EXPECT_EQ(RaidSends(1)[0].value("num", -1), 6);
  // Held until a reply rebuilds the list. It is one of two brakes; the other is the ten seconds
  // between pages.
  EXPECT_TRUE(panel->sendingPacket);
  // No answer: nothing more, even after ten seconds.
  RunFrames(620);
  panel->OnClipMove(nullptr);
  EXPECT_EQ(RaidSends(1).size(), 1u);
  // The reply rebuilds; a page at once is within ten seconds of the last only when the clock says so.
  Respond(BossList({}));
  RunFrames(2);
  EXPECT_FALSE(panel->sendingPacket);
  panel->scrollView->MoveToEndSync();
  RunFrames(2);
  panel->OnClipMove(nullptr);
  EXPECT_EQ(RaidSends(1).size(), 2u);
  Respond(BossList({}));
  RunFrames(2);
  // The reply has released the flag, so now the time since the last page is what stops the
  // request.
  panel->scrollView->MoveToEndSync();
  panel->OnClipMove(nullptr);
  EXPECT_EQ(RaidSends(1).size(), 2u);  // within ten seconds of the last page
}

TEST_F(ShouLingZhanPanelTest, ABossWithoutItsRowsIsLeftOutAndLoggedOnceAndAnEmptyListDoesNotPage) {
  // Taking the last position each time puts a boss behind those before it, which keeps the order
  // of arrival.
  ShouLingZhanPanel::SetPositionDraw([](int32_t upTo) { return upTo; });  // arrival order
  tables->staticBattleBossRaidPool->datapool.erase(tables->staticBattleBossRaidPool->datapool.begin() + 2);  // team 702
  // Boss 2 lacks its raid row. Boss 3 has one but the enemy team it names was just removed. Both
  // are left out, while 1 and 4 around them must still appear.
  Respond(BossList({{.index = 1}, {.index = 2, .battleId = 999}, {.index = 3, .battleId = 702}, {.index = 4}}));
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  EXPECT_EQ(Rows(), (std::vector<int32_t>{1, 4}));
  // A further page builds the list a second time with the two broken bosses still in it, so the
  // counts of 1 below show that the message is not repeated.
  Respond(BossList({{.index = 5}}));
  RunFrames(3);
  EXPECT_EQ(log->Count("boss 2 (1146 bossList) has no raid row 999"), 1u);
  EXPECT_EQ(log->Count("boss 3 (1146 bossList) has no enemy team 702"), 1u);
  CloseRaid();
  // An empty list: no rows, and scrolling asks for nothing.
  Raid().ClearBossList();
  // Without a refresh time of now, opening would ask for a new list and blur the check that
  // scrolling sends nothing.
  Raid().lastShuaXinTime = kRaidNow;
  DataPool::instance->SetServerTime(kRaidNow);
  UiObject empty = OpenRaid();
  ASSERT_TRUE(empty);
  sent.clear();
  RaidPanel()->OnClipMove(nullptr);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(RaidSends(1).empty());
}

TEST_F(ShouLingZhanPanelTest, TheButtonsAndRowsOpenTheirScreensOrTip) {
  struct Case {
    const char* button;
    int32_t attacks, summons;
    int32_t opens;    // 0: none
    const char* tip;  // null: none
  };
  // More attacks are sold once none is left, so 1 gives a tip and 0 opens the purchase. Summons
  // are sold below the full five: 4 opens, 5 gives a tip.
  const Case cases[] = {
      {"btnRule", 5, 5, PANEL_ID::ShouLingZhanRulePanel, nullptr},
      {"btnChat", 5, 5, PANEL_ID::ChatPanel, nullptr},
      {"btnRank", 5, 5, PANEL_ID::RankingShouLingZhanPanel, nullptr},
      {"btnShop", 5, 5, PANEL_ID::ShouLingZhanShopPanel, nullptr},
      {"btnEmail", 5, 5, PANEL_ID::ShouLingZhanRewardPanel, nullptr},
      {"btnAddChallenge", 1, 5, 0, "当前攻击次数未使用完"},
      {"btnAddChallenge", 0, 5, PANEL_ID::ShouLingZhanZhanDouBuyPanel, nullptr},
      {"btnAddZhaoHuan", 5, 5, 0, "召唤次数已满"},
      {"btnAddZhaoHuan", 5, 4, PANEL_ID::ShouLingZhanZhaoHuanBuyPanel, nullptr},
  };
  // The flag sits in a singleton that outlives the screens, so it is set back after the loop.
  RedPointManager::Instance().blShouLingZhanEmail = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.attacks) + "/" + std::to_string(c.summons));
    Respond(MeData(c.attacks, c.summons));
    UiObject screen = OpenRaid();
    ASSERT_TRUE(screen);
    ui->ClearTips();
    ASSERT_TRUE(screen.Find(c.button).Click());
    RunFrames(5);
    if (c.opens) {
      EXPECT_TRUE(ui->HadOpenPanel(c.opens));
      ui->DestroyInt(c.opens);
    }
    // The whole list is compared, so a button that opens its screen must not give a tip as well.
    EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    CloseRaid();
  }
  RedPointManager::Instance().blShouLingZhanEmail = false;
  // A row opens the boss's info screen while attacks are left; its box button the box screen.
  Respond(BossList({{.index = 5, .nowHp = 0, .ended = true, .challengers = {Challenger("me", 1, 10, "1|0|9")}}}));
  // Without attacks the row gives a tip and stays on the list; with two left the info screen
  // opens, even though this boss has ended.
  for (int32_t attacks : {0, 2}) {
    SCOPED_TRACE(attacks);
    Respond(MeData(attacks, 5));
    UiObject screen = OpenRaid();
    ASSERT_TRUE(screen);
    ASSERT_NE(RowOf(5), nullptr);
    ui->ClearTips();
    ASSERT_TRUE(UiObject(RowOf(5)->gameObject()).Click());
    RunFrames(5);
    EXPECT_EQ(ui->HadOpenPanel(PANEL_ID::ShouLingZhanInfoPanel), attacks > 0);
    if (attacks == 0) {
      EXPECT_EQ(Tips(), (std::vector<std::string>{"挑战次数不足"}));
    }
    ui->DestroyInt(PANEL_ID::ShouLingZhanInfoPanel);
    RunFrames(2);
    CloseRaid();
  }
  UiObject screen = OpenRaid();
  ASSERT_TRUE(UiObject(RowOf(5)->gameObject()).Find("btnLingQuBox").Click());
  RunFrames(5);
  ASSERT_NE(Box(), nullptr);
  // The box screen must hold the one boss whose button was pressed, with its index passed on.
  ASSERT_EQ(Box()->created.size(), 1u);
  EXPECT_EQ(Box()->created[0]->index, 5);
}

TEST_F(ShouLingZhanPanelTest, TheListIsUnchanged) {
  // A fixed draw keeps the recording free of chance; the player's own boss comes first in any
  // case.
  ShouLingZhanPanel::SetPositionDraw([](int32_t) { return 0; });
  Respond(BossList({{.index = 1, .summoner = "me", .challengers = {Challenger("me", 2, 1234)}}, {.index = 2}}));
  Respond(MeData(7, 4));
  UiObject screen = OpenRaid();
  ASSERT_TRUE(screen);
  // Hand-worked: the counters out of 10 and 5, the participants out of 20.
  EXPECT_EQ(screen.Find("txtChallengeNum").Text(), "7/10");
  EXPECT_EQ(screen.Find("txtZhaoHuanNum").Text(), "4/5");
  ASSERT_NE(RowOf(1), nullptr);
  EXPECT_EQ(UiObject(RowOf(1)->gameObject()).Find("txtCanZhan").Text(), "1/20");
  EXPECT_EQ(UiObject(RowOf(1)->gameObject()).Find("txtChallengeTime").Text(), "2");
  // Recorded from the screen's own output: it only detects change.
  ExpectDump(screen, "features/pve/ShouLingZhanPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
