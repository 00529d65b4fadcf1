/*
 * Feeds hand-built fighter records to the battle log panels and checks what their rows and detail
 * panels then display. Role makes a record, Model files the records in a BattleModel, and OpenLog
 * opens a panel and passes it the model through Create. Bars, Rows and Indexes then read the live
 * scroll view back as widgets, plain values or fighter indexes. Rows and portraits appear some
 * frames after Create, so the tests wait with RunUntil before they index into a list. Tests of the
 * two-list log and its detail panel are compiled under VEYRUN_DEV_TOOLS.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/widgets/SelectGroup.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/result/StatisticsFixture.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/battle/result/stats/BattleLogShowDmgPanels.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

// Negative fighter indexes stand for the main characters, one per side. The tests expect them to
// be treated apart from heroes: no hero table lookup, and for the player's own one no detail panel
// on a tap.
constexpr int32_t kOwnMain = -1;
constexpr int32_t kEnemyMain = -2;
// Battle types handed to Model: kCeShi goes with the two-list panel, kFuBen with the player's
// single list.
constexpr int32_t kCeShi = 20;
constexpr int32_t kFuBen = 1;

// A record with the damage-with-overkill, damage-taken and healing counters and kills.
BattleRoleInfo Role(int32_t index, int32_t heroId, int32_t camp, int64_t damage = 0, int64_t taken = 0,
                    int64_t heal = 0, int32_t kills = 0) {
  BattleRoleInfo info(index, heroId, camp, "");
  // Only totals are filled here. The normal-attack and skill parts, the plain damage and the
  // shield counters keep their defaults, so a test that checks a split has to set those fields
  // itself.
  info.hero_AllOT_Dmg = damage, info.heroChengShang = taken, info.heroZhiLiao = heal, info.hero_killNum = kills;
  return info;
}

// What a shown row reads.
struct RowView {
  int32_t index = 0;
  std::string name;
  std::string value;
  // Rows stores -1 when the bar image is missing, which keeps a missing widget distinct from a bar
  // that is drawn empty at 0.
  float fill = 0;
  // Whether the kill label is active; the text in kill is copied only in that case, so stale text
  // on a hidden label is not reported.
  bool killShown = false;
  std::string kill;
  bool portrait = false;
  bool badge = false;
  std::string texture;
};

class BattleLogPanelTest : public StatisticsTest {
 protected:
  // The hero table, prefabs and icon textures are registered before StartAssets, and the manager
  // that opens panels is created last.
  void SetUp() override {
    StatisticsTest::SetUp();
    MakeTables();
    // The detail panel is needed beside the log because a row tap opens it. The rows come from a
    // prefab of their own, registered on the next line.
    for (int32_t id : {PANEL_ID::BattleLogPanel, PANEL_ID::BattleLogShowDmgPanel}) UsePrefab(PathOf(id));
    UsePrefab(BattleLogBar::kPrefabPath);
#if VEYRUN_DEV_TOOLS
    for (int32_t id : {PANEL_ID::BattleCeShiLogPanel, PANEL_ID::BattleCeShiShowDmgPanel}) UsePrefab(PathOf(id));
    UsePrefab(BattleLogBar::kCeShiPrefabPath);
#endif
    // These match the icon names in MakeTables. A row reports its texture without the extension,
    // so h10 reads back as PicRes/heroIcon/h10_tx.
    for (const char* icon : {"h10", "h11"})
      AddAsset(std::string("PicRes/heroIcon/") + icon + "_tx.tex", Assets::AssetKind::Texture, "4 2\nPIXELS");
    StartAssets();
    CreateManager();
  }
  void MakeTables() {
    auto heroes = std::make_shared<StaticHeroPool>();
    StaticHeroVo row;
    // The same row object is reused: push_back stores a copy, and the second block overwrites each
    // field set here. Ids 10 and 11 are the whole table, so hero 777 is a missing row, and so are
    // 900 and 901, which the tests give to main characters.
    row.id = 10, row.icon = "h10", row.name = "阿十", row.color = 3;
    heroes->datapool.push_back(row);
    row.id = 11, row.icon = "h11", row.name = "十一", row.color = 4;
    heroes->datapool.push_back(row);
    tables->staticHeroPool = heroes;
  }

  // Each record is copied into its own shared object, so changing the test's record afterwards
  // does not affect what the panel reads.
  static std::shared_ptr<BattleModel> Model(int32_t type, const std::vector<BattleRoleInfo>& infos) {
    auto model = std::make_shared<BattleModel>();
    model->battleType = type;
    for (const BattleRoleInfo& info : infos)
      model->heroDic.emplace_back(info.index, std::make_shared<BattleRoleInfo>(info));
    return model;
  }

  // Returns null when the panel did not open or has no component P, so callers assert on the
  // result before using it. The three frames let the panel start up, but callers still wait for
  // the rows they expect.
  template <class P>
  P* OpenLog(int32_t panelId, std::shared_ptr<BattleModel> model) {
    shown = Open(panelId);
    P* panel = shown.get() ? shown.get()->GetComponent<P>() : nullptr;
    if (panel) panel->Create(std::move(model));
    RunFrames(3);
    return panel;
  }

  // The rows a list shows, top first.
  static std::vector<BattleLogBar*> Bars(EndlessScrollView* view) {
    std::vector<std::pair<int, BattleLogBar*>> bars;
    // A null view gives an empty result. Bars that are inactive or have no record are skipped, so
    // a pooled bar that is not on display does not count as a row.
    if (view)
      for (const auto& ref : view->bars)
        if (auto* bar = dynamic_cast<BattleLogBar*>(ref.Get()))
          if (bar->gameObject()->activeInHierarchy() && bar->roleInfo) bars.emplace_back(bar->index, bar);
    // The order in which the view holds its bars is not relied on; the list index of each bar
    // decides the order.
    std::sort(bars.begin(), bars.end());
    std::vector<BattleLogBar*> out;
    for (auto& [i, bar] : bars) out.push_back(bar);
    return out;
  }
  static std::vector<RowView> Rows(EndlessScrollView* view) {
    std::vector<RowView> out;
    for (BattleLogBar* bar : Bars(view)) {
      RowView row;
      row.index = bar->roleInfo->index;
      // A question mark stands for a missing label, so it cannot be confused with a label whose
      // text is empty.
      row.name = bar->txtName.Get() ? bar->txtName.Get()->text : "?";
      row.value = bar->txtDamage.Get() ? bar->txtDamage.Get()->text : "?";
      row.fill = bar->imgBar.Get() ? bar->imgBar.Get()->fillAmount : -1;
      row.killShown = bar->txtKill.Get() && bar->txtKill.Get()->gameObject()->activeSelf();
      row.kill = row.killShown ? bar->txtKill.Get()->text : "";
      row.portrait = bar->imgIconHero.Get() && bar->imgIconHero.Get()->gameObject()->activeSelf();
      row.badge = bar->objIconSkill.Get() && bar->objIconSkill.Get()->activeSelf();
      row.texture = bar->imgIconHero.Get() ? bar->imgIconHero.Get()->mainTexture : "";
      out.push_back(row);
    }
    return out;
  }
  static std::vector<int32_t> Indexes(EndlessScrollView* view) {
    std::vector<int32_t> out;
    for (const RowView& row : Rows(view)) out.push_back(row.index);
    return out;
  }

  // The panel opened last through OpenLog; a later call replaces it. Tests use it to find child
  // objects such as the tab buttons.
  UiObject shown;
};

// ---------------------------------------------------------------------------------------------
// The player's log

TEST_F(BattleLogPanelTest, KillsLiftARowOnTheDamageTabWhileBarsScaleOnRawValues) {
  // 1,000 damage with 7 kills weighs 35,000 and leads 20,000 damage without kills; the opponent's
  // record is not listed; the player's main character (500) comes last.
  auto* panel = OpenLog<BattleLogPanel>(PANEL_ID::BattleLogPanel,
                                        Model(kFuBen, {Role(kOwnMain, 900, 1, 500), Role(2, 11, 1, 20000),
                                                       Role(1, 10, 1, 1000, 0, 0, 7), Role(5, 10, 2, 90000)}));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Rows(panel->scrollView.Get()).size() == 3; }));
  const std::vector<RowView> rows = Rows(panel->scrollView.Get());
  // The scale is the largest raw damage, not the weighted 35000 that decides the order. The
  // leading row therefore has a nearly empty bar, about 0.042.
  EXPECT_EQ(panel->maxNum, 20000);
  ASSERT_EQ(Indexes(panel->scrollView.Get()), (std::vector<int32_t>{1, 2, kOwnMain}));
  // 1000 / (20000 × 1.2) and 20000 / 24000: the largest value fills five sixths.
  EXPECT_FLOAT_EQ(rows[0].fill, 1000.0f / 24000.0f);
  EXPECT_FLOAT_EQ(rows[1].fill, 5.0f / 6.0f);
  EXPECT_EQ(rows[0].value, "1000");
  EXPECT_EQ(rows[1].value, "20000");  // five digits are shown whole
  EXPECT_EQ(rows[0].kill, "7杀");
  EXPECT_FALSE(rows[1].killShown);
  EXPECT_EQ(rows[0].name, "阿十");
  EXPECT_EQ(rows[1].name, "十一");
  EXPECT_TRUE(rows[0].portrait);
  EXPECT_EQ(rows[0].texture, "PicRes/heroIcon/h10_tx");
  // The main character: its name and rarity-3 frame, the main-skill badge for a portrait.
  EXPECT_EQ(rows[2].name, "主角技能");
  EXPECT_TRUE(rows[2].badge);
  EXPECT_FALSE(rows[2].portrait);
  // RowView carries no sprites or colours, so the bar itself is fetched for these checks.
  BattleLogBar* mainBar = Bars(panel->scrollView.Get())[2];
  EXPECT_EQ(mainBar->imgColor.Get()->spriteName, AITool::GetRareIcon(3));
  EXPECT_EQ(mainBar->txtDamage.Get()->color, mainBar->color1);
  EXPECT_EQ(mainBar->imgBar.Get()->spriteName, "TY_SHXQ06");
  EXPECT_EQ(mainBar->imgType.Get()->spriteName, "TY_SHXQ03");
}

TEST_F(BattleLogPanelTest, EachTabListsItsOwnValueWithoutTheKillFactor) {
  struct Case {
    int32_t tab;
    std::vector<int32_t> order;
    std::vector<std::string> values;
    const char* bar;
    // A pointer to member lets each case name the colour field that the label must match, without
    // repeating the colour's value here.
    Engine::Color BattleLogBar::*color;
  };
  // Taken: the main character's record is left out; healing: kills weigh nothing.
  const Case cases[] = {
      {1, {2, 1}, {"300", "100"}, "TY_SHXQ07", &BattleLogBar::color2},
      {2, {1, 2, kOwnMain}, {"80", "40", "0"}, "TY_SHXQ05", &BattleLogBar::color3},
      {0, {1, 2, kOwnMain}, {"10", "50", "0"}, "TY_SHXQ06", &BattleLogBar::color1},
  };
  // The main character has the highest damage taken, 9999, so its absence from tab 1 cannot come
  // from sorting. On tab 0 hero 1 leads with 10 damage against 50 because of its 7 kills; on tab 2
  // it leads on healing alone, 80 against 40.
  auto* panel = OpenLog<BattleLogPanel>(
      PANEL_ID::BattleLogPanel,
      Model(kFuBen, {Role(kOwnMain, 900, 1, 0, 9999, 0), Role(1, 10, 1, 10, 100, 80, 7), Role(2, 11, 1, 50, 300, 40)}));
  ASSERT_NE(panel, nullptr);
  UiObject tabs = shown.Find("selectGroup");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(tabs.Find("tab" + std::to_string(c.tab)).Click());
    ASSERT_TRUE(RunUntil([&] { return Indexes(panel->scrollView.Get()) == c.order; }));
    EXPECT_EQ(panel->nowType, c.tab);
    std::vector<std::string> values;
    for (BattleLogBar* bar : Bars(panel->scrollView.Get())) {
      values.push_back(bar->txtDamage.Get()->text);
      EXPECT_EQ(bar->imgBar.Get()->spriteName, c.bar);
      EXPECT_EQ(bar->txtDamage.Get()->color, bar->*c.color);
    }
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(BattleLogPanelTest, ZeroTotalsDrawEmptyBarsAndNoRecordsAnEmptyList) {
  auto* panel =
      OpenLog<BattleLogPanel>(PANEL_ID::BattleLogPanel, Model(kFuBen, {Role(1, 10, 1), Role(2, 11, 1, 0, 0, 0, 3)}));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Rows(panel->scrollView.Get()).size() == 2; }));
  // A maximum of zero leaves nothing to divide by, so the fill has to be exactly 0. Three kills on
  // zero damage must not change that.
  EXPECT_EQ(panel->maxNum, 0);
  for (const RowView& row : Rows(panel->scrollView.Get())) {
    EXPECT_EQ(row.value, "0");
    EXPECT_EQ(row.fill, 0.0f);
  }
  // Calling Create again on the open panel replaces its list. The one record belongs to camp 2, so
  // the player's log has nothing to show.
  panel->Create(Model(kFuBen, {Role(7, 10, 2, 100)}));
  RunFrames(3);
  EXPECT_TRUE(Rows(panel->scrollView.Get()).empty());
  // This is the panel's own list of shown records, not the fixture's handle of the same name.
  EXPECT_TRUE(panel->shown.empty());
  panel->Create(nullptr);
  RunFrames(3);
  EXPECT_TRUE(Rows(panel->scrollView.Get()).empty());
  EXPECT_TRUE(log->Contains("BattleLogPanel: no battle model"));
}

TEST_F(BattleLogPanelTest, AHeroWithoutATableRowShowsNoNameOrPortraitAndIsLogged) {
  auto* panel = OpenLog<BattleLogPanel>(PANEL_ID::BattleLogPanel, Model(kFuBen, {Role(4, 777, 1, 10)}));
  ASSERT_NE(panel, nullptr);
  // The row must still be listed, with its value, although the hero lookup fails.
  ASSERT_TRUE(RunUntil([&] { return Rows(panel->scrollView.Get()).size() == 1; }));
  const RowView row = Rows(panel->scrollView.Get())[0];
  EXPECT_EQ(row.name, "");
  EXPECT_EQ(row.texture, "");
  EXPECT_EQ(row.value, "10");
  EXPECT_TRUE(log->Contains("hero 777 of fighter 4 has no row"));
}

// Golden recorded from the panel's own output: it only detects change. The hand-worked values
// of the same layout are pinned in KillsLiftARowOnTheDamageTabWhileBarsScaleOnRawValues.
TEST_F(BattleLogPanelTest, LayoutOfThePlayersLog) {
  auto* panel = OpenLog<BattleLogPanel>(
      PANEL_ID::BattleLogPanel,
      Model(kFuBen, {Role(kOwnMain, 900, 1, 500), Role(2, 11, 1, 20000), Role(1, 10, 1, 1000, 0, 0, 7)}));
  ASSERT_NE(panel, nullptr);
  // Portraits load separately from the rows, so the wait includes the second row's texture; a dump
  // taken earlier could record it without its picture.
  ASSERT_TRUE(RunUntil([&] {
    const std::vector<RowView> rows = Rows(panel->scrollView.Get());
    return rows.size() == 3 && rows[1].texture == "PicRes/heroIcon/h11_tx";
  }));
  ExpectDump(shown, "BattleLogPanel.txt");
}

// ---------------------------------------------------------------------------------------------
// Row taps and the detail panels

#if VEYRUN_DEV_TOOLS
TEST_F(BattleLogPanelTest, ARowTapOpensTheDetailOfItsBattleKindAndTheOwnMainCharacterNone) {
  struct Case {
    int32_t battleType;
    int32_t index;
    int32_t opens;  // 0: nothing
  };
  const Case cases[] = {
      {kCeShi, kEnemyMain, PANEL_ID::BattleCeShiShowDmgPanel},
      {kCeShi, 3, PANEL_ID::BattleCeShiShowDmgPanel},
      {kCeShi, kOwnMain, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    auto* panel = OpenLog<BattleCeShiLogPanel>(
        PANEL_ID::BattleCeShiLogPanel,
        Model(c.battleType, {Role(kOwnMain, 900, 1, 5), Role(kEnemyMain, 901, 2, 6), Role(3, 10, 2, 7)}));
    ASSERT_NE(panel, nullptr);
    // The first list holds the one camp 1 record, the second the two camp 2 records.
    ASSERT_TRUE(RunUntil(
        [&] { return Bars(panel->scrollViewB.Get()).size() == 2 && Bars(panel->scrollViewA.Get()).size() == 1; }));
    BattleLogBar* tapped = nullptr;
    // The fighter may be in either list, so both are searched.
    for (EndlessScrollView* view : {panel->scrollViewA.Get(), panel->scrollViewB.Get()})
      for (BattleLogBar* bar : Bars(view))
        if (bar->roleInfo->index == c.index) tapped = bar;
    ASSERT_NE(tapped, nullptr);
    EXPECT_TRUE(UiObject(tapped->gameObject()).Click());
    RunFrames(5);
    // Both detail panels are checked in each pass: the expected one must be open and the other
    // closed. With opens at 0 neither id matches, so both must be closed.
    for (int32_t id : {PANEL_ID::BattleCeShiShowDmgPanel, PANEL_ID::BattleLogShowDmgPanel})
      EXPECT_EQ(ui->HadOpenPanel(id), id == c.opens) << id;
    if (c.opens) {
      UiObject detail = Shown(c.opens);
      auto* shownDetail = detail.get()->GetComponent<BattleCeShiShowDmgPanel>();
      ASSERT_NE(shownDetail, nullptr);
      // The records carry different damage, 5, 6 and 7, so the number proves that the detail
      // belongs to the tapped fighter.
      EXPECT_EQ(shownDetail->txtAllOTDmg.Get()->text, "带溢出总伤害" + std::to_string(c.index == 3 ? 7 : 6));
      // A detail left open would make the last case fail, since it expects none.
      ui->Destroy(c.opens);
    }
    ui->Destroy(PANEL_ID::BattleCeShiLogPanel);
    RunFrames(3);
  }
}
#endif

TEST_F(BattleLogPanelTest, APlayersRowOpensTheSplitOfItsRecord) {
  // The 300 passed as healing is the part that took effect; hero_OT_ZhiLiao below is the total
  // including overheal.
  BattleRoleInfo record = Role(1, 10, 1, 1000, 444, 300, 1);
  record.hero_PG_OT_Dmg = 250, record.hero_Ski_OT_Dmg = 750, record.hero_OT_ZhiLiao = 500;
  auto* panel = OpenLog<BattleLogPanel>(PANEL_ID::BattleLogPanel, Model(kFuBen, {record}));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Bars(panel->scrollView.Get()).size() == 1; }));
  EXPECT_TRUE(UiObject(Bars(panel->scrollView.Get())[0]->gameObject()).Click());
  UiObject detail = Shown(PANEL_ID::BattleLogShowDmgPanel);
  auto* split = detail.get() ? detail.get()->GetComponent<BattleLogShowDmgPanel>() : nullptr;
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->txtAllDamage.Get()->text, "总伤害1000");
  EXPECT_EQ(split->txtPuGongDamage.Get()->text, "250");
  EXPECT_EQ(split->txtSkillDamage.Get()->text, "750");
  // Shares of the total, 250 / 1000 and 750 / 1000. The 1.2 headroom of the list rows does not
  // apply here.
  EXPECT_FLOAT_EQ(split->imgPgDmgBar.Get()->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(split->imgSkiDmgBar.Get()->fillAmount, 0.75f);
  EXPECT_EQ(split->txtZongChengShang.Get()->text, "总承伤444");
  // 500 healed of which 300 took effect: 200 overheal.
  EXPECT_EQ(split->txtAllZhihLiao.Get()->text, "总治疗500");
  EXPECT_EQ(split->txtTrueZhiLiao.Get()->text, "300");
  EXPECT_EQ(split->txtYiChuZhiLiao.Get()->text, "200");
  EXPECT_FLOAT_EQ(split->imgTrueZhiLiaoBar.Get()->fillAmount, 0.6f);
  EXPECT_FLOAT_EQ(split->imgYiChuZhiBar.Get()->fillAmount, 0.4f);
  // The portrait arrives after the numbers, so it is waited for separately.
  ASSERT_TRUE(RunUntil([&] { return split->imgIconHero.Get()->mainTexture == "PicRes/heroIcon/h10_tx"; }));
}

TEST_F(BattleLogPanelTest, DetailsOfZeroTotalsShowZeroWithEmptyBars) {
  // The detail is opened directly and given records through ShowView, with no log panel or row tap
  // involved.
  UiObject detail = Open(PANEL_ID::BattleLogShowDmgPanel);
  auto* split = detail.get() ? detail.get()->GetComponent<BattleLogShowDmgPanel>() : nullptr;
  ASSERT_NE(split, nullptr);
  split->ShowView(Role(kEnemyMain, 901, 2));
  EXPECT_EQ(split->txtAllZhihLiao.Get()->text, "总治疗0");
  EXPECT_EQ(split->txtAllDamage.Get()->text, "总伤害0");
  for (Ui::Sprite* bar : {split->imgPgDmgBar.Get(), split->imgSkiDmgBar.Get(), split->imgTrueZhiLiaoBar.Get(),
                          split->imgYiChuZhiBar.Get()})
    EXPECT_EQ(bar->fillAmount, 0.0f);
  // A main character has no hero row to look up: no portrait, nothing logged.
  EXPECT_EQ(split->imgIconHero.Get()->mainTexture, "");
  // This has to come before the second ShowView, which does log a missing row.
  EXPECT_FALSE(log->Contains("has no row"));
  // A fighter whose hero has no row: no portrait, logged; the numbers still show.
  split->ShowView(Role(4, 777, 1, 12));
  RunFrames(3);
  EXPECT_EQ(split->imgIconHero.Get()->mainTexture, "");
  EXPECT_EQ(split->txtAllDamage.Get()->text, "总伤害12");
  EXPECT_TRUE(log->Contains("BattleLogShowDmgPanel: hero 777 of fighter 4 has no row"));
}

#if VEYRUN_DEV_TOOLS
TEST_F(BattleLogPanelTest, TheTestBattleSplitShowsPlainDamageShieldBreakAndOverkill) {
  UiObject detail = Open(PANEL_ID::BattleCeShiShowDmgPanel);
  auto* split = detail.get() ? detail.get()->GetComponent<BattleCeShiShowDmgPanel>() : nullptr;
  ASSERT_NE(split, nullptr);
  BattleRoleInfo record = Role(3, 11, 2, 900);
  // Plain damage is 800 against the 900 with overkill set through Role, so the two totals on the
  // panel cannot be mixed up unnoticed.
  record.heroShangHai = 800, record.heroPgDmg = 200, record.heroSkiDmg = 600;
  record.hero_HitHuDun = 70, record.hero_PG_HitHuDun = 30, record.hero_Ski_HitHuDun = 40;
  record.hero_PG_OT_Dmg = 300, record.hero_Ski_OT_Dmg = 600, record.hero_OT_ZhiLiao = 55;
  split->ShowView(record);
  EXPECT_EQ(split->txtAllDamage.Get()->text, "总伤害800");
  // Plain shares: 200 / 800 and 600 / 800.
  EXPECT_FLOAT_EQ(split->imgPgDmgBar.Get()->fillAmount, 0.25f);
  EXPECT_FLOAT_EQ(split->imgSkiDmgBar.Get()->fillAmount, 0.75f);
  EXPECT_EQ(split->txtAllPoDun.Get()->text, "总破盾70");
  EXPECT_EQ(split->txtPuGongPoDun.Get()->text, "30");
  EXPECT_EQ(split->txtSkillPoDun.Get()->text, "40");
  EXPECT_EQ(split->txtAllOTDmg.Get()->text, "带溢出总伤害900");
  EXPECT_EQ(split->txtPgOTDmg.Get()->text, "300");
  // The overkill shares divide by their own total: 300 / 900 and 600 / 900.
  EXPECT_FLOAT_EQ(split->imgOTPgDmgBar.Get()->fillAmount, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(split->imgOTSkiDmgBar.Get()->fillAmount, 2.0f / 3.0f);
  EXPECT_EQ(split->txtAllOTZhiLiao.Get()->text, "OT总治疗55");
}

// ---------------------------------------------------------------------------------------------
// The test battle's two lists

TEST_F(BattleLogPanelTest, TheTestBattleListsBothSidesAndTheDamageTakenTabDropsOnlyThePlayersMainCharacter) {
  struct Case {
    int32_t tab;
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    // Expected scale of the first list. On tab 1 it is 60 rather than 999, because the dropped
    // main character must not stretch the scale either.
    int64_t maxA;
  };
  // Plain values: 7 kills lift nothing here.
  const Case cases[] = {
      {1, {2, 1}, {kEnemyMain, 3}, 60},
      {0, {2, kOwnMain, 1}, {3, kEnemyMain}, 400},
  };
  // The opponent's main character stays listed on the damage-taken tab, ahead of fighter 3 with 80
  // against 10. On the damage tab fighter 1 stays last with 100, although the kill weighting of
  // the player's log would put it first.
  auto* panel = OpenLog<BattleCeShiLogPanel>(
      PANEL_ID::BattleCeShiLogPanel,
      Model(kCeShi, {Role(kOwnMain, 900, 1, 300, 999), Role(1, 10, 1, 100, 50, 0, 7), Role(2, 11, 1, 400, 60),
                     Role(kEnemyMain, 901, 2, 20, 80), Role(3, 10, 2, 90, 10)}));
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // The tab handler is called directly instead of clicking a tab button.
    panel->OnSelect(c.tab);
    ASSERT_TRUE(
        RunUntil([&] { return Indexes(panel->scrollViewA.Get()) == c.a && Indexes(panel->scrollViewB.Get()) == c.b; }));
    for (EndlessScrollView* view : {panel->scrollViewA.Get(), panel->scrollViewB.Get()})
      for (BattleLogBar* bar : Bars(view)) EXPECT_EQ(bar->vo->path, BattleLogBar::kCeShiPrefabPath);
    // The leading row of each list fills five sixths.
    EXPECT_FLOAT_EQ(Rows(panel->scrollViewA.Get())[0].fill, 5.0f / 6.0f);
    // Each list scales on its own maximum: 90 / (90 × 1.2) on the damage tab. On the first list's
    // 400 the same row would fill just 90 / 480.
    EXPECT_FLOAT_EQ(Rows(panel->scrollViewB.Get())[0].fill, 5.0f / 6.0f);
    // The bar holds the raw maximum, 400 rather than 480; the factor of 1.2 enters when the fill
    // is computed.
    EXPECT_EQ(Bars(panel->scrollViewA.Get())[0]->maxNum, c.maxA);
  }
}

TEST_F(BattleLogPanelTest, AReplayWithTheOwnCampAloneLeavesTheSecondListEmpty) {
  // Both records are of camp 1, and the battle type is neither of the constants above. The first
  // list still sorts by damage, 9 before 5.
  auto* panel =
      OpenLog<BattleCeShiLogPanel>(PANEL_ID::BattleCeShiLogPanel, Model(1000, {Role(1, 10, 1, 5), Role(2, 11, 1, 9)}));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Indexes(panel->scrollViewA.Get()) == std::vector<int32_t>{2, 1}; }));
  EXPECT_TRUE(panel->shownB.empty());
  EXPECT_TRUE(Bars(panel->scrollViewB.Get()).empty());
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
