// The attributes page of the hero detail screen: its values, the top of the rank, the buttons it
// leads from, and the rank upgrade by tap, hold and one-key through the page's own buttons, with
// the server's replies fed through the inbound queue.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/rank/HeroShuXingComponentFixture.h"

namespace Veyrun::Testing {
namespace {

// Each test gives the hero, the rule tables and the role's state their values, opens the page on
// that hero, then acts through the page's own buttons. Results are read from the widgets, from the
// recorded rank requests, tips and opened screens, and from a running count of guide events. The
// page keeps the hero it was opened with, so a test edits that object in place and raises the
// hero-info response, or feeds a reply, to make the page read it again. Requests, tips and guide
// events add up over a test, so checks compare totals or take a count beforehand.
class HeroShuXingComponentTest : public RankPageTest {};

// A null reference counts as off. The check includes the parents, so an object whose own flag is
// set still reads as off while something above it is hidden.
bool On(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// ---- Values.

TEST_F(HeroShuXingComponentTest, MainValuesAreCutToWholeNumbersAndShortened) {
  struct Case {
    double life;
    int32_t zhanli;
    std::string lifeText, zhanliText;
  };
  // The short forms divide by 10,000 (万) or 100,000,000 (亿) and drop the fraction: 123456 is
  // 12.3456万 and shows 12万, 999999999 is 9.99亿 and shows 9亿. There is no larger unit, so 1e15
  // becomes 10000000亿.
  const Case cases[] = {
      {12345, 99999, "12345", "99999"},            // five digits stay as they are
      {12345.9, 123456, "12345", "12万"},          // cut, not rounded
      {250000, 2500000, "25万", "250万"},
      {999999999, 999999999, "9亿", "9亿"},        // nine digits, just under a billion
      {1e15, 0, "10000000亿", "0"},
  };
  auto hero = Own(1, 131, 0, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lifeText);
    // Code 10 feeds txtShengMing, 12 txtGongJi and 14 txtWuFang. Code 12 stands here twice: 321.7
    // is cut to 321, and the later 999 must not replace it.
    hero->atts = {{10, k.life}, {12, 321.7}, {14, 55}, {12, 999}};  // the first entry of a code counts
    hero->zhanli = k.zhanli;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(page.Find("txtShengMing").Text(), k.lifeText);
    EXPECT_EQ(page.Find("txtZhanLi").Text(), k.zhanliText);
    EXPECT_EQ(page.Find("txtGongJi").Text(), "321");
    EXPECT_EQ(page.Find("txtWuFang").Text(), "55");
    EXPECT_EQ(page.Find("txtFaFang").Text(), "0") << "a hero without the code shows 0";
  }
  // The normal attack's range at skill level 1 and the template's speed.
  EXPECT_EQ(page.Find("txtJuLi").Text(), "350");
  EXPECT_EQ(page.Find("txtSuDu").Text(), "95");
}

TEST_F(HeroShuXingComponentTest, AHiddenPageKeepsItsValuesUntilShownAgain) {
  auto hero = Own(1, 131, 100, 5);
  hero->atts = {{10, 500}};
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  detail->ChangePage(1);
  RunFrames(2);
  hero->atts = {{10, 800}};
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  // The response arrived while another page was up, so the old 500 has to stay. The text is read
  // through the component's own reference.
  EXPECT_EQ(c->txtShengMing.Get()->text, "500");
  detail->ChangePage(0);
  // Showing the page again must bring in the 800 without a further response. The refresh may take
  // some frames, hence the wait.
  ASSERT_TRUE(RunUntil([&] { return c->txtShengMing.Get()->text == "800"; }));
}

// Rank 20 is the one row with the tier caption, because its next step, 21, opens tier 2. At 21 the
// caption is the ordinary one again. The one-key button depends on the role's level alone: 25
// hides it and 26 shows it at the same hero rank.
TEST_F(HeroShuXingComponentTest, TheButtonShowsTheTierCaptionBeforeATierStepAndTheOneKeyFromRoleLevel26) {
  struct Case {
    int32_t level, roleLevel;
    bool tier, oneKey;
  };
  // Ranks 1–20 are tier 1, 21–40 tier 2.
  const Case cases[] = {{5, 25, false, false}, {5, 26, false, true}, {20, 30, true, true}, {21, 30, false, true}};
  auto hero = Own(1, 131, 100, 1);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level * 100 + k.roleLevel);
    hero->level = k.level;
    models->roleVo->level = k.roleLevel;
    // Calling Create again on the open page applies the new hero rank and role level, so a single
    // page serves all four rows.
    c->Create(hero.get());
    EXPECT_EQ(On(c->groupShengJie), k.tier);
    EXPECT_EQ(On(c->groupTiSheng), !k.tier);
    EXPECT_EQ(On(c->btnYiJianMax), k.oneKey);
    EXPECT_TRUE(On(c->btnTiSheng));
    EXPECT_FALSE(On(c->objMax));
    EXPECT_EQ(c->needResource.Get()->drops.size(), 1u);
  }
}

