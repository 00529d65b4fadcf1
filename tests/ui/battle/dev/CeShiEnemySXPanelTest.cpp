// The enemy attribute screen (1923) over the bench hero fixture's skills and one enemy table of
// its own. Expected values are worked by hand from those rows.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/dev/BenchHeroFixture.h"
#include "ui/battle/dev/CeShiEnemySXPanel.h"
#include "ui/battle/dev/CeShiPVESelectPanel.h"
#include "ui/battle/dev/CeShiPVPPanel.h"
#include "ui/battle/dev/CeShiSkillViews.h"

namespace Veyrun::Testing {
namespace {

// Each test shapes an enemy row and a battle entry, opens the panel on them through OpenOn, and
// compares the label texts and skill views with worked values. The row lives in the fixture and is
// copied into the enemy table inside OpenOn, so a test has to edit it before that call. Text and
// Shown then read the open screen. Tests that open the panel more than once destroy it and run two
// frames in between. The last test goes in through a clicked enemy cell instead and fills the
// table and screen itself.
constexpr int32_t kEnemy = 3001;

class CeShiEnemySXPanelTest : public BenchHeroTest {
 protected:
  // The base SetUp runs first because the lines below write into the tables it provides.
  void SetUp() override {
    BenchHeroTest::SetUp();
    auto skills = tables->staticSkillPool;
    // Adds a normal attack at level 1 only. The two timings feed the attack speed, which is 30
    // divided by their sum.
    auto normal = [&skills](int32_t id, int32_t windUp, int32_t recovery, int32_t range) {
      StaticSkillVo row;
      row.id = id, row.level = 1, row.qianYaoTime = windUp, row.houYaoFrame = recovery, row.skilDis = range;
      row.name = "普攻" + std::to_string(id), row.icon = "s10001", row.skillEffectIds = {900};
      skills->datapool.push_back(row);
    };
    // 10 + 20 frames give a speed of 30 / 30 = 1, which the label test expects.
    normal(10002, 10, 20, 150);
    // Has a row but zero frames in total, so no speed can be divided out of it.
    normal(10003, 0, 0, 90);
    tables->staticEnemyShuXingPool = std::make_shared<StaticEnemyShuXingPool>();
    row.id = kEnemy, row.name = "石像", row.icon = "h10";
    // An attack of 7 makes the cut visible: 7 x 1.5 = 10.5 is shown as 10, and 7 x 0.3 = 2.1 as 2.
    row.initHp = 1000, row.gongJi = 7, row.wuFang = 100, row.faFang = 80;
    row.wuliZengShang = row.moFaZengShang = 12, row.wuLiJianShang = row.moFaJianShang = 8;
    row.ChuShiNuQi = 300, row.PuGongHuiNu = 150, row.ShouJiHuiNu = 100, row.ZhongZu = 1;
    row.pugongSkillId = 10002, row.dazhaoSkillId = 50001, row.xiaozhaoSkillId1 = 20001;
    row.xiaozhaoSkillId2 = 30001, row.shenqiSkillId = 40001;
  }
  // The static instance is cleared before the bench object goes, so it no longer refers to a
  // destroyed component. The base TearDown runs last, undoing its SetUp after the objects of this
  // class are gone.
  void TearDown() override {
    CeShiPVPPanel::instance = nullptr;
    if (benchObject_) Engine::GameObject::Destroy(benchObject_);
    BenchHeroTest::TearDown();
  }

  // The screen opened on the entry; the enemy row is written to the table first.
  CeShiEnemySXPanel* OpenOn(const EnemyBuZhenVo& entry) {
    // Replaces the whole table, so exactly one enemy, kEnemy, can be found however often a test
    // opens the panel.
    tables->staticEnemyShuXingPool->datapool = {row};
    screen = Open(PANEL_ID::CeShiEnemySXPanel);
    // Gives null when the screen did not open or carries no such component. Callers assert on that
    // before they touch the panel.
    auto* panel = screen.get() ? screen.get()->GetComponent<CeShiEnemySXPanel>() : nullptr;
    if (panel) panel->Create(entry);
    return panel;
  }
  // Level 2 is the default because the fixture's leveled skills have rows there. At level 3 only
  // the artifact skill has one.
  static EnemyBuZhenVo Entry(float strength, int32_t skillLevel = 2) {
    EnemyBuZhenVo e;
    e.enemyHeroId = kEnemy, e.QiangHuaXiShu = strength, e.jiNengLv = skillLevel, e.weijie = 60, e.zhanli = 12345;
    return e;
  }
  std::string Text(const char* path) const { return screen.Find(path).Text(); }
  // True only when the view, its object and the object's own active flag are all there. An unset
  // reference therefore counts as hidden.
  bool Shown(const Engine::Ref<CeShiShowSkillComponent>& view) const {
    return view.Get() && view.Get()->obj.Get() && view.Get()->obj.Get()->activeSelf();
  }
  // Adds just the bench component on a bare object. That is enough for the cover flag, with no
  // bench screen opened.
  void OpenBench() {
    benchObject_ = Engine::GameObject::Create("CeShiPVPPanel");
    CeShiPVPPanel::instance = benchObject_->AddComponent<CeShiPVPPanel>();
  }

