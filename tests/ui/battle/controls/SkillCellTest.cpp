#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "battle/core/BattleCenter.h"
#include "battle/fighter/BattleSkillVo.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/pools/ActivePool.h"
#include "platform/ui/Widget.h"
#include "tables/battle/SkillTables.h"
#include "ui/hero/skills/HeroSingleSkillInfoPanel.h"
#include "ui/battle/controls/ControlBarFixture.h"

namespace Veyrun::Testing {
namespace {

using Type = BattleTypeDefine;
using Events = GameEventTypeDefine;

// The tutorial's mask as the cells see it: counts the guided clicks.
class CountingMask final : public GuideMaskPanelBase {
 public:
  void OnGuideClick() override { ++clicks; }
  int clicks = 0;
};

// The step guide of the control bar's tests, waiting (or not) for the guided skill tap.
class SkillGuide final : public GuideCommonManagerBase {
 public:
  GuideMaskPanelBase* GuideMaskPanel() const override { return mask; }
  bool InSkillGuide() const override { return waiting; }
  GuideMaskPanelBase* mask = nullptr;
  bool waiting = false;
};

// The player's cells over a battle whose main character has skills costing 10, 20 and 30 anger.
class SkillCellTest : public ControlBarTest {
 protected:
  void AddScreens() override {
    using namespace Prefab;
    AddPublicPanels();
    AddScreen(PANEL_ID::HeroSingleSkillInfoPanel, HeroSingleSkillInfoPanel::Describe());
    AddPrefab(SkillCell::kReadyFxPath, Node("Fx_nuqiCD").Add(Widget().Size(10, 10)));
    AddPrefab(SkillCell::FirstUseFxPath(60001), Node("FirstUse").Add(Widget().Size(10, 10)));
    if (!ActivePool::instance) pools = std::make_unique<ActivePool>();
  }
  void TearDown() override {
    ControlBarTest::TearDown();
    pools.reset();
  }

  // A fresh battle of `type` with the player's cells built; `manual` false as in a replay.
  void Build(int32_t type, bool manual = true) {
    Battle(type, false, !manual);
    norComponent->Create(control);
    EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
    centre().campA_WaitUse_Index = -1;
  }
  BattleCenter& centre() const { return *control->battleCenter; }
  SkillCell& Cell(int i) const { return *norComponent->cells1[i].Get(); }
  UiObject CellObject(int i) const { return Bar("cells1/SkillCell" + std::to_string(i)); }
  bool IconWhite(int i) const { return Cell(i).imgIcon->color.r == 1; }
  // Copies of the effect at `name` under the cell's unlocked look.
  int Fx(int i, const std::string& name) const {
    int count = 0;
    Engine::Transform* parent = Cell(i).objUnLock->transform();
    for (int k = 0; k < parent->childCount(); ++k) count += parent->GetChild(k)->gameObject()->name().find(name) == 0;
    return count;
  }
  // The tips once they have had their frames.
  std::vector<std::string> Tips() {
    RunFrames(2);
    return ScreenTest::Tips();
  }
  bool DescriptionOpen() const { return ui->HadOpenPanel(PANEL_ID::HeroSingleSkillInfoPanel); }