// A step costs 100 gold here, so 100 leaves the button coloured while 99 and 0 grey it. The
// upgrade dot needs both the tip and a place in the formation: the second row has the tip without
// the place, the third the place without the tip. The qingyi dot follows its own flag, whatever
// the formation.
TEST_F(HeroShuXingComponentTest, DotsFollowTheTipsAndTheButtonGreysWithoutTheCost) {
  auto hero = Own(1, 131, 100, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  struct Case {
    bool inFormation, weiJieTip, qingyiTip;
    int64_t gold;
  };
  for (const Case& k : {Case{true, true, true, 100}, Case{false, true, false, 99}, Case{true, false, true, 0}}) {
    Formation(k.inFormation ? std::vector<int32_t>{1} : std::vector<int32_t>{});
    hero->weiJieTip = k.weiJieTip;
    hero->qingyiTip = k.qingyiTip;
    Gold(k.gold);
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(On(c->tishengPt), k.inFormation && k.weiJieTip);
    EXPECT_EQ(On(c->qingyiPt), k.qingyiTip);
    // Grey is recognised by the sprite's colour being set to opaque black.
    const bool grey = c->btnTiSheng.Get()->GetComponent<Ui::Sprite>()->color == Engine::Color{0, 0, 0, 1};
    EXPECT_EQ(grey, k.gold < 100) << k.gold;
  }
}

// ---- The top of the rank, and rows that are not there.

struct TopCase {
  // Becomes the last part of the generated test name, so it has to be unique and made of letters,
  // digits or underscores.
  const char* name;
  int32_t level;
  int32_t maxLevel;
  int32_t missingRankRow;  // a rank row the table lacks, 0 none
  int32_t gateOpenLevel;   // the main-character rank the current row asks for
  const char* logged;      // what the log names, "" nothing
};

class HeroShuXingTopTest : public RankPageTest, public testing::WithParamInterface<TopCase> {};

// A hero counts as being at the top when it has reached the template's maximum, and also when a
// table row needed for the next step is absent. In all these cases the page shows the max mark and
// hides the buttons, the captions and the cost.
TEST_P(HeroShuXingTopTest, ThePageShowsTheMaxMarkAndRaisesTheGuideEventOnEveryRefresh) {
  const TopCase& k = GetParam();
  for (StaticHeroVo& row : tables->staticHeroPool->datapool) row.maxLevel = k.maxLevel;
  auto& ranks = tables->staticHeroWeiJiePool->datapool;
  // The row the level is looked up as (a level past the table's end as its last); the role is at 30.
  ranks[static_cast<size_t>(std::min<int32_t>(k.level, static_cast<int32_t>(ranks.size())) - 1)].openLevel =
      k.gateOpenLevel;
  // The erase has to follow the edit above, since finding a row at index level - 1 works just as
  // long as the table has no gaps. A missingRankRow of 0 matches nothing, as the ranks start at 1.
  std::erase_if(ranks, [&](const StaticHeroWeiJieVo& row) { return row.level == k.missingRankRow; });
  auto hero = Own(1, 131, 100, k.level);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(On(c->objMax));
  EXPECT_FALSE(On(c->btnTiSheng));
  EXPECT_FALSE(On(c->btnYiJianMax));
  EXPECT_FALSE(On(c->groupTiSheng));
  EXPECT_FALSE(On(c->groupShengJie));
  // Looks at the object's own flag, so the cost row itself must be switched off and not merely sit
  // under a hidden parent.
  EXPECT_FALSE(c->needResource.Get()->gameObject()->activeSelf());
  // Opening the page has already raised the event at least once. How often is left open, so the
  // later checks count from here.
  const int before = fails;
  EXPECT_GE(before, 1);
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(fails, before + 2) << "once per refresh";
  // An attempt at the top sends nothing, tells nothing and raises nothing.
  const size_t tips = Tips().size();
  // The button is hidden at the top and cannot be tapped, so the attempt goes straight to the
  // method that sends.
  c->SendWeiJiePkt({});
  RunFrames(2);
  EXPECT_TRUE(RankRequests().empty());
  EXPECT_EQ(fails, before + 2);
  EXPECT_EQ(Tips().size(), tips);
  // Tests the first character, so a row with an empty text skips the log checks. By now the page
  // has been opened, refreshed twice and asked for a step, and the line must still stand in the
  // log once.
  if (*k.logged) {
    EXPECT_TRUE(log->Contains(k.logged)) << k.logged;
    EXPECT_EQ(log->Count(k.logged), 1u) << "logged once, not on every refresh";
  }
}

// A hero at 33 needs both its own row and row 34, so taking away either one ends the climb. In the
// gate row the current step asks for main-character rank 99 while the role is at 30, so the page
// looks up row 99 to name it and finds none.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeroShuXingTopTest,
    testing::Values(TopCase{"TemplateMaximum", 60, 60, 0, 0, ""},
                    TopCase{"NoRowForTheLevel", 33, 140, 33, 0, "no rank row for level 33"},
                    TopCase{"NoRowForTheNextLevel", 33, 140, 34, 0, "no rank row for level 34"},
                    TopCase{"NoMainCharacterRowOfTheGate", 33, 140, 0, 99, "no main-character rank row for level 99"},
                    // The level after the end of the 32-bit range is none the table holds.
                    TopCase{"LevelAtTheEndOfTheRange", std::numeric_limits<int32_t>::max(), 140, 0, 0,
                            "no rank row for level -2147483648"}),
    [](const testing::TestParamInfo<TopCase>& info) { return std::string(info.param.name); });

