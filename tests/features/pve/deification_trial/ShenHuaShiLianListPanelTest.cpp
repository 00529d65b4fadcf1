// The deification list screen, its detail cell and the enter panel over the real models and the
// features' install: what is selected and shown, attempts, rewards with and without the exhibit
// bonus, and the fight start's checks.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/pve/DamageBossesFixture.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianMenuScene.h"
#include "base/HotFix.h"
#include "framework/anim/HeroAnimator.h"
#include "ui/battle/formation/BattleStartTool.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/Transform.h"
#include "framework/widgets/SelectGroup.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/exploration/ShenHuaShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/hero/AttributeVo.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

// Runs the trial screens over the real model, with server records built by Records and delivered
// through Respond. The list screen chooses a type, its cell shows that type and starts the fight,
// and the enter panel does the same for a type handed to it. A fight start is judged by the type
// and best damage it leaves in the model. Two further fixtures cover the boss figures of the menu
// scene and the formation passed to the battle start.
class ShenHuaShiLianListPanelTest : public DamageBossesTest {
 protected:
  ShenHuaShiLianListPanel* List() const {
    return ui->GetPanelComponentById<ShenHuaShiLianListPanel>(PANEL_ID::ShenHuaShiLianListPanel);
  }
  // Null while the list screen is not open. Attempts and Tabs answer "?" in that case, so a
  // missing screen fails as a wrong text instead of a crash.
  ShenHuaShiLianListCell* Cell() const { return List() ? List()->cell.Get() : nullptr; }
  std::string Attempts() const {
    Ui::Label* label = Cell() ? Cell()->txtChallengeTime.Get() : nullptr;
    return label ? label->text : "?";
  }
  // The tabs as "1+ 2- …": enabled (+) or disabled (-), with "*" on a selected one.
  std::string Tabs() const {
    std::string s;
    SelectGroup* group = List() ? List()->selectGroup.Get() : nullptr;
    if (!group) return "?";
    for (const auto& ref : group->selects) {
      SelectBtn* tab = ref.Get();
      if (!tab) continue;
      s += std::to_string(tab->index) + (tab->Enable() ? "+" : "-") + (tab->ifSel ? "*" : "") + " ";
    }
    return s;
  }
  // Reads the amount in the first reward cell, or -1 when there is no cell or it holds no reward,
  // so that this differs from an amount of 0.
  int64_t FirstReward(const std::vector<Engine::Ref<DropItem>>& cells) const {
    DropItem* cell = cells.empty() ? nullptr : cells.front().Get();
    return cell && cell->dropVo ? cell->dropVo->itemNum : -1;
  }
  // Gives the live model by reference, so tests can read what a fight start wrote and can clear
  // its records.
  ShenHuaShiLianModel& Trial() { return *models->shenHuaShiLianModel; }
};

TEST_F(ShenHuaShiLianListPanelTest, WithNoOpenTypeNothingIsShownUntilTheNext1221ShowsType1) {
  // A record is the type, the attempts used, the best damage and whether the type is open. Here
  // both known types are closed.
  Respond(Records({{1, 0, 0, false}, {2, 0, 0, false}}));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ShenHuaShiLianListPanel);
  ASSERT_TRUE(screen);
  RunFrames(2);
  EXPECT_EQ(Cell()->type, 0) << "no type shown";
  EXPECT_EQ(Tabs(), "1+ 2+ 3+ 4+ ") << "no tab selected and none refreshed";
  // Type 3 is the open one, yet the cell goes to type 1. The tabs are refreshed by this as well,
  // so 3 alone is enabled.
  Respond(Records({{3, 1, 0, true}}));
  RunFrames(2);
  EXPECT_EQ(Cell()->type, 1);
  EXPECT_EQ(Attempts(), "2/2");
  EXPECT_EQ(Tabs(), "1- 2- 3+ 4- ") << "still none selected";
}

// One opening of the list: the records sent, the type expected to show, its attempts, the tabs in
// the notation of Tabs(), and the open marks of types 1 to 4.
struct ShownCase {
  const char* what;
  std::vector<std::tuple<int32_t, int32_t, int64_t, bool>> records;
  int32_t shownType;
  std::string attempts;
  std::string tabs;
  std::vector<bool> openMarks;
};