  std::unique_ptr<ActivePool> pools;
};

TEST_F(SkillCellTest, ACellShowsItsSkillAndIsReadyFromAngerEqualToItsCost) {
  Build(Type::FUBEN);
  auto main = centre().GetZhuJueRoleVoByCamp(1);
  auto row = std::const_pointer_cast<StaticSkillVo>(main->battleSkillVos[1]->staticSkillVo);
  row->name = "雷霆一击";
  row->icon = "ski_60002";
  Cell(1).Create(control, main->battleSkillVos[1], 1, 1, 100, true);
  EXPECT_EQ(CellObject(1).Find("txtLeiXing").Text(), "雷霆一击");
  EXPECT_EQ(CellObject(1).Find("txtNeedNuQi").Text(), "20");
  EXPECT_EQ(Cell(1).imgIconUrl, "ski_60002");
  struct Case {
    int32_t nuQi;
    int32_t state;
    bool white;
  };
  const Case cases[] = {{19, SkillCell::kNotReady, false}, {20, SkillCell::kReady, true}, {0, SkillCell::kNotReady, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nuQi);
    Cell(1).UpdateShowView(c.nuQi, 0);
    EXPECT_EQ(Cell(1).nowState, c.state);
    EXPECT_EQ(IconWhite(1), c.white);
    EXPECT_TRUE(CellObject(1).Find("objIfWork").Active());
    EXPECT_FALSE(CellObject(1).Find("objLieKai").Active());
  }
}

TEST_F(SkillCellTest, TheReadyFlashPlaysOnceEachTimeTheCellTurnsReadyInTutorialStateOneOnly) {
  Build(Type::FUBEN);
  const int32_t angers[] = {10, 10, 30, 9, 10};
  for (int32_t nuQi : angers) Cell(0).UpdateShowView(nuQi, 0);
  RunFrames(1);
  EXPECT_EQ(Fx(0, "Fx_nuqiCD"), 2);

  // State 3 looks unlocked, never flashes and stays black.
  Cell(1).SetGuideState(3);
  Cell(1).UpdateShowView(50, 0);
  RunFrames(1);
  EXPECT_EQ(Cell(1).nowState, SkillCell::kReady);
  EXPECT_FALSE(IconWhite(1));
  EXPECT_EQ(Fx(1, "Fx_nuqiCD"), 0);
  EXPECT_TRUE(CellObject(1).Find("objUnLock").Active());
  EXPECT_FALSE(CellObject(1).Find("objLock").Active());
  Cell(2).SetGuideState(2);
  EXPECT_TRUE(CellObject(2).Find("objLock").Active());
  EXPECT_FALSE(CellObject(2).Find("objUnLock").Active());
}

TEST_F(SkillCellTest, AUsedSkillIsSpentExceptInTheTestBattleWhereItStaysCastable) {
  struct Case {
    int32_t type;
    int32_t state;
    bool working;
  };
  const Case cases[] = {{Type::FUBEN, SkillCell::kSpent, false}, {Type::CESHI_ZHANDOU, SkillCell::kReady, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Build(c.type);
    Cell(0).UpdateShowView(40, 1);
    Cell(0).UpdateShowView(40, 2);
    RunFrames(1);
    EXPECT_EQ(Cell(0).nowState, c.state);
    EXPECT_EQ(Cell(0).ifWorking, c.working);
    EXPECT_EQ(CellObject(0).Find("objLieKai").Active(), !c.working);
    EXPECT_EQ(CellObject(0).Find("objIfWork").Active(), c.working);
    // The first-use effect plays on the first use only (a spent cell sees no second update).
    EXPECT_EQ(Fx(0, "FirstUse"), 1);
    CellObject(0).LongPress(0.25f);
    EXPECT_EQ(centre().campA_WaitUse_Index, c.working ? 0 : -1);
    for (Engine::Transform* parent = Cell(0).objUnLock->transform(); parent->childCount() > 0;)
      Engine::Object::DestroyImmediate(parent->GetChild(0)->gameObject());
  }
}

TEST_F(SkillCellTest, ARevivalSkillStaysBlackWhileNoFallenAllyCanBeRevived) {
  Build(Type::FUBEN);
  auto main = centre().GetZhuJueRoleVoByCamp(1);
  std::const_pointer_cast<StaticSkillVo>(main->battleSkillVos[2]->staticSkillVo)->effectType = 7;
  Cell(2).Create(control, main->battleSkillVos[2], 1, 2, 100, true);
  control->showIfCouldUseRevive = false;
  Cell(2).UpdateShowView(100, 0);
  EXPECT_EQ(Cell(2).nowState, SkillCell::kNotReady);
  EXPECT_FALSE(IconWhite(2));
  control->showIfCouldUseRevive = true;
  Cell(2).UpdateShowView(100, 0);
  EXPECT_EQ(Cell(2).nowState, SkillCell::kReady);
  EXPECT_TRUE(IconWhite(2));
}

TEST_F(SkillCellTest, ATapCastsOrSaysWhyNot) {
  CountingMask mask;
  SkillGuide skillGuide;
  GuideSeam::Set(&skillGuide);
  Engine::GameObject* guided = Engine::GameObject::Create("guided");
  struct Case {
    const char* name;
    bool manual = true;
    int32_t guideState = 1;
    int32_t nuQi = 50;
    int32_t uses = 0;
    bool inSkillGuide = false;
    bool withMask = false;
    bool withButton = false;
    const char* tip = nullptr;
    bool cast = false;
    int guidedClicks = 0;
  };
  const Case cases[] = {
      {.name = "ready", .cast = true},
      {.name = "no casting by hand", .manual = false, .tip = SkillCell::kNoHandTip},
      {.name = "tutorial state 3", .guideState = 3, .tip = SkillCell::kNoNuQiTip},
      {.name = "locked", .guideState = 2},
      {.name = "not enough anger", .nuQi = 9, .tip = SkillCell::kNoNuQiTip},
      {.name = "spent", .uses = 1},
      {.name = "guided tap", .inSkillGuide = true, .withMask = true, .withButton = true, .cast = true,
       .guidedClicks = 1},
      {.name = "guided tap without the mask", .inSkillGuide = true},
      {.name = "guided tap, mask without its button", .inSkillGuide = true, .withMask = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(Type::FUBEN, c.manual);
    for (auto* tip : ui->tipsTrans->gameObject()->GetComponentsInChildren<TestTipsPanel>(true))
      Engine::Object::DestroyImmediate(tip->gameObject());
    mask.clicks = 0;
    mask.btnObj = c.withButton ? guided : nullptr;
    skillGuide.mask = c.withMask ? &mask : nullptr;
    skillGuide.waiting = c.inSkillGuide;
    Cell(0).SetGuideState(c.guideState);
    Cell(0).UpdateShowView(c.nuQi, c.uses);
    ASSERT_TRUE(CellObject(0).LongPress(0.25f));
    EXPECT_EQ(centre().campA_WaitUse_Index, c.cast ? 0 : -1);
    EXPECT_EQ(mask.clicks, c.guidedClicks);
    EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    EXPECT_FALSE(DescriptionOpen());
  }
  Engine::Object::DestroyImmediate(guided);
}

TEST_F(SkillCellTest, AReleaseAtOneSecondIsATapAndALongerHoldOnlyClosesTheDescription) {
  Build(Type::FUBEN);
  auto main = centre().GetZhuJueRoleVoByCamp(1);
  std::const_pointer_cast<StaticSkillVo>(main->battleSkillVos[0]->staticSkillVo)->name = "烈焰";
  Cell(0).UpdateShowView(50, 0);

  ASSERT_TRUE(CellObject(0).LongPress(1.0f));
  EXPECT_EQ(centre().campA_WaitUse_Index, 0);

  centre().campA_WaitUse_Index = -1;
  ui->Destroy(PANEL_ID::HeroSingleSkillInfoPanel);
  RunFrames(1);
  ASSERT_TRUE(CellObject(0).Press(true));
  RunFrames(59);
  EXPECT_FALSE(DescriptionOpen());
  RunFrames(2);
  ASSERT_TRUE(DescriptionOpen());
  Engine::GameObject* panel = ui->GetPanelByIntId(PANEL_ID::HeroSingleSkillInfoPanel);
  EXPECT_EQ(panel->GetComponent<HeroSingleSkillInfoPanel>()->txtName->text, "烈焰");
  const Engine::Vector3 cellAt = Cell(0).transform()->position();
  const Engine::Vector3 at = panel->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, cellAt.y);
  EXPECT_FLOAT_EQ(at.z, cellAt.z);
  ASSERT_TRUE(CellObject(0).Press(false));
  RunFrames(1);
  EXPECT_FALSE(DescriptionOpen());
  EXPECT_EQ(centre().campA_WaitUse_Index, -1);

  // A locked cell is held without a description.
  Cell(0).SetGuideState(2);
  ASSERT_TRUE(CellObject(0).LongPress(1.5f));
  EXPECT_FALSE(DescriptionOpen());
  EXPECT_EQ(centre().campA_WaitUse_Index, -1);
}

TEST_F(SkillCellTest, ASkillWithoutItsMainSkillRowLeavesItsSlotEmptyAndTheOthersBuilt) {
  Battle(Type::FUBEN);
  centre().GetZhuJueRoleVoByCamp(1)->battleSkillVos[1]->staticSkillVo = nullptr;
  norComponent->Create(control);
  EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
  EXPECT_TRUE(log->Contains("SkillCell: camp 1 slot 1 has a skill without a main-skill row"));
  EXPECT_TRUE(Cell(0).ifWorking);
  EXPECT_TRUE(Cell(2).ifWorking);
  EXPECT_FALSE(Cell(1).ifWorking);
  EXPECT_EQ(Cell(1).vo, nullptr);
  EXPECT_FALSE(CellObject(1).Find("objIfWork").Active());
  EXPECT_FALSE(CellObject(1).Find("imgIcon").Active());
  EXPECT_EQ(CellObject(1).Find("txtNeedNuQi").Text(), "");
  // The update that follows reaches the built cells and passes the empty one.
  centre().GetZhuJueRoleVoByCamp(1)->nuqi = 40;
  EventCenter::instance().CallEvent(Events::BattleUpdateBattleUI);
  EXPECT_EQ(Cell(0).nowState, SkillCell::kReady);
  EXPECT_EQ(Cell(1).nowState, SkillCell::kNotReady);
  ASSERT_TRUE(CellObject(1).LongPress(0.25f));
  EXPECT_EQ(Tips(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Veyrun::Testing