TEST_F(HeroShuXingComponentTest, AMetGateNeedsNoMainCharacterRow) {
  // Index 32 is the row of rank 33. Its gate of 20 is already met by the role, so the empty
  // main-character table below is never needed and the tap sends its request.
  tables->staticHeroWeiJiePool->datapool[32].openLevel = 20;
  tables->staticZhuJueWeiJiePool->datapool.clear();
  auto hero = Own(1, 131, 100, 33);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(On(c->btnTiSheng));
  page.Find("btnTiSheng").Press(true);
  page.Find("btnTiSheng").Press(false);
  EXPECT_EQ(RankRequests().size(), 1u);
}

// ---- Buttons.

TEST_F(HeroShuXingComponentTest, TapButtonsOpenTheirScreensWithTheHero) {
  auto hero = Own(4, 131, 100, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  // Each expected text carries the hero's index, 4, after the number of the screen. The biography
  // further down gets the template id, 131, instead.
  const std::pair<const char*, std::string> cases[] = {
      {"btnShuXing", "9:4:0"}, {"btnGongLve", "8:4"}, {"btnQingYi", "27:4"}, {"btnReset", "139:4"}};
  for (const auto& [button, opened] : cases) {
    SCOPED_TRACE(button);
    // Without clearing, the wait below would be met at once by the screen the previous button
    // opened.
    RankPageRecord::Get().opened.clear();
    ASSERT_TRUE(page.Find(button).Click());
    ASSERT_TRUE(RunUntil([] { return !RankPageRecord::Get().opened.empty(); }));
    EXPECT_EQ(RankPageRecord::Get().opened.back(), opened);
  }
  // The page's side of the biography seam only: a recorder answers in place of the screen.
  StandIns::HeroBiographySetUp biography;
  InstallScope recorder;
  recorder.Set<HeroBiographySetUpSeam>(&biography);
  ASSERT_TRUE(page.Find("btnZhuanJi").Click());
  ASSERT_TRUE(RunUntil([&] { return !biography.calls.empty(); }));
  EXPECT_EQ(biography.calls.back(), "HeroZhuanJiPanel.Create(131)");
}

TEST_F(HeroShuXingComponentTest, ResetIsRefusedAtTheDailyLimitAndWhileTheHeroFightsInTheBackground) {
  struct Case {
    const char* name;
    int32_t resetsToday;
    bool wujin, wujin2;
    int32_t team;  // the background formation holding the hero
    std::string tip;  // "" opens the reset screen
  };
  // The limit is reached at 50, so 49 still opens the screen. A fight refuses the reset when the
  // battle flag and the formation belong together: 160 goes with the first tower, 700 and 701 with
  // the second. Team 701 while just the first tower is running does not block, nor does a running
  // battle without this hero.
  const Case cases[] = {
      {"49 resets", 49, false, false, 0, ""},
      {"50 resets", 50, false, false, 0, "已达每日重置上限，请明天再来"},
      {"tower team 160", 0, true, false, 160, "本角色正在后台战斗中"},
      {"two-team tower 701", 0, false, true, 701, "本角色正在后台战斗中"},
      {"two-team tower 700", 0, false, true, 700, "本角色正在后台战斗中"},
      {"team 701 without its battle", 0, true, false, 701, ""},
      {"battle running, hero elsewhere", 0, false, true, 0, ""},
  };
  auto hero = Own(4, 131, 100, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RankPageRecord::Get().opened.clear();
    models->heroModel->chongzhiTime = k.resetsToday;
    models->wujinModel->battlehouTaiLianXu = k.wujin;
    models->wujinModel2->battlehouTaiLianXu = k.wujin2;
    // All three formations are written for every row, so the team filled by the previous row is
    // emptied again.
    for (int32_t team : {160, 700, 701}) Team(team, team == k.team ? std::vector<int32_t>{4} : std::vector<int32_t>{});
    // Tips pile up over the rows and three rows expect the same text, so the check also needs the
    // count to have grown.
    const size_t tipsBefore = Tips().size();
    ASSERT_TRUE(page.Find("btnReset").Click());
    RunFrames(10);
    if (k.tip.empty()) {
      ASSERT_EQ(RankPageRecord::Get().opened, std::vector<std::string>{"139:4"});
    } else {
      EXPECT_TRUE(RankPageRecord::Get().opened.empty());
      ASSERT_GT(Tips().size(), tipsBefore);
      EXPECT_EQ(Tips().back(), k.tip);
    }
    // The reset screen is closed before the next row, so that each click starts without one open.
    if (IsOpen(PANEL_ID::HeroResetPanel)) ui->Destroy(PANEL_ID::HeroResetPanel);
    RunFrames(2);
  }
}

TEST_F(HeroShuXingComponentTest, AfterAResetTheReplyWithTheHeroAtRankOneIsNoRise) {
  auto hero = Own(4, 131, 100, 30);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(page.Find("btnReset").Click());
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(RankPageRecord::Get().resetSuccess); }));
  // Runs the callback the page handed to the reset screen, as a successful reset would. The page
  // has to lower its remembered rank to 1 here, ahead of the reply, so that the reply's rank 1 is
  // compared with 1.
  RankPageRecord::Get().resetSuccess();
  EXPECT_EQ(c->lastWeiJie(), 1);
  // The reply is built from a copy, so the test does not itself put the owned hero at rank 1
  // before the reply is handled.
  HeroVo reset = *hero;
  reset.level = 1;
  Respond(HeroReply(reset));  // rank 1 is a tier's first step, but not a rise from 1
  RunFrames(30);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroJinJieResultPanel));
  EXPECT_EQ(c->lastWeiJie(), 1);
}