TEST_F(ShenHuaShiLianListPanelTest, TheFirstOpenTypeIsShownWithItsAttempts) {
  // Attempts are what is left of 2: one used gives 1/2, and five used give 2 - 5 = -3, shown as it
  // is. In the last case type 3 wins over type 1 because its record comes first, while both tabs
  // are enabled.
  const ShownCase cases[] = {
      {"type 2 open, one attempt used", {{1, 0, 0, false}, {2, 1, 50, true}}, 2, "1/2", "1- 2+* 3- 4- ",
       {false, true, false, false}},
      {"more attempts used than allowed: negative", {{4, 5, 0, true}}, 4, "-3/2", "1- 2- 3- 4+* ",
       {false, false, false, true}},
      {"records in the server's order: the first open wins", {{3, 0, 0, true}, {1, 0, 0, true}}, 3, "2/2",
       "1+ 2- 3+* 4- ", {true, false, true, false}},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case with an empty model, so that no record of the case before can count as the
    // first open one.
    Trial().vos.clear();
    Respond(Records(c.records));
    RunFrames(1);
    UiObject screen = Open(PANEL_ID::ShenHuaShiLianListPanel);
    ASSERT_TRUE(screen);
    RunFrames(2);
    EXPECT_EQ(List()->nowShowType, c.shownType);
    EXPECT_EQ(Cell()->type, c.shownType);
    EXPECT_EQ(Attempts(), c.attempts);
    EXPECT_EQ(Tabs(), c.tabs);
    // The marks are listed in type order, so index n belongs to type n + 1, as in openMarks.
    const Engine::Ref<Engine::GameObject>* marks[] = {&List()->objOpen1, &List()->objOpen2, &List()->objOpen3,
                                                      &List()->objOpen4};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(marks[n]->Get()->activeSelf(), c.openMarks[n]) << "type " << n + 1;
    // Closes the list so that the next case opens it afresh and chooses its type again.
    ui->Destroy(PANEL_ID::ShenHuaShiLianListPanel);
    RunFrames(2);
  }
}

TEST_F(ShenHuaShiLianListPanelTest, ATypeWithoutRecordShowsClosedWithNothingUsed) {
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenHuaShiLianListPanel));
  RunFrames(2);
  // The cell is told directly, because tab 4 is disabled and a tap on it would not select the
  // type.
  Cell()->Create(4);
  EXPECT_EQ(Attempts(), "2/2");
  EXPECT_FALSE(List()->objOpen4.Get()->activeSelf());
  // The cell holds a record object even for a type the server never mentioned; it reads as closed
  // with no attempt used.
  EXPECT_FALSE(Cell()->shenHuaShiLianVo->open);
}

TEST_F(ShenHuaShiLianListPanelTest, AClosedTabTipsItsCountdown) {
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ShenHuaShiLianListPanel);
  ASSERT_TRUE(screen);
  RunFrames(2);
  // Type 2 is open on Monday 10:00: type 3 opens Tuesday 00:00 at UTC+8, 14 hours away.
  const std::string countdown = List()->txtTime3.Get()->text;
  EXPECT_EQ(countdown, "14小时00分后开启");
  // Tapping a disabled tab does not select it but shows the text of its countdown as a tip.
  ASSERT_TRUE(screen.Find("selectGroup/tab3").Click());
  List()->OnDisableClick(7);  // no such tab: nothing
  RunFrames(2);
  // Exactly one tip: the tap on tab 3 gave it, and the call for tab 7 added none.
  EXPECT_EQ(Tips(), std::vector<std::string>{countdown});
  EXPECT_EQ(List()->nowShowType, 2) << "a closed tab is not selected";
  // An open tab is chosen by a tap.
  Respond(Records({{2, 0, 0, true}, {4, 1, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(screen.Find("selectGroup/tab4").Click());
  RunFrames(1);
  EXPECT_EQ(List()->nowShowType, 4);
  // Type 4's record has one attempt used, so the cell is showing the new type and not the 2/2 of
  // type 2.
  EXPECT_EQ(Attempts(), "1/2");
}

TEST_F(ShenHuaShiLianListPanelTest, TheCellFightsAClosedTypeWhileAttemptsRemainAndRefusesWithoutThem) {
  // Type 1 is open and unused with a best damage of 700; type 3 is closed with both attempts gone.
  Respond(Records({{1, 0, 700, true}, {3, 2, 300, false}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenHuaShiLianListPanel));
  RunFrames(2);
  // Type 3 is closed and has used its two attempts: refused, nothing changes.
  Cell()->Create(3);
  Cell()->BtnClick(Cell()->btnEnter.Get());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"挑战次数不足"});
  // Both fields still hold 0, so the refusal came before anything about the fight was stored.
  EXPECT_EQ(Trial().nowChllengeTpe, 0);
  EXPECT_EQ(Trial().reportType, 0);
  // Type 4 is closed (no record) with attempts left: fought.
  Cell()->Create(4);
  Cell()->BtnClick(Cell()->btnEnter.Get());
  // Being closed does not stop the cell; it looks at the attempts, and type 4 still has both.
  EXPECT_EQ(Trial().nowChllengeTpe, 4);
  EXPECT_EQ(Trial().reportType, 4);
  // Type 1: the best damage is kept for the result's count-up.
  Cell()->Create(1);
  Cell()->BtnClick(Cell()->btnEnter.Get());
  EXPECT_EQ(Trial().nowChllengeTpe, 1);
  EXPECT_EQ(Trial().lastDamage, 700);
}

TEST_F(ShenHuaShiLianListPanelTest, TheCellsRewardsCarryTheExhibitBonusTheEnterPanelsDoNot) {
  models->chenLiePinModel->attributeVos.push_back(AttributeVo(115, 50));  // +50 %
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenHuaShiLianListPanel));
  RunFrames(2);
  EXPECT_EQ(FirstReward(Cell()->dropItems), 300);  // 200 × 1.5
  // Create is called in the creation callback, so the panel knows its type before the test reads
  // from it.
  ui->CreateAsync(PANEL_ID::ShenHuaShiLianEnterPanel, [](Engine::GameObject* go) {
    if (auto* enter = go ? go->GetComponent<ShenHuaShiLianEnterPanel>() : nullptr) enter->Create(2);
  });
  ASSERT_TRUE(Shown(PANEL_ID::ShenHuaShiLianEnterPanel));
  auto* enter = ui->GetPanelComponentById<ShenHuaShiLianEnterPanel>(PANEL_ID::ShenHuaShiLianEnterPanel);
  // The plain 200 of the table. The bonus is in the model during this check too, so the enter
  // panel leaves it out on purpose.
  EXPECT_EQ(FirstReward(enter->dropItems), 200);
  EXPECT_EQ(enter->txtChallengeTime.Get()->text, "2/2");
}

