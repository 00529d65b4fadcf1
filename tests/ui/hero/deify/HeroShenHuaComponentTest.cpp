// The deification page and its stage confirm screen: progress, pips and faces by row, the
// attribute gains, taps and holds paced by replies, the stage confirm, gates and shortages, the
// one-key walk with its daily question, the cost refreshes and bad table rows.

#include <limits>
#include <string>
#include <vector>

#include "framework/tools/text/AITool.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/Transform.h"
#include "base/LocalStorage.h"
#include "platform/ui/Widget.h"
#include "core/GameMain.h"
#include "framework/ui/IPanelGates.h"
#include "ui/common/widgets/CommonNeedResource.h"
#include "ui/hero/deify/ShenHuaFixture.h"

namespace Veyrun::Testing {
namespace {

// Drives the deification page and its stage confirm screen over the fixture's table, from hero
// state to widgets, requests, sounds and tips. A test makes its hero, calls Start and then
// ShowPage. After that it changes the hero, the gold or the table in place and raises a reply
// opcode, because the page redraws on replies and not on the change itself. CaptureSends comes
// before the presses, and ShenHuaRequests picks the step requests out of what was sent. The
// counter fails, shared with the fixture's guide listener, keeps adding up, so it is set to 0
// before the action whose events are counted.
class HeroShenHuaComponentTest : public ShenHuaTest {
 protected:
  static bool Lit(const HeroShenHuaComponent& page, int i) {
    return page.objProgress[static_cast<size_t>(i)].Get()->activeSelf();
  }
  static std::string Text(const Engine::Ref<Ui::Label>& label) { return label.Get()->text; }
  // activeSelf reads the object's own switch, so a label that is on under a hidden parent still
  // counts as visible here.
  static bool Visible(const Engine::Ref<Ui::Label>& label) { return label.Get()->gameObject()->activeSelf(); }
  // Grey is the colour (0, 0, 0, 1) on the button's sprite.
  static bool Grey(const Engine::Ref<Engine::GameObject>& button) {
    auto* sprite = button.Get()->GetComponent<Ui::Sprite>();
    // A button without a sprite counts as not grey, and alpha is not compared.
    return sprite && sprite->color.r == 0 && sprite->color.g == 0 && sprite->color.b == 0;
  }
};

TEST_F(HeroShenHuaComponentTest, ProgressPipsAndFaceFollowTheRow) {
  struct Case {
    int32_t shenhua;
    std::string percent;
    int lit;
    bool deifyFace, strengthenFace, top;
  };
  // The expected values follow from level / 3 and level % 3: level 29 is stage 9 of 10, so 90
  // percent, with 29 % 3 = 2 pips lit. The levels go back and forth on purpose of coverage: 11
  // lights two pips and 10 then needs one of them switched off again.
  const Case cases[] = {
      {9, "30", 0, false, true, false},   // stage 3, first row
      {11, "30", 2, true, false, false},  // the stage's last row: the deify face
      {10, "30", 1, false, true, false},
      {0, "0", 0, false, true, false},
      {29, "90", 2, true, false, false},
      {30, "100", 5, false, false, true},  // the top: every pip, whatever the row says
  };
  auto hero = Deifiable(1, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shenhua);
    fails = 0;
    // The page holds this same hero object, so writing the level is enough to change its data; the
    // raised reply is what makes it draw the new row.
    hero->shenhua = c.shenhua;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(Text(page->txtPercent), c.percent);
    for (int i = 0; i < HeroShenHuaComponent::kPipCount; ++i) EXPECT_EQ(Lit(*page, i), i < c.lit) << "pip " << i;
    EXPECT_EQ(page->groupShenHua.Get()->activeSelf(), c.deifyFace);
    EXPECT_EQ(page->groupQiangHua.Get()->activeSelf(), c.strengthenFace);
    EXPECT_EQ(page->objYiShenHua.Get()->activeSelf(), c.top);
    EXPECT_EQ(page->needResource.Get()->gameObject()->activeSelf(), !c.top);
    EXPECT_EQ(page->btnYiJianMax.Get()->activeSelf(), !c.top);
    EXPECT_EQ(fails, c.top ? 1 : 0) << "each display at the top raises the guide event";
  }
}

TEST_F(HeroShenHuaComponentTest, ValuesAndTheNextLevelsGainsOfTheShownKinds) {
  auto hero = Deifiable(1, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // These come straight from the attributes Deifiable gives the hero, kinds 10, 12, 14 and 18, and
  // the fraction in 800.5 has to survive the formatting.
  EXPECT_EQ(Text(page->txtShengMing), "5000");
  EXPECT_EQ(Text(page->txtGongJi), "800.5");
  EXPECT_EQ(Text(page->txtWuFang), "300");
  EXPECT_EQ(Text(page->txtMoFang), "200");
  // Bonus 9 → 10: health 900 → 1000, attack 180 → 200, defence 10 → 10, magic attack 9 → 10.
  EXPECT_TRUE(Visible(page->txtAddShengMing));
  EXPECT_EQ(Text(page->txtAddShengMing), "(下级+100)");
  EXPECT_TRUE(Visible(page->txtAddGongJi));
  EXPECT_EQ(Text(page->txtAddGongJi), "(下级+20)");
  EXPECT_FALSE(Visible(page->txtAddWuFang)) << "a gain of 0 stays hidden";
  EXPECT_FALSE(Visible(page->txtAddMoFang));
  // A fall and a kind that is not shown.
  page->ShowAtt({{12, 50}, {16, 1}}, {{12, 40}, {16, 9}});
  EXPECT_FALSE(Visible(page->txtAddGongJi));
  EXPECT_FALSE(Visible(page->txtAddShengMing));
  hero->shenhua = 30;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  for (auto label : {page->txtAddShengMing, page->txtAddGongJi, page->txtAddWuFang, page->txtAddMoFang})
    EXPECT_FALSE(Visible(label)) << "no gain at the top";
}

TEST_F(HeroShenHuaComponentTest, ATapSendsOneStepWithItsSoundAndSpark) {
  auto hero = Deifiable(7, 10);  // step 1: the spark goes under pip container 1
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  sounds.clear();  // the scene's entrance sounds
  UiObject button = PageUi("btnShengJi");
  ASSERT_TRUE(button.Press(true));
  ASSERT_TRUE(button.Press(false));
  std::vector<Json> requests = ShenHuaRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["id"], 7);
  EXPECT_EQ(requests[0]["upTime"], 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/19-jssj@1"}));
  // The container index is the step before the upgrade, 10 % 3 = 1. The spark arrives some frames
  // after the press, hence the wait, and the page then holds one asset handle for it.
  Engine::Transform* spark = page->tsEfts[1].Get();
  ASSERT_TRUE(RunUntil([spark] { return spark->childCount() == 1; }));
  EXPECT_EQ(spark->GetChild(0)->gameObject()->name(), "Fx_shenhuaSpark");
  EXPECT_EQ(page->assetHandles.size(), 1u);
  // The finger is already up. The 30 frames outlast the pause a held button waits between steps,
  // so a wrongly armed hold would show up as a second request. The reply's level is still recorded
  // in lastShengJiLevel.
  Reply(*hero, 11);
  RunFrames(30);
  EXPECT_EQ(ShenHuaRequests().size(), 1u) << "a reply after the release arms nothing";
  EXPECT_EQ(page->lastShengJiLevel(), 11);
}

TEST_F(HeroShenHuaComponentTest, AHoldEndsAtTheStageStepWithTheConfirmScreen) {
  auto hero = Deifiable(1, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  UiObject button = PageUi("btnShengJi");
  ASSERT_TRUE(button.Press(true));
  ASSERT_EQ(ShenHuaRequests().size(), 1u);
  // Level 10 is step 1 of its stage, so an ordinary step follows. The second request needs both
  // this reply and the pause after it, with no new press.
  Reply(*hero, 10);
  RunFrames(6);  // past the hold pause
  ASSERT_EQ(ShenHuaRequests().size(), 2u);
  EXPECT_TRUE(page->pressing());
  // Clears the count so that the single event expected below belongs to the stop at level 11 and
  // not to the page's earlier work.
  fails = 0;
  Reply(*hero, 11);  // the stage's last row: the next step opens the confirm screen
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel); }));
  EXPECT_EQ(ShenHuaRequests().size(), 2u);
  EXPECT_FALSE(page->pressing()) << "the hold ends with the finger still down";
  EXPECT_EQ(fails, 1);
  auto* confirm = Shown(PANEL_ID::HeroShenHuaJinJieConfirmPanel).get()->GetComponent<HeroShenHuaJinJieConfirmPanel>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->nowWeiJieVo->level, 11);
  button.Press(false);
}