// ---- The rank upgrade.

TEST_F(HeroShuXingComponentTest, ATapSendsOneRequestAndTheReplyAfterTheReleaseArmsNothing) {
  auto hero = Own(7, 131, 100, 5);
  hero->atts = {{10, 1000}};
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  UiObject button = page.Find("btnTiSheng");
  // Pressing sends the request at once. The release that follows ends the hold before any reply
  // has come.
  EXPECT_TRUE(button.Press(true));
  EXPECT_TRUE(button.Press(false));
  auto requests = RankRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["targetIndex"], 7);
  EXPECT_EQ(requests[0]["upTime"], 1);
  EXPECT_EQ(c->lastAtt, (std::vector<AttributeVo>{{10, 1000}})) << "the attributes before the request";
  Rise(*hero);
  // Thirty frames are about half a second, far longer than the 0.08 s between the steps of a hold,
  // so a second request would have shown up.
  RunFrames(30);
  EXPECT_EQ(RankRequests().size(), 1u);
  EXPECT_EQ(c->lastWeiJie(), 6);
  // Each Rise adds 5 to the life value, so 1000 becomes 1005.
  EXPECT_EQ(page.Find("txtShengMing").Text(), "1005");
}

// From rank 5 to a maximum of 8 there are three steps. The loop checks both waits of a hold: 20
// frames without a reply send nothing, and the reply sends nothing until the delay has passed.
// After the third reply the hero is at its maximum, so the count stays at three.
TEST_F(HeroShuXingComponentTest, AHoldSendsThreeRequestsEachAfterThePreviousReplyAndTheDelay) {
  auto hero = Own(7, 131, 100, 5);
  tables->staticHeroPool->datapool[0].maxLevel = 8;  // template 111: three steps to its top
  hero->templateId = 111;
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  UiObject button = page.Find("btnTiSheng");
  button.Press(true);
  for (size_t n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(RankRequests().size(), n);
    RunFrames(20);
    EXPECT_EQ(RankRequests().size(), n) << "nothing more before the reply";
    Rise(*hero);  // the reply's frame
    EXPECT_EQ(RankRequests().size(), n) << "the delay runs first";
    RunFrames(5);  // 0.083 s ≥ 0.08 s
  }
  EXPECT_EQ(hero->level, 8);
  EXPECT_TRUE(On(c->objMax));
  EXPECT_EQ(RankRequests().size(), 3u);
  EXPECT_FALSE(c->pressing()) << "the button went with the top; its hiding released the hold";
}