TEST_F(ShenHuaShiLianListPanelTest, TheEnterPanelClosesOnceItsTypeIsClosedAndKeepsTheBestDamage) {
  Respond(Records({{2, 0, 900, true}}));
  RunFrames(1);
  ui->CreateAsync(PANEL_ID::ShenHuaShiLianEnterPanel, [](Engine::GameObject* go) {
    if (auto* enter = go ? go->GetComponent<ShenHuaShiLianEnterPanel>() : nullptr) enter->Create(2);
  });
  ASSERT_TRUE(Shown(PANEL_ID::ShenHuaShiLianEnterPanel));
  auto* enter = ui->GetPanelComponentById<ShenHuaShiLianEnterPanel>(PANEL_ID::ShenHuaShiLianEnterPanel);
  // The fight starts while type 2 is still open, and its best damage of 900 is stored for the
  // result.
  enter->BtnClick(enter->btnEnter.Get());
  EXPECT_EQ(Trial().nowChllengeTpe, 2);
  EXPECT_EQ(Trial().lastDamage, 900);
  // The new records close type 2 and open type 3, as when the day changes while the panel is up.
  Respond(Records({{2, 1, 900, false}, {3, 0, 0, true}}));
  // A generous number of frames, so that the panel has time to close before it is looked for.
  RunFrames(40);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenHuaShiLianEnterPanel));
}