TEST_F(HeroShenHuaComponentTest, AReplyLandingOnAStagesFirstRowEndsTheHold) {
  auto hero = Deifiable(1, 10);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  UiObject button = PageUi("btnShengJi");
  ASSERT_TRUE(button.Press(true));
  // The reply jumps from 10 over 11, so the hold never sees the stage's last row. Since 12 % 3 =
  // 0, it has to stop on the new stage's first row instead; the 20 frames would be enough for
  // another request if it did not.
  Reply(*hero, 12);  // step 0 of stage 4
  RunFrames(20);
  EXPECT_FALSE(page->pressing());
  EXPECT_EQ(ShenHuaRequests().size(), 1u);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel)) << "the stop opens nothing";
  button.Press(false);
}

// The stage confirm screen still locked: nothing is shown, the hold has ended all the same, and
// the next press asks again.
class LockedConfirm final : public IPanelGates {
 public:
  bool PvpCheckTime() override { return true; }
  // Refuses just the confirm screen, and only while locked is set; other panels open as usual, so
  // the hero screen itself can still be shown.
  bool CheckOpen(int32_t panelId) override { return !locked || panelId != PANEL_ID::HeroShenHuaJinJieConfirmPanel; }
  bool locked = true;
};

TEST_F(HeroShenHuaComponentTest, ALockedConfirmScreenIsNotShownAndTheNextPressAsksAgain) {
  LockedConfirm gates;
  PanelGatesSeam::Set(&gates);
  // Declared after gates, so it is destroyed first and the seam lets go of the pointer before the
  // object dies, also when an ASSERT leaves the test early.
  struct Restore {
    ~Restore() { PanelGatesSeam::Set(nullptr); }
  } restore;
  auto hero = Deifiable(1, 10);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  UiObject button = PageUi("btnShengJi");
  ASSERT_TRUE(button.Press(true));
  Reply(*hero, 11);
  RunFrames(20);
  EXPECT_FALSE(IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel));
  EXPECT_FALSE(page->pressing());
  EXPECT_EQ(ShenHuaRequests().size(), 1u);
  button.Press(false);
  gates.locked = false;
  // The hero already stands on level 11, the last row of stage 3, so this press goes directly to
  // the confirm screen without sending a step.
  ASSERT_TRUE(button.Press(true));
  EXPECT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel); }));
  page->BtnPress(page->btnShengJi.Get(), false);
}