TEST_F(HeroShuXingComponentTest, TheLayoutsDelayPacesTheHold) {
  auto hero = Own(7, 131, 100, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  c->shengJieDelay = 0.3f;
  c->Create(hero.get());
  page.Find("btnTiSheng").Press(true);
  Rise(*hero);
  // With the 0.3 s delay 15 frames are too few, though they would be plenty for 0.08 s. Five more
  // make 20 frames, about 0.33 s, and the second request goes out.
  RunFrames(15);  // 0.25 s
  EXPECT_EQ(RankRequests().size(), 1u);
  RunFrames(5);
  EXPECT_EQ(RankRequests().size(), 2u);
  page.Find("btnTiSheng").Press(false);
}

class HeroShuXingHideTest : public RankPageTest, public testing::WithParamInterface<bool> {};

TEST_P(HeroShuXingHideTest, HidingTheButtonOrThePageWhileHeldEndsTheHold) {
  const bool pageHidden = GetParam();
  auto hero = Own(7, 131, 100, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  page.Find("btnTiSheng").Press(true);
  ASSERT_TRUE(c->pressing());
  if (pageHidden)
    detail->ChangePage(1);
  else
    c->btnTiSheng.Get()->SetActive(false);
  RunFrames(2);
  EXPECT_FALSE(c->pressing());
  // The request sent by the press is still open when the button disappears. Its reply must raise
  // the rank without taking the hold up again.
  Rise(*hero);
  RunFrames(30);
  EXPECT_EQ(RankRequests().size(), 1u) << "the reply arms nothing";
}

INSTANTIATE_TEST_SUITE_P(Both, HeroShuXingHideTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Page" : "Button"; });

// The finger stays down across the border between tiers. The hold sends the step from 19 to 20,
// then stops, because the step to 21 has to be confirmed on its own screen. That screen sends the
// second request, and its reply opens the result.
TEST_F(HeroShuXingComponentTest, AHoldIntoATierStepOpensTheConfirmScreenWhoseReplyOpensTheResultOnce) {
  auto hero = Own(7, 131, 100, 19);
  hero->atts = {{10, 1000}};
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  page.Find("btnTiSheng").Press(true);
  // Taken after the press, so the one event expected below comes from the reply that ends the
  // hold.
  const int before = fails;
  Rise(*hero);  // rank 20: the next step starts tier 2
  UiObject confirmScreen = Shown(PANEL_ID::HeroJinJieConfirmPanel);
  ASSERT_TRUE(confirmScreen);
  EXPECT_EQ(RankRequests().size(), 1u);
  EXPECT_FALSE(c->pressing()) << "the hold ends with the finger still down";
  EXPECT_EQ(fails, before + 1);
  EXPECT_TRUE(On(c->groupShengJie));
  // The remembered attributes have moved on to those of rank 20: 1000 plus the 5 of the rise. The
  // result screen later receives this same list as the state before the tier step.
  EXPECT_EQ(c->lastAtt, (std::vector<AttributeVo>{{10, 1005}}));
  auto* confirm = confirmScreen.get()->GetComponent<HeroJinJieConfirmPanel>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->nowWeiJieVo->level, 20);
  EXPECT_EQ(confirm->heroVo, hero.get());
  ASSERT_TRUE(confirmScreen.Find("btnTuPo").Click());
  ASSERT_EQ(RankRequests().size(), 2u);
  page.Find("btnTiSheng").Press(false);
  Rise(*hero);  // rank 21, step 1
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroJinJieResultPanel); }));
  EXPECT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroJinJieConfirmPanel); }));
  auto* result = ui->GetPanelByIntId(PANEL_ID::HeroJinJieResultPanel)->GetComponent<HeroJinJieResultPanel>();
  EXPECT_EQ(result->lastAtt, (std::vector<AttributeVo>{{10, 1005}}));
  EXPECT_EQ(result->heroVo, hero.get());
  // A second reply without a rise opens nothing more.
  ui->Destroy(PANEL_ID::HeroJinJieResultPanel);
  RunFrames(2);
  // Repeats the hero at rank 21, which the page has already seen. The result screen was destroyed
  // first, so a second opening could not go unnoticed.
  Respond(HeroReply(*hero));
  RunFrames(10);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroJinJieResultPanel));
  EXPECT_EQ(RankRequests().size(), 2u);
}