  // The enemy under test. SetUp fills it and OpenOn copies it, so edits made after OpenOn do not
  // reach the table.
  StaticEnemyShuXingVo row;
  UiObject screen;

 private:
  // Stays null unless OpenBench ran. TearDown destroys it.
  Engine::GameObject* benchObject_ = nullptr;
};

// The float 0.3f lies slightly above 0.3, so 0.3 x 1000, x 100 and x 80 still cut to 300, 30 and
// 24 and do not drop to the integer below.
TEST_F(CeShiEnemySXPanelTest, TheStrengthFactorScalesTheBaseValuesCutTowardZero) {
  struct Case {
    const char* name;
    float strength;
    std::string hp, attack, phyDefence, magicDefence, shown;
  };
  // clang-format off
  const Case cases[] = {
      {"1.5 x 1000 hit points", 1.5f, "1500", "10", "150", "120", "1.5"},
      {"0.3 x attack 7 is 2.1, cut to 2", 0.3f, "300", "2", "30", "24", "0.3"},
      {"factor 1", 1.0f, "1000", "7", "100", "80", "1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(OpenOn(Entry(c.strength)), nullptr);
    EXPECT_EQ(Text("txtHp"), c.hp);
    EXPECT_EQ(Text("txtAttack"), c.attack);
    EXPECT_EQ(Text("txtWuLiDef"), c.phyDefence);
    EXPECT_EQ(Text("txtMoFaDef"), c.magicDefence);
    EXPECT_EQ(Text("txtQiangHuaBeiShu"), "强化倍数: " + c.shown);
    // The next case needs a new panel, so this one is destroyed and given two frames to go.
    ui->Destroy(PANEL_ID::CeShiEnemySXPanel);
    RunFrames(2);
  }
}

TEST_F(CeShiEnemySXPanelTest, TheLabelsShowTheRowAndTheEntry) {
  ASSERT_NE(OpenOn(Entry(1)), nullptr);
  EXPECT_EQ(Text("txtName"), "石像");
  EXPECT_EQ(Text("txtWeiJie"), "位阶等级: 60");
  EXPECT_EQ(Text("txtSkiLv"), "技能等级: 2");
  EXPECT_EQ(Text("txtZhanLi"), "显示战力: 12345");
  EXPECT_EQ(Text("txtZhongZu"), "兽人王庭");
  EXPECT_EQ(Text("txtShouJiHuiNu"), "受击回怒: 100 /次");
  EXPECT_EQ(Text("txtGongJiHuiNu"), "普攻回怒: 150 /次");
  EXPECT_EQ(Text("txtWuLiZengShang"), "物理增伤: 12%");
  EXPECT_EQ(Text("txtFaShuJianShang"), "法术减伤: 8%");
  // Neither the row nor the entry of this fixture sets a value for these two labels.
  EXPECT_EQ(Text("txtNianYaLv"), "碾压等级: 无效");
  EXPECT_EQ(Text("txtNianYaXiShu"), "碾压系数: 无效");
  // The fixture sets nothing for these three values or the move speed, so the texts are what the
  // panel shows without input from the test.
  EXPECT_EQ(Text("txtBaoJi") + "," + Text("txtBaoShang") + "," + Text("txtKangBao"), "0,150,0");
  EXPECT_EQ(Text("txtMoveSpeed"), "200码/秒");
  EXPECT_EQ(Text("txtNuQiChuShi"), "300");
  EXPECT_EQ(Text("txtAttackDes"), "150");
  // 30 / (10 + 20) frames.
  EXPECT_EQ(Text("txtAtkSpeed"), "1");
}

TEST_F(CeShiEnemySXPanelTest, RacesOutsideTheListKeepTheAssetsLabel) {
  struct Case {
    int32_t race;
    std::string shown;
  };
  // Race 1 is checked by the label test. 5 falls in the gap between the named races 3 and 10, and
  // -1 lies below the range; both leave the label as the asset has it.
  const Case cases[] = {{0, "人族盟约"}, {2, "遗忘帝国"}, {3, "费伦子嗣"}, {10, "全种族"}, {5, "种族"}, {-1, "种族"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race);
    row.ZhongZu = c.race;
    ASSERT_NE(OpenOn(Entry(1)), nullptr);
    EXPECT_EQ(Text("txtZhongZu"), c.shown);
    ui->Destroy(PANEL_ID::CeShiEnemySXPanel);
    RunFrames(2);
  }
}

TEST_F(CeShiEnemySXPanelTest, SkillsAreLookedUpAtTheEntrysLevelAndMissingOnesHide) {
  CeShiEnemySXPanel* panel = OpenOn(Entry(1, 2));
  ASSERT_NE(panel, nullptr);
  // The entry asks for level 2, and each of the five skills resolves.
  for (const auto* view : {&panel->skiComPuGong, &panel->skiComBeiDong1, &panel->skiComBeiDong2, &panel->skiComZhuDong,
                           &panel->skiComShenQi})
    EXPECT_TRUE(Shown(*view));
  EXPECT_EQ(panel->skiComBeiDong1.Get()->staticSkillVo->level, 2);
  EXPECT_EQ(panel->skiComZhuDong.Get()->staticSkillVo->id, 50001);
  EXPECT_EQ(panel->skiComPuGong.Get()->staticSkillVo->id, 10002);
  // Effect 900 is kind 101 (physical, newer formula) with factor 120: c = 7 * 120 / 100 = 8,
  // e = 8 * 8 / (8 + 5 * 100) = 0.
  EXPECT_NE(panel->skiComPuGong.Get()->txtDesc.Get()->text.find("期望伤害为:"), std::string::npos);
  // The panel has to close before the same screen is opened on a level 3 entry.
  ui->Destroy(PANEL_ID::CeShiEnemySXPanel);
  RunFrames(2);

  // Level 3 exists only for the artifact skill.
  panel = OpenOn(Entry(1, 3));
  ASSERT_NE(panel, nullptr);
  // The normal attack has a level 1 row and nothing else, yet it shows for entries of level 2 and
  // 3. Its lookup does not follow the entry's level.
  EXPECT_TRUE(Shown(panel->skiComPuGong));
  EXPECT_FALSE(Shown(panel->skiComBeiDong1));
  EXPECT_FALSE(Shown(panel->skiComBeiDong2));
  EXPECT_FALSE(Shown(panel->skiComZhuDong));
  EXPECT_TRUE(Shown(panel->skiComShenQi));
}

TEST_F(CeShiEnemySXPanelTest, ANormalAttackWithoutFramesOrRowShowsNoSpeed) {
  struct Case {
    const char* name;
    int32_t skill;
    const char* logged;
  };
  // The first skill is found but would divide 30 by 0; the second is not in the table at all. Both
  // end at speed 0 with a hidden view, and the log line tells them apart.
  const Case cases[] = {{"0 + 0 frames", 10003, "has no wind-up or recovery frames"},
                        {"no skill row", 10099, "has no skill row"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row.pugongSkillId = c.skill;
    // Cleared for each case so that the count of 1 below belongs to this opening alone.
    log->Clear();
    CeShiEnemySXPanel* panel = OpenOn(Entry(1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text("txtAtkSpeed"), "0");
    EXPECT_FALSE(Shown(panel->skiComPuGong));
    EXPECT_TRUE(Shown(panel->skiComZhuDong)) << "the other skills still show";
    EXPECT_EQ(log->Count(c.logged), 1u);
    ui->Destroy(PANEL_ID::CeShiEnemySXPanel);
    RunFrames(2);
  }
}

TEST_F(CeShiEnemySXPanelTest, AnEntryWithoutAnAttributeRowShowsItsOwnFieldsOnly) {
  EnemyBuZhenVo entry = Entry(2);
  // The table holds 3001 and nothing else, so this id finds no row.
  entry.enemyHeroId = 4040;
  CeShiEnemySXPanel* panel = OpenOn(entry);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text("txtWeiJie"), "位阶等级: 60");
  EXPECT_EQ(Text("txtQiangHuaBeiShu"), "强化倍数: 2");
  EXPECT_EQ(Text("txtZhanLi"), "显示战力: 12345");
  // Values that need the row stay blank, while the race label keeps the asset's text.
  EXPECT_EQ(Text("txtHp"), "");
  EXPECT_EQ(Text("txtZhongZu"), "种族");
  for (const auto* view : {&panel->skiComPuGong, &panel->skiComBeiDong1, &panel->skiComZhuDong})
    EXPECT_FALSE(Shown(*view));
  EXPECT_EQ(log->Count("enemy 4040 has no attribute row"), 1u);
}

TEST_F(CeShiEnemySXPanelTest, ProductsBeyond32BitsAreShownWholeAndTakenSaturated) {
  // 2000000000 x 1.5 = 3000000000, above the 32-bit limit of 2147483647. The label shows the full
  // product, while the damage text works from the limited one.
  row.gongJi = 2000000000;
  CeShiEnemySXPanel* panel = OpenOn(Entry(1.5f));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text("txtAttack"), "3000000000");
  EXPECT_EQ(log->Count("the attack 3000000000 is beyond 32 bits"), 1u);
  // Saturated at 2147483647 with defence 1.5 x 100 = 150: c = 2147483647 * 120 / 100 = 2576980376,
  // e = c * c / (c + 5 * 150) = 2576979626 (exact integers), where a wrapped value would go negative.
  const std::string desc = panel->skiComPuGong.Get()->txtDesc.Get()->text;
  EXPECT_NE(desc.find("2576979626"), std::string::npos) << desc;
  ui->Destroy(PANEL_ID::CeShiEnemySXPanel);
  RunFrames(2);

  row.gongJi = 7;
  // 3.0e38 is still a finite float, but 1000 times it is far above the largest signed 64-bit
  // value, so the product has to be limited before it becomes an integer.
  OpenOn(Entry(3.0e38f));
  EXPECT_EQ(Text("txtHp"), "9223372036854775807") << "a factor out of all proportion holds at the 64-bit top";
}

TEST_F(CeShiEnemySXPanelTest, TheOpenPanelCoversTheBenchAndItsButtonClosesIt) {
  // The bench has to exist before the panel opens, because opening marks the current bench
  // instance as covered.
  OpenBench();
  ASSERT_NE(OpenOn(Entry(1)), nullptr);
  EXPECT_TRUE(CeShiPVPPanel::instance.Get()->ifHadBeZheZhao);
  ASSERT_TRUE(screen.Find("btnLeave").Click());
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::CeShiEnemySXPanel));
  EXPECT_FALSE(CeShiPVPPanel::instance.Get()->ifHadBeZheZhao);
}

TEST_F(CeShiEnemySXPanelTest, AFilledEnemyCellOpensThePanelOnItsEntry) {
  // OpenOn is not used here, so the row has to be put into the table by hand before the cell looks
  // it up.
  tables->staticEnemyShuXingPool->datapool = {row};
  Engine::GameObject* go = Prefab::Build::Tree("CeShiPveItem", CeShiPveItem::Describe(), ui->center.Get());
  ASSERT_NE(go, nullptr);
  RunFrames(1);
  CeShiPveItem& item = *go->GetComponent<CeShiPveItem>();
  item.Create(3);
  const EnemyBuZhenVo entry = Entry(1.5f);
  item.ShowView(&entry);
  ASSERT_TRUE(UiObject(go).Click());
  // The click only starts the opening. The test waits for the panel and then gives it one more
  // frame before reading labels.
  ASSERT_TRUE(RunUntil([this] { return ui->HadOpenPanel(PANEL_ID::CeShiEnemySXPanel); }));
  RunFrames(1);
  // Text reads through screen, which OpenOn would otherwise have set.
  screen = UiObject(ui->GetPanelByIntId(PANEL_ID::CeShiEnemySXPanel));
  // 1000 x 1.5: the cell handed over its entry with the strength factor, not just the enemy id.
  EXPECT_EQ(Text("txtHp"), "1500");
  EXPECT_EQ(Text("txtName"), "石像");
  // The cell was built by the test outside the panel, so the test destroys it.
  Engine::GameObject::Destroy(go);
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