TEST_F(HeroShenHuaComponentTest, GateAndShortageRefuseTheStep) {
  struct Case {
    const char* name;
    int32_t shenhua, rank;
    int64_t stock;
    bool forcedGuide;
    bool gateTip, whereToGet;
  };
  // Row 20 needs rank 120 and the hero has 110, so ample gold does not help and a tip appears. In
  // the cost rows the rank is enough but 50 gold does not cover the 100 of a step, so the
  // where-to-get panel opens, with or without a forced guide.
  const Case cases[] = {
      {"gate", 20, 110, 100000, false, true, false},
      {"cost", 9, 110, 50, false, false, true},
      {"cost in a forced guide", 9, 110, 50, true, false, true},
  };
  auto hero = Deifiable(1, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero->shenhua = c.shenhua, hero->level = c.rank;
    Stock(c.stock);
    GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = c.forcedGuide ? 0 : -1, .forceGuide = c.forcedGuide};
    ItemGetMethodSeam::standIn().configured.clear();
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    // Tips pile up over the cases, so a new one is recognised by growth from this count and not by
    // the list being non-empty.
    const size_t tips = Tips().size();
    fails = 0;
    ASSERT_TRUE(PageUi("btnShengJi").Press(true));
    // Straight to the page: the where-to-get panel's load holds the screen's input meanwhile.
    page->BtnPress(page->btnShengJi.Get(), false);
    auto& where = ItemGetMethodSeam::standIn().configured;
    if (c.whereToGet) {
      // The panel is configured only once it has loaded, so this case waits for it, while the
      // other branch gives a stray panel a few frames to turn up.
      EXPECT_TRUE(RunUntil([&] { return !where.empty(); }));
    } else {
      RunFrames(5);
    }
    EXPECT_TRUE(ShenHuaRequests().empty());
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(Tips().size() > tips, c.gateTip);
    if (c.gateTip) {
      // The rank 120 that row 20 asks for is written as GetWeiJie(6) followed by step 20, not as
      // the plain number.
      EXPECT_EQ(Tips().back(), "需要伙伴位阶达到" + AITool::GetWeiJie(6) + "20阶才可以提升。");
    }
    EXPECT_EQ(!where.empty(), c.whereToGet);
    ui->Destroy(PANEL_ID::ItemGetMethodPanel);  // it would cover the button
    RunFrames(2);
  }
  GuideSeam::standIn().nowGuideStep = {};
}