class HeroShuXingUnlockTest : public RankPageTest, public testing::WithParamInterface<bool> {};

TEST_P(HeroShuXingUnlockTest, ARiseThatUnlocksFeaturesOpensTheirPopupUnlessTheGuideMaskIsUp) {
  const bool mask = GetParam();
  StaticHeroSystemOpenVo unlock;
  // The rise from 5 to 6 reaches this row's level but not the other's 7, so the popup must list id
  // 3 alone.
  unlock.level = 6, unlock.id = 3, unlock.xing = -1, unlock.color = 1;
  StaticHeroSystemOpenVo other = unlock;
  other.id = 4, other.level = 7;
  tables->staticHeroSystemOpenPool->datapool = {unlock, other};
  auto hero = Own(7, 131, 100, 5);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  if (mask) {
    ASSERT_TRUE(Open(PANEL_ID::GuideMaskPanel));
  }
  page.Find("btnTiSheng").Press(true);
  const int before = fails;
  Rise(*hero);
  RunFrames(20);
  // The hold ends and the guide event is raised with or without the mask. The mask suppresses
  // nothing but the popup.
  EXPECT_FALSE(c->pressing());
  EXPECT_EQ(RankRequests().size(), 1u);
  EXPECT_EQ(fails, before + 1);
  if (mask) {
    EXPECT_TRUE(RankPageRecord::Get().unlocks.empty());
  } else {
    EXPECT_EQ(RankPageRecord::Get().unlocks, (std::vector<std::vector<int32_t>>{{3}}));
  }
}

INSTANTIATE_TEST_SUITE_P(Both, HeroShuXingUnlockTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "MaskUp" : "NoMask"; });

class HeroShuXingStockTest : public RankPageTest, public testing::WithParamInterface<bool> {};

// 200 gold pay for two steps at 100 each. After the second reply the hold cannot go on, so the
// page raises the guide event and opens the screen for getting gold. In a forced guide that screen
// stays away, while the event is still raised.
TEST_P(HeroShuXingStockTest, StockForTwoStepsSendsTwoThenOpensWhereToGetExceptInAForcedGuide) {
  const bool forced = GetParam();
  auto hero = Own(7, 131, 100, 5);
  Gold(200);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  if (forced) GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = 0, .forceGuide = true};
  page.Find("btnTiSheng").Press(true);
  Rise(*hero);
  // Six frames are 0.1 s, enough for the 0.08 s delay to pass and the second request to go out.
  RunFrames(6);
  ASSERT_EQ(RankRequests().size(), 2u);
  const int before = fails;
  Rise(*hero);
  RunFrames(10);
  EXPECT_EQ(RankRequests().size(), 2u);
  EXPECT_EQ(fails, before + 1);
  auto& where = ItemGetMethodSeam::standIn().configured;
  if (forced) {
    EXPECT_TRUE(where.empty());
  } else {
    ASSERT_TRUE(RunUntil([&] { return !where.empty(); }));
    EXPECT_EQ(where.back().dropVo.itemType, kGold);
  }
  EXPECT_TRUE(c->pressing()) << "held with nothing in flight until the release";
}

