// The bench's skill view and the live damage list (2021), over the bench hero fixture.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/Package.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillTables.h"
#include "ui/battle/dev/BenchHeroFixture.h"
#include "ui/battle/dev/CeShiShowDmgInBatPanel.h"
#include "ui/battle/dev/CeShiSkillViews.h"

namespace Veyrun::Testing {
namespace {

// Checks two views used by the bench. The skill view turns a skill row into name, level,
// description and icon; its tests compare whole description texts and count the references to the
// icon's asset. The damage list is fed through a battle model: a hit is saved in the model, an
// event is raised, and the list rewrites its columns from the model. Each part has a fixture that
// builds the view and reads its labels by path.
class CeShiShowSkillComponentTest : public BenchHeroTest {
 protected:
  void SetUp() override {
    BenchHeroTest::SetUp();
    root = UiObject(BuildUnderHost("view", CeShiShowSkillComponent::Describe("view")));
    view = root.get() ? root.get()->GetComponent<CeShiShowSkillComponent>() : nullptr;
    // The tests rely on this check: when it fails, their bodies do not run and `view` is never
    // used as null.
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    root = UiObject();
    BenchHeroTest::TearDown();
  }
  std::string Desc() const { return root.Find("obj/txtDesc").Text(); }

  UiObject root;
  CeShiShowSkillComponent* view = nullptr;
};

TEST_F(CeShiShowSkillComponentTest, TheNormalAttackShowsItsIntervalFactorAndExpectedDamage) {
  const std::string interval = "伙伴每[00FF00]1.5s[-]攻击一次,伤害系数为[00FF00]";
  struct Case {
    const char* name;
    int32_t kind;
    // The damage is cut, not rounded: 1440000 / 2200 = 654.5 gives 654. The fraction of the factor
    // is dropped first; with 120.9 kept, c would be 1209 and the result 661.
    double factor;
    std::string text;
  };
  // c = 1000 × 120 / 100 = 1200; physical: 1200² / (1200 + 5 × 200) = 654; magic (defence 100):
  // 1200² / (1200 + 500) = 847.
  const Case cases[] = {
      {"physical, newer formula", 101, 120, interval + "120[-]在无增益攻击自己时物理(新公式)期望伤害为:[FF0000]654[-]"},
      {"a factor's fraction is shown but not counted", 101, 120.9,
       interval + "120.9[-]在无增益攻击自己时物理(新公式)期望伤害为:[FF0000]654[-]"},
      {"kind 1 is physical without the newer formula", 1, 120, interval + "120[-]在无增益攻击自己时物理"},
      {"kind 2 is magic without damage", 2, 120, interval + "120[-]在无增益攻击自己时魔法"},
      {"kind 102 is magic against the magic defence", 102, 120,
       interval + "120[-]在无增益攻击自己时魔法(新公式)期望伤害为:[FF0000]847[-]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The effect row is changed before the view is filled, since the description is worked out
    // during CreatePuGong.
    SetNormalAttackEffect(c.kind, c.factor);
    view->CreatePuGong(SkillRow(10001, 1), 1000, 200, 100);
    EXPECT_EQ(Desc(), c.text);
  }
  // Kind 102 is still set from the last case, so the formula would be 0 / (0 + 0); the view has to
  // show 0 for it.
  view->CreatePuGong(SkillRow(10001, 1), 0, 0, 0);
  EXPECT_NE(Desc().find("期望伤害为:[FF0000]0[-]"), std::string::npos) << "no attack and no defence: 0";
}

TEST_F(CeShiShowSkillComponentTest, ANormalAttackWithoutAUsableEffectSaysSo) {
  // Works on a copy of the row, so the table's own skill keeps its effects.
  auto withEffects = [this](std::vector<int32_t> ids) {
    auto row = std::make_shared<StaticSkillVo>(*SkillRow(10001, 1));
    row->skillEffectIds = std::move(ids);
    return std::shared_ptr<const StaticSkillVo>(row);
  };
  // Three separate gaps, each with its own message: no effect id at all, an id without an effect
  // row (777), and an effect row without result effects (901).
  view->CreatePuGong(withEffects({}), 1000, 200, 100);
  EXPECT_EQ(Desc(), "角色没有填入普攻效果");
  view->CreatePuGong(withEffects({777}), 1000, 200, 100);
  EXPECT_EQ(Desc(), "角色的普攻效果无法找到");
  view->CreatePuGong(withEffects({901}), 1000, 200, 100);
  EXPECT_EQ(Desc(), "角色的普攻效果没有填入结果效果");
  view->AddExcTxtDescWhenZhuDong();
  EXPECT_EQ(Desc(), "角色的普攻效果没有填入结果效果") << "no parameter set: the description stays";
}

TEST_F(CeShiShowSkillComponentTest, ARowShowsItsNameLevelAndDescriptionAndNoneHidesTheView) {
  std::shared_ptr<const StaticSkillVo> row = SkillRow(10001, 1);
  view->Create(row);
  EXPECT_TRUE(root.Find("obj").Active());
  EXPECT_EQ(root.Find("obj/txtName").Text(), "技能10001-1");
  EXPECT_EQ(root.Find("obj/txtlevel").Text(), "Lv.1");
  const std::string desc = SkillDefine::GetSkillDesc(*row, false, "FFFFFF", "00FF00");
  EXPECT_EQ(Desc(), desc);
  // The icon arrives some frames after Create, so it is polled, while the texts can be read at
  // once.
  EXPECT_TRUE(
      RunUntil([&] { return !root.Find("obj/imgIcon").get()->GetComponent<Ui::Texture>()->mainTexture.empty(); }));
  view->AddExcTxtDescWhenZhuDong();
  // The extra text is appended to the row's description; it does not replace it.
  EXPECT_EQ(Desc(), desc + " [FFEB04]主效果类型[-]:101 参数1: [FF0000]120[-] 参数2: [FF0000]5[-]");
  view->Create(nullptr);
  EXPECT_FALSE(root.Find("obj").Active());
  // Create(nullptr) has to forget the row as well: a view that skipped an unchanged row would stay
  // hidden here.
  view->Create(row);
  EXPECT_TRUE(root.Find("obj").Active()) << "the same row shows the view again";
}

TEST_F(CeShiShowSkillComponentTest, TheViewHoldsOnlyTheIconItShows) {
  const std::string location = "Assets/PackageResources/PicRes/skillIcon/s10001.tex";
  Assets::Package& package = *assets->resourcePackage;
  view->Create(SkillRow(10001, 1));
  ASSERT_TRUE(RunUntil([&] { return package.ReferenceCount(location) == 1; }));
  view->Create(SkillRow(20001, 1));  // its icon is not in the package
  // No frames run in between, so the old icon is released during Create and does not wait for the
  // new one to load.
  EXPECT_EQ(package.ReferenceCount(location), 0) << "released when another icon is shown";
  view->Create(SkillRow(10001, 1));
  ASSERT_TRUE(RunUntil([&] { return package.ReferenceCount(location) == 1; }));
  Engine::GameObject::Destroy(root.get());
  RunFrames(1);
  EXPECT_EQ(package.ReferenceCount(location), 0) << "released when the view goes";
}

// ---- the live damage list ----

class CeShiShowDmgInBatPanelTest : public BenchHeroTest {
 protected:
  // Finds the place of the total damage counter in kCounters by comparing member pointers, so the
  // tests do not depend on the table's order. The result is -1 when the counter is not listed.
  static int32_t DamageCode() {
    for (size_t i = 0; i < BattleRoleInfo::kCounters.size(); ++i)
      if (BattleRoleInfo::kCounters[i] == &BattleRoleInfo::hero_AllOT_Dmg) return static_cast<int32_t>(i);
    return -1;
  }
  CeShiShowDmgInBatPanel* OpenList() {
    screen = Open(PANEL_ID::CeShiShowDmgInBatPanel);
    auto* list = screen.get() ? screen.get()->GetComponent<CeShiShowDmgInBatPanel>() : nullptr;
    // The fixture's member owns the model. The list refers to it weakly, so a local model would be
    // gone after this method.
    model = std::make_shared<BattleModel>();
    model->battleType = BattleTypeDefine::CESHI_ZHANDOU;
    if (list) list->Create(model);
    return list;
  }
  void Hit(int32_t camp, int32_t index, int32_t heroId, int64_t damage) {
    // The model is written before the event is raised, because the list reads its numbers from the
    // model when the event comes.
    model->SaveOnHitBattleInfo(camp, index, heroId, DamageCode(), damage);
    EventCenter::instance().CallEvent(GameEventTypeDefine::CeShiShowDmgWhenBattle);
  }
  // Labels are nested under their column: column 1, row 2 is "txtDmgData1/txtDmgData12". Rows
  // count from 0, columns from 1.
  std::string Label(int column, int row) const {
    return screen
        .Find("txtDmgData" + std::to_string(column) + "/txtDmgData" + std::to_string(column) + std::to_string(row))
        .Text();
  }

  UiObject screen;
  std::shared_ptr<BattleModel> model;
};

TEST_F(CeShiShowDmgInBatPanelTest, EachHitRewritesTheColumnsHighestDamageFirst) {
  ASSERT_NE(OpenList(), nullptr);
  ASSERT_GE(DamageCode(), 0);
  EXPECT_EQ(screen.Find("txtDmgData1/txtDmgData12").get()->transform()->localPosition().y, -60);
  Hit(1, 1, 101, 300);
  Hit(2, 21, 201, 50);
  Hit(1, 2, 102, 500);
  Hit(2, 22, 202, 700);
  EXPECT_EQ(Label(1, 0), "id:102:500");
  EXPECT_EQ(Label(1, 1), "id:101:300");
  EXPECT_EQ(Label(2, 0), "id:202:700");
  EXPECT_EQ(Label(2, 1), "id:201:50");
  EXPECT_EQ(Label(1, 2), "") << "camp 2 fills only the second column";
  Hit(1, 1, 101, 400);
  // Damage adds up for each hero: 300 + 400 = 700 passes the 500 of hero 102, and the two rows
  // change places.
  EXPECT_EQ(Label(1, 0), "id:101:700");
  EXPECT_EQ(Label(1, 1), "id:102:500");
}

TEST_F(CeShiShowDmgInBatPanelTest, EqualDamageMayComeInEitherOrderAndAFullColumnShowsTheTop) {
  ASSERT_NE(OpenList(), nullptr);
  Hit(1, 1, 101, 300);
  Hit(1, 2, 102, 300);
  // Compared as a set, since the order of equal values is not fixed.
  EXPECT_EQ((std::set<std::string>{Label(1, 0), Label(1, 1)}), (std::set<std::string>{"id:101:300", "id:102:300"}));
  const int labels = CeShiShowDmgInBatPanel::kLabelsPerColumn;
  // Two more heroes than labels, each with more damage than the one before. Row r shows i = labels
  // + 1 - r, so the last row, labels - 1, shows i = 2.
  for (int i = 0; i < labels + 2; ++i) Hit(2, 20 + i, 300 + i, 1000 + i);
  EXPECT_EQ(Label(2, 0), "id:" + std::to_string(300 + labels + 1) + ":" + std::to_string(1000 + labels + 1));
  EXPECT_EQ(Label(2, labels - 1), "id:302:1002") << "the two smallest are left out";
}

TEST_F(CeShiShowDmgInBatPanelTest, ClosingStopsFollowingTheBattle) {
  ASSERT_NE(OpenList(), nullptr);
  // Other listeners may exist, so the test compares with this count and does not expect zero at
  // the end.
  const size_t before = EventCenter::instance().ListenerCount(GameEventTypeDefine::CeShiShowDmgWhenBattle);
  EXPECT_GE(before, 1u);
  ui->Destroy(PANEL_ID::CeShiShowDmgInBatPanel);
  RunFrames(2);
  EXPECT_EQ(EventCenter::instance().ListenerCount(GameEventTypeDefine::CeShiShowDmgWhenBattle), before - 1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::CeShiShowDmgWhenBattle);  // nothing left to reach
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