TEST_F(HeroShenHuaComponentTest, AForcedGuideStepStillGetsTheStageConfirm) {
  auto hero = Deifiable(1, 11);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  // A forced guide at its first step does not suppress the stage confirm: at level 11 the press
  // opens the screen, raises the guide event once and sends no request.
  GuideSeam::standIn().nowGuideStep = {.guideOpenId = 3, .nowStep = 0, .forceGuide = true};
  fails = 0;
  PageUi("btnShengJi").Press(true);
  ASSERT_TRUE(RunUntil([this] { return IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel); }));
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(ShenHuaRequests().empty());
  PageUi("btnShengJi").Press(false);
  GuideSeam::standIn().nowGuideStep = {};
}

TEST_F(HeroShenHuaComponentTest, OneKeyAsksOnceADayAndSendsTheAffordableCount) {
  auto hero = Deifiable(4, 13);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  const std::string key = GameMain::AccountServerKey() + "_ShenHuaYiJianMax_Confirm";
  localStorage::setItem(key, "");
  // Each row costs 100, so 350 pays for rows 13, 14 and 15 and leaves 50. Row 14 is the last of
  // stage 4, so the one-key walk crosses a stage without the confirm screen.
  Stock(350);  // three steps: 13 → 16
  sounds.clear();
  ASSERT_TRUE(PageUi("btnYiJianMax").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  ASSERT_TRUE(question);
  auto* ask = question.get()->GetComponent<TagConfirmPanel>();
  EXPECT_EQ(ask->desc, "是否将英雄131神化升至当前可提升的最大值");
  EXPECT_EQ(ask->daytag, key);
  ask->cb();
  std::vector<Json> requests = ShenHuaRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["id"], 4);
  // The whole walk travels as one request carrying the count, not as three single steps.
  EXPECT_EQ(requests[0]["upTime"], 3);
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/19-jssj@1"}));
  RunFrames(5);
  for (const auto& spark : page->tsEfts) EXPECT_EQ(spark.Get()->childCount(), 0) << "no spark for one-key";
  // Ticked for today: straight to the upgrade.
  localStorage::setItem(key, TagConfirmPanel::GetDayTag());
  Stock(100000);
  hero->shenhua = 26;
  // Makes the page take up row 26 before the click; the walk starts from the row the page holds.
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  ASSERT_TRUE(PageUi("btnYiJianMax").Click());
  requests = ShenHuaRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1]["upTime"], 4) << "rows 26–29: the last row has no step";
  // Nothing affordable.
  Stock(0);
  // Called directly, which leaves out the button and its daily question. No reply was raised after
  // the gold went to 0, so the count has to come from the role's gold at the time of the call.
  page->LevelUpMax();
  RunFrames(2);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "当前不可强化");
  localStorage::setItem(key, "");
}