INSTANTIATE_TEST_SUITE_P(Both, HeroShuXingStockTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ForcedGuide" : "NoGuide"; });

TEST_F(HeroShuXingComponentTest, TheGateTellsTheMainCharacterRankToReach) {
  auto hero = Own(7, 131, 100, 5);
  // Index 4 is the row of rank 5, the step the hero is about to take. The role stands one rank
  // short of its gate.
  tables->staticHeroWeiJiePool->datapool[4].openLevel = 13;  // rank 5's step: main-character 白银3阶
  models->roleVo->level = 12;
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  const int before = fails;
  page.Find("btnTiSheng").Press(true);
  page.Find("btnTiSheng").Press(false);
  RunFrames(3);
  EXPECT_TRUE(RankRequests().empty());
  EXPECT_EQ(fails, before + 1);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "主角位阶达到白银3阶才可以继续提升。");
  // Reaching the gate exactly is enough. No response is raised in between, so the role's level has
  // to be read anew at the press.
  models->roleVo->level = 13;
  page.Find("btnTiSheng").Press(true);
  page.Find("btnTiSheng").Press(false);
  EXPECT_EQ(RankRequests().size(), 1u);
}

TEST_F(HeroShuXingComponentTest, OneKeyAsksOncePerServerDayAndSendsTheAffordableCount) {
  auto hero = Own(7, 131, 100, 5);
  // The gated row neither ends the count nor costs anything: 300 gold pay rows 5, 6 and 8, which
  // gives an upTime of 3.
  tables->staticHeroWeiJiePool->datapool[6].openLevel = 99;  // rank 7's step is gated: skipped
  Gold(300);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  const std::string key = HeroShuXingComponent::YiJianMaxKey();
  EXPECT_EQ(key, GameMain::AccountServerKey() + "_WeiJieYiJianMax_Confirm");
  // The stored answer is kept outside the page, so the test resets it here and once more at the
  // end, lest it decide whether another test sees the question.
  localStorage::setItem(key, "");
  ASSERT_TRUE(page.Find("btnYiJianMax").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  EXPECT_EQ(question.Find("lbDesc").Text(), "是否将英雄131位阶升至当前可提升的最大值");
  EXPECT_EQ(question.Find("btnCancel/Label").Text(), "取消");
  EXPECT_EQ(question.Find("btnOK/Label").Text(), "确认");
  // The box has to be ticked before the confirmation. What is stored afterwards is the tag of the
  // current server day.
  ASSERT_TRUE(question.Find("checkTip").Click());  // do not ask again today
  ASSERT_TRUE(question.Find("btnOK").Click());
  auto requests = RankRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["upTime"], 3) << "rows 5, 6 and 8 at 100 gold each";
  EXPECT_EQ(localStorage::getItem(key), TagConfirmPanel::GetDayTag());
  // The same server day: no question; nothing affordable: the tip.
  Gold(0);
  RunFrames(30);
  ASSERT_TRUE(page.Find("btnYiJianMax").Click());
  RunFrames(5);
  EXPECT_FALSE(IsOpen(PANEL_ID::TagConfirmPanel));
  EXPECT_EQ(RankRequests().size(), 1u);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "当前不可强化");
  // The next server day asks again.
  DataPool::instance->SetServerTime(DataPool::instance->GetServerTime() + 24LL * 3600 * 1000);
  ASSERT_TRUE(page.Find("btnYiJianMax").Click());
  EXPECT_TRUE(Shown(PANEL_ID::TagConfirmPanel));
  localStorage::setItem(key, "");
}

// The one-key walk: rank rows 1–140 at 100 gold a step; the server decides how far the hero goes.
struct WalkCase {
  const char* name;
  int32_t level;
  int32_t maxLevel;  // the template's
  int64_t gold;
  // The upTime expected in the single request.
  int32_t steps;
};

class HeroShuXingOneKeyWalkTest : public RankPageTest, public testing::WithParamInterface<WalkCase> {};