TEST_F(ShenHuaShiLianListPanelTest, TheListLayout) {
  // One closed type, and one open type with an attempt used, so the dump holds both kinds of tab
  // and a reduced count.
  Respond(Records({{1, 0, 0, false}, {2, 1, 50, true}}));
  RunFrames(1);
  UiObject screen = Open(PANEL_ID::ShenHuaShiLianListPanel);
  ASSERT_TRUE(screen);
  RunFrames(2);
  // The golden only detects change; the values above pin the behaviour.
  ExpectDump(screen, "features/pve/deification_list.txt");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

class ShenHuaShiLianMenuSceneTest : public DamageBossesTest {
 protected:
  // A boss figure under the type's object, as the scene asset carries it.
  static Engine::Animator* AddFigure(ShenHuaShiLianMenuScene* scene, int32_t type) {
    // Types count from 1 and objScene from 0, hence type - 1 below: the figure of type 4 goes
    // under objScene[3].
    Engine::GameObject* figure = Engine::GameObject::Create("boss" + std::to_string(type));
    figure->transform()->SetParent(scene->objScene[static_cast<size_t>(type - 1)].Get()->transform());
    auto* driver = figure->AddComponent<HeroAnimator>();
    auto* animator = figure->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->name = "Boss";
    // Idle is the default state, so finding the figure in its entrance state later proves that
    // selecting the type played it.
    controller->defaultState = ShenHuaShiLianMenuScene::kIdleState;
    controller->animationClips = {{ShenHuaShiLianMenuScene::kShowUpState, 1.0f},
                                  {ShenHuaShiLianMenuScene::kIdleState, 2.0f}};
    animator->runtimeAnimatorController = controller;
    // The link between driver and animator is made by hand here, since no asset supplies it.
    driver->animator = animator;
    return animator;
  }
  // Gives the visibility of the type objects in type order. Inside this fixture the name hides the
  // Shown that takes a panel id.
  static std::vector<bool> Shown(ShenHuaShiLianMenuScene* scene) {
    std::vector<bool> shown;
    for (const auto& object : scene->objScene) shown.push_back(object.Get()->activeSelf());
    return shown;
  }
};

TEST_F(ShenHuaShiLianMenuSceneTest, OnlyTheSelectedTypesBossStandsAndMakesItsEntrance) {
  // The boss figures live in a scene of their own, so this test needs the scene manager before the
  // list opens.
  CreateSceneManager();
  Respond(Records({{2, 0, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenHuaShiLianListPanel));
  auto* list = ui->GetPanelComponentById<ShenHuaShiLianListPanel>(PANEL_ID::ShenHuaShiLianListPanel);
  // The menu scene arrives some frames after the screen, so the test waits for the reference
  // before using it.
  ASSERT_TRUE(RunUntil([&] { return list->menuScene.Get() != nullptr; }));
  ShenHuaShiLianMenuScene* scene = list->menuScene.Get();
  EXPECT_EQ(Shown(scene), (std::vector<bool>{false, true, false, false}));
  // The figure is added before the type is selected, because selecting is when the scene looks for
  // the driver to animate.
  Engine::Animator* boss4 = AddFigure(scene, 4);
  list->OnSelect(4);
  EXPECT_EQ(Shown(scene), (std::vector<bool>{false, false, false, true})) << "the previous boss is hidden";
  EXPECT_TRUE(boss4->GetCurrentAnimatorStateInfo().IsName(ShenHuaShiLianMenuScene::kShowUpState));
  // The scene now drives the figure of the chosen type, found through its HeroAnimator.
  EXPECT_EQ(scene->heroAnimator.Get(), boss4->gameObject()->GetComponent<HeroAnimator>());
  scene->Create(9);  // no such type: logged, nothing changes
  EXPECT_EQ(Shown(scene), (std::vector<bool>{false, false, false, true}));
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Separate from the list fixture because its test fills the battle start's slot, which must not
// stay filled for later tests.
class ShenHuaShiLianFormationTest : public DamageBossesTest {
 protected:
  void TearDown() override {
    // The function in the slot refers to local variables of the test body. Clearing it here also
    // covers a test that an ASSERT ends early.
    HotFix::MethodSlot<&BattleStartTool::InitShenHuaShiLian>().Clear();
    DamageBossesTest::TearDown();
  }
};

// The formation screen keeps one formation per trial type, 540 + the boss row's type: the
// fight start must hand it the type's own boss row and enemy formation.
TEST_F(ShenHuaShiLianFormationTest, EachTypeFightsWithItsOwnFormation) {
  std::vector<int32_t> formations;
  std::vector<int32_t> enemies;
  // Catches the fight start, so no formation screen or battle opens and the loop can go through
  // the types one after another.
  HotFix::MethodSlot<&BattleStartTool::InitShenHuaShiLian>().Fill(
      [&](BattleStartTool*, std::shared_ptr<ShenHuaShiLianVo>, std::shared_ptr<const StaticShenHuaBossVo> boss,
          BattleStartTool::EnemyRow enemy, BattleStartTool::Hook) {
        // A missing boss row would give 540 and a missing enemy row -1, so either shows up as a
        // wrong number in the lists below.
        formations.push_back(540 + (boss ? boss->type : 0));
        enemies.push_back(enemy ? enemy->tempLateId : -1);
      });
  // Type 1 alone is open. The other three can still be fought, as the cell goes by attempts and
  // they have used none.
  Respond(Records({{1, 0, 0, true}}));
  RunFrames(1);
  ASSERT_TRUE(Open(PANEL_ID::ShenHuaShiLianListPanel));
  auto* cell = ui->GetPanelComponentById<ShenHuaShiLianListPanel>(PANEL_ID::ShenHuaShiLianListPanel)->cell.Get();
  for (int32_t t = 1; t <= 4; ++t) {
    cell->Create(t);
    cell->BtnClick(cell->btnEnter.Get());
  }
  // Type 3, for example, must give 540 + 3 = 543 together with enemy formation 903. Comparing
  // whole lists also proves one start per tap.
  EXPECT_EQ(formations, (std::vector<int32_t>{541, 542, 543, 544}));
  EXPECT_EQ(enemies, (std::vector<int32_t>{901, 902, 903, 904}));
}

}  // namespace
}  // namespace Veyrun::Testing