TEST_F(HeroShenHuaComponentTest, OneKeyWalkSkipsGatedRowsAndOpensFromRoleLevel26) {
  auto hero = Deifiable(1, 18);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  localStorage::setItem(GameMain::AccountServerKey() + "_ShenHuaYiJianMax_Confirm", TagConfirmPanel::GetDayTag());
  Stock(500);
  page->LevelUpMax();  // rows 18, 19, 21, 22, 23; row 20 needs rank 120
  std::vector<Json> requests = ShenHuaRequests();
  ASSERT_EQ(requests.size(), 1u);
  // The 500 gold pays for five rows at 100 each. A walk that ended at the gated row 20 would have
  // sent 2, for rows 18 and 19.
  EXPECT_EQ(requests[0]["upTime"], 5);
  // The two levels sit on either side of the limit, so the same button is first hidden and then
  // shown again, each time by a reply.
  for (int32_t level : {25, 26}) {
    models->roleVo->level = level;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
    EXPECT_EQ(page->btnYiJianMax.Get()->activeSelf(), level >= 26) << level;
  }
  localStorage::setItem(GameMain::AccountServerKey() + "_ShenHuaYiJianMax_Confirm", "");
}

TEST_F(HeroShenHuaComponentTest, CostRedDotAndGreyFollowStockGateAndReplies) {
  auto hero = Deifiable(1, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Grey(page->btnQiangHua));
  EXPECT_FALSE(page->redpoint.Get()->activeSelf());
  ASSERT_EQ(page->needResource.Get()->drops.size(), 1u);
  EXPECT_EQ(page->needResource.Get()->drops[0].itemNum, 100);
  Stock(50);
  hero->shenhuaTip = true;
  // The three refreshes in this test use three different replies, package, role and hero, because
  // each of them can change whether a step is possible.
  Raise(Opcodes::RESPONSE_PACKAGE);
  EXPECT_TRUE(Grey(page->btnQiangHua));
  EXPECT_TRUE(Grey(page->btnShenHua));
  // The dot comes on while the gold is short and was off while it was ample, so it follows the
  // hero's shenhuaTip flag and not the cost.
  EXPECT_TRUE(page->redpoint.Get()->activeSelf());
  Stock(500);
  Raise(Opcodes::RESPONSE_ROLE_INFO);
  EXPECT_FALSE(Grey(page->btnQiangHua));
  // The 500 gold still covers the cost of 100, so the grey below comes from the rank gate alone.
  hero->shenhua = 20;  // gated at rank 120
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_TRUE(Grey(page->btnShenHua));
}

TEST_F(HeroShenHuaComponentTest, AHiddenPageSkipsRepliesAndRefreshesWhenShownAgain) {
  auto hero = Deifiable(1, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // Page 0 takes over and the deification page is switched off. Its labels keep their old text
  // through the reply at level 30, and showing it again has to redraw them without another reply.
  panel->ChangePage(0);
  RunFrames(2);
  hero->shenhua = 30;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Text(page->txtPercent), "30");
  EXPECT_FALSE(page->objYiShenHua.Get()->activeSelf());
  panel->ChangePage(HeroPanel::kShenHuaPage);
  RunFrames(2);
  EXPECT_EQ(Text(page->txtPercent), "100");
  EXPECT_TRUE(page->objYiShenHua.Get()->activeSelf());
}

TEST_F(HeroShenHuaComponentTest, BadRowsShowTheTopOrZeroPercentAndAreLogged) {
  auto hero = Deifiable(9, 9);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  // The table ends at 30. A level without a row is drawn as the top, and a press then sends
  // nothing, since there is no next row to step to.
  hero->shenhua = 77;  // no such row
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_TRUE(page->objYiShenHua.Get()->activeSelf());
  EXPECT_EQ(Text(page->txtPercent), "100");
  EXPECT_TRUE(log->Contains("hero 9 has deification level 77"));
  PageUi("btnShengJi").Press(true);
  PageUi("btnShengJi").Press(false);
  EXPECT_TRUE(ShenHuaRequests().empty());
  // A last stage of 0 would divide by zero.
  hero->shenhua = 9;
  // The percentage divides by the stage of the table's last row, so this row feeds the divisor.
  // SetUp builds a new pool for each test, which keeps the change local.
  tables->staticShenHuaPool->datapool.back().lLevel = 0;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(Text(page->txtPercent), "0");
  EXPECT_TRUE(log->Contains("the last deification stage is 0"));
  // A level at the end of the 32-bit range has none after it, even when the table holds it.
  StaticShenHuaVo last = tables->staticShenHuaPool->datapool.back();
  // Adding 1 to this level would overflow a signed 32-bit integer, so the search for the next row
  // must stop before the addition. With no next row the page shows the top.
  last.level = std::numeric_limits<int32_t>::max();
  tables->staticShenHuaPool->datapool.push_back(last);
  hero->shenhua = last.level;
  Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  EXPECT_EQ(page->nextShenHuaVo, nullptr);
  EXPECT_TRUE(page->objYiShenHua.Get()->activeSelf());
  PageUi("btnShengJi").Press(true);
  PageUi("btnShengJi").Press(false);
  EXPECT_TRUE(ShenHuaRequests().empty());
}