TEST_P(HeroShuXingOneKeyWalkTest, TheTablesEndAndTheStockEndTheWalkNotTheTemplatesMaximum) {
  const WalkCase& k = GetParam();
  for (StaticHeroVo& row : tables->staticHeroPool->datapool) row.maxLevel = k.maxLevel;
  auto hero = Own(7, 131, 100, k.level);
  // Storing today's tag beforehand skips the question, so the click sends its request directly.
  localStorage::setItem(HeroShuXingComponent::YiJianMaxKey(), TagConfirmPanel::GetDayTag());
  Gold(k.gold);
  ASSERT_NE(OpenPage(hero.get()), nullptr);
  ASSERT_TRUE(page.Find("btnYiJianMax").Click());
  ASSERT_EQ(RankRequests().size(), 1u);
  EXPECT_EQ(RankRequests()[0]["upTime"], k.steps);
  localStorage::setItem(HeroShuXingComponent::YiJianMaxKey(), "");
}

// Each step uses the row of the rank it starts from. 250 gold pay two steps, with 50 left over.
// 100000 gold would pay 1000, but row 140 has no row after it, so the walk from 18 ends with 139:
// 139 - 18 + 1 = 122. From 138 just rows 138 and 139 remain.
INSTANTIATE_TEST_SUITE_P(
    Rows, HeroShuXingOneKeyWalkTest,
    testing::Values(WalkCase{"PastTheTemplatesMaximum", 18, 20, 500, 5},  // rows 18 to 22
                    WalkCase{"TheStockEndsIt", 18, 20, 250, 2},
                    WalkCase{"TheTablesLastRowHasNoStepBeyondIt", 18, 20, 100000, 122},  // rows 18 to 139
                    WalkCase{"TwoBelowTheTablesEnd", 138, 140, 10000, 2}),
    [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// An ordinary tap comes first, so the page has already been through a single upgrade when the
// one-key reply arrives. That reply passes the start of tier 2, which after a confirmed single
// step would open the result screen.
TEST_F(HeroShuXingComponentTest, TheOneKeyReplyOpensNoResultAndArmsNoHold) {
  auto hero = Own(7, 131, 100, 18);
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  page.Find("btnTiSheng").Press(true);
  page.Find("btnTiSheng").Press(false);
  Rise(*hero);  // rank 19
  localStorage::setItem(HeroShuXingComponent::YiJianMaxKey(), TagConfirmPanel::GetDayTag());
  Gold(300);
  ASSERT_TRUE(page.Find("btnYiJianMax").Click());
  ASSERT_EQ(RankRequests().size(), 2u);
  // The steps from 19, 20 and 21 cost 300 gold together and end at rank 22.
  EXPECT_EQ(RankRequests()[1]["upTime"], 3) << "through the tier start at 21";
  Rise(*hero, 3);  // rank 22
  RunFrames(30);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroJinJieResultPanel));
  EXPECT_EQ(RankRequests().size(), 2u);
  localStorage::setItem(HeroShuXingComponent::YiJianMaxKey(), "");
}

// ---- Layout.

TEST_F(HeroShuXingComponentTest, PageLayoutDump) {
  auto hero = Own(7, 131, 123456, 20);
  hero->atts = {{10, 250000}, {12, 4321.5}, {14, 77}, {18, 66}};
  // The formation holds the hero's index, 7, which together with the tip flag set next lights the
  // upgrade dot.
  Formation({7});
  hero->weiJieTip = true;
  HeroShuXingComponent* c = OpenPage(hero.get());
  ASSERT_NE(c, nullptr);
  RunFrames(5);
  // Pinned by hand: 250000 → "25万", 123456 → "12万", rank 20 → 21 starts tier 2.
  EXPECT_EQ(page.Find("txtShengMing").Text(), "25万");
  EXPECT_EQ(page.Find("txtGongJi").Text(), "4321");
  EXPECT_EQ(page.Find("txtZhanLi").Text(), "12万");
  EXPECT_TRUE(On(c->groupShengJie));
  EXPECT_TRUE(On(c->tishengPt));
  EXPECT_TRUE(On(c->btnYiJianMax));
  // Recorded from the page's own output: it only detects change; the values are pinned above.
  ExpectDump(page, "HeroShuXingComponent-tier-step.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