TEST_F(HeroShenHuaComponentTest, PageDump) {
  auto hero = Deifiable(1, 10);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // Pinned by hand beside the golden (which only detects change): stage 3 of 10, one pip lit.
  EXPECT_EQ(Text(page->txtPercent), "30");
  // Row 10 gives a health bonus of 1000 and row 11 one of 1100, hence 100.
  EXPECT_EQ(Text(page->txtAddShengMing), "(下级+100)");
  ExpectDump(UiObject(page->gameObject()), "HeroShenHuaComponent-stage3-step1.txt");
}

// ---- The stage confirm screen.

TEST_F(HeroShenHuaComponentTest, ConfirmShowsBothPercentagesGainsAndCostThenSendsOnce) {
  auto hero = Deifiable(5, 11);
  Start();
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  CaptureSends();
  // This local hides the fixture's ui, the one other code calls Destroy on, for the rest of the
  // test. Opening the panel does not fill it; Create below hands over the hero and the current
  // row.
  UiObject ui = Open(PANEL_ID::HeroShenHuaJinJieConfirmPanel);
  ASSERT_TRUE(ui);
  auto* confirm = ui.get()->GetComponent<HeroShenHuaJinJieConfirmPanel>();
  confirm->Create(hero.get(), page->nowShenHuaVo);
  EXPECT_EQ(confirm->txtPercent1.Get()->text, "30%");
  EXPECT_EQ(confirm->txtPercent2.Get()->text, "40%");
  // Bonus 11 → 12: health 1100 → 1200, attack 220 → 240, magic attack 11 → 12.
  std::vector<AttributeVo> gains = confirm->Gains();
  // Defence stays at 10 in both rows and is left out. Magic attack is listed here although the
  // page has no gain label for it.
  ASSERT_EQ(gains.size(), 3u);
  EXPECT_EQ(gains[0], AttributeVo(10, 100));
  EXPECT_EQ(gains[1], AttributeVo(12, 20));
  EXPECT_EQ(gains[2], AttributeVo(16, 1));
  Engine::Transform* rows = confirm->cellContainer.Get();
  ASSERT_TRUE(RunUntil([rows] { return rows->childCount() == 3; }));
  auto* first = rows->GetChild(0)->gameObject()->GetComponent<HeroShengXingConfirmShuXingBar>();
  EXPECT_EQ(first->txtNow.Get()->text, AITool::GetAttributeDesc(10) + ":5000");
  // The next value is the hero's own attribute plus the gain, 5000 + 100, and not the bonus of the
  // next row.
  EXPECT_EQ(first->txtNext.Get()->text, AITool::GetAttributeDesc(10) + ":5100");
  ASSERT_EQ(confirm->needResource.Get()->drops.size(), 1u);
  EXPECT_FALSE(confirm->ifSart) << "the base start step does not run";
  sounds.clear();
  ASSERT_TRUE(ui.Find("btnTuPo").Click());
  std::vector<Json> requests = ShenHuaRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["id"], 5);
  EXPECT_EQ(requests[0]["upTime"], 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"UI/20-jstp@1"}));
  EXPECT_FALSE(confirm->closeable);
  EXPECT_FALSE(confirm->btnTuPo.Get()->GetComponent<Engine::BoxCollider>()->enabled);
  // Goes past the disabled collider straight to the handler, which has to refuse a second send by
  // itself while the first is unanswered.
  confirm->BtnClick(confirm->btnTuPo.Get());
  EXPECT_EQ(ShenHuaRequests().size(), 1u);
  // The reply that moves the hero to 12 is what closes the screen, as closeable was switched off
  // with the send.
  Reply(*hero, 12);
  ASSERT_TRUE(RunUntil([this] { return !IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel); }));
}

}  // namespace
}  // namespace Veyrun::Testing
