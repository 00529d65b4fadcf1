// The goal guide (4005) over small goal and goal-jump tables: the one-step pointer, the walkers,
// the delays, the tab skip, the map hand-over and the click hook that feeds it taps. Targets are
// test objects that the guide-target stand-in names; the exploration map is the recording
// stand-in of the map seam.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/SceneManagers.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/GoalTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/hero/IHeroScreenFacts.h"
#include "ui/main/MainPanel.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/guide/GuideTipComponent.h"
#include "ui/main/reddot/RedPointManager.h"
#include "ui/main/guide/IMuBiaoMapGuide.h"
#include "ui/main/guide/MuBiaoGuide.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
// Event id that guide 4 waits for. It travels through the table as a float delayParam; at this
// size a float still holds the integer part exactly, so truncating 190001.7 gives back 190001.
constexpr int32_t kDelayEvent = 190001;

// Builds one step row. With delayType 1 the step waits delayParam seconds, with 2 it waits for the
// event whose id is delayParam cut to an integer, and with 0 it is not shown. The defaults give a
// half-second wait.
StaticMuBiaoJumpVo Jump(int32_t guideId, int32_t step, int32_t pos, std::string desc, int32_t delayType = 1,
                        float delayParam = 0.5f) {
  StaticMuBiaoJumpVo row;
  row.guideId = guideId;
  row.step = step;
  row.pos = pos;
  row.desc = std::move(desc);
  row.delayType = delayType;
  row.delayParam = delayParam;
  return row;
}

// Builds one goal row. activeType chooses the walker, guideId the steps it walks, and param1 holds
// the map id in the map goals below, where 0 means no particular map.
StaticMuBiaoTaskVo Goal(int32_t id, int32_t activeType, int32_t guideId, int32_t param1) {
  StaticMuBiaoTaskVo row;
  row.id = id;
  row.activeType = activeType;
  row.guideId = guideId;
  row.param1 = param1;
  return row;
}

// Fixture that owns the tables and the installed layers for one test. Tests create targets with
// Target, open the panel with Pointer, start it through one of the Create overloads, then run
// frames until PointsAt or Gone holds.
class MuBiaoGuidePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    tables = std::make_unique<StaticDataPool>();
    auto jumps = std::make_shared<StaticMuBiaoJumpPool>();
    jumps->datapool = {
        // Guide 1: two targets, then the end.
        Jump(1, 0, 101, "第一步"), Jump(1, 1, 102, "第二步"),
        // Guide 2: a tab step (target 3), then a button.
        Jump(2, 0, 3, "伙伴"), Jump(2, 1, 102, "按钮", 1, 2.0f),
        // Guide 3: the formation tab (54) is not skipped.
        Jump(3, 0, 54, "布阵"), Jump(3, 1, 102, "按钮"),
        // Guide 4: waits for an event, twice.
        Jump(4, 0, 101, "等事件", 2, static_cast<float>(kDelayEvent) + 0.7f), Jump(4, 1, 102, "第二步"),
        Jump(4, 2, 103, "第三步"),
        // Guide 5: a UI step, then a map step.
        Jump(5, 0, 101, "界面"), Jump(5, 1, -1, "地图"),
        // Guide 8: one step that is never shown (delay type 0).
        Jump(8, 0, 101, "", 0),
        // Guide 9: a target that resolves to nothing.
        Jump(9, 0, 999, "无目标"),
        // Guide 29 of the progress walker: steps 0 to 5.
        Jump(29, 0, 101, "s0"), Jump(29, 1, 102, "s1"), Jump(29, 2, 103, "s2"), Jump(29, 3, 104, "s3"),
        Jump(29, 4, 105, "s4"), Jump(29, 5, 106, "s5"),
    };
    tables->staticMuBiaoJumpPool = jumps;
    auto goals = std::make_shared<StaticMuBiaoTaskPool>();
    // Goal 7001 walks guide 5 and belongs to map 3. Goal 7002 is of the progress kind and names
    // map 40, for which the models hold no record.
    goals->datapool = {Goal(7001, 1, 5, 3), Goal(7002, MuBiaoGuidePanel::kTanSuoProgress, 29, 40),
                       Goal(7003, 1, 1, 0)};
    tables->staticMuBiaoTaskPool = goals;
    UiToolkit::Install(toolkit);
    uiMain = UiMain::Install();
    AddPublicPanels();
    UsePrefab(PathOf(PANEL_ID::MuBiaoGuidePanel));
    GuideTargetsSeam::standIn().targets.clear();
    MuBiaoMapGuideSeam::standIn().calls.clear();
    StartAssets();
    manager = CreateManager<MainSceneManager>("MainUIRoot");
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    // Both click settings are static. A failed ASSERT leaves a test before it can reset them, and
    // later tests would then run with taps still held.
    Ui::EventListener::blockClick = false;
    Ui::EventListener::guideBtns.clear();
    GuideTargetsSeam::standIn().targets.clear();
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    // The layers end in the reverse order of SetUp, and after the base TearDown: main UI, toolkit,
    // tables, then models.
    uiMain.End();
    toolkit.End();
    tables.reset();
    modelLayer.End();
  }

  ModelSet& models() { return *DataPool::instance->models; }

  // A tappable object named by guide target `id`, at world `position`.
  GameObject* Target(int32_t id, Engine::Vector3 position = {0, 100, 0}, GameObject* parent = nullptr) {
    // Creates the object, makes it tappable and registers it under `id`. Registering the same id
    // again replaces the earlier entry, so cases in a loop can reuse ids.
    GameObject* go = GameObject::Create("target" + std::to_string(id), parent ? parent->transform() : nullptr);
    // This listener is added first and records the id, so `taps` shows which buttons ran their own
    // action whatever the guide did with the tap.
    go->AddComponent<Ui::Button>()->AddOnClick([this, id](GameObject*) { taps.push_back(id); });
    go->transform()->SetPosition(position);
    GuideTargetsSeam::standIn().targets[id] = go->transform();
    return go;
  }
  // Opens the panel without starting a guide; the caller must still call Create. Returns null if
  // the screen did not open, so tests assert on it before use.
  MuBiaoGuidePanel* Pointer() {
    UiObject screen = Open(PANEL_ID::MuBiaoGuidePanel);
    return screen ? screen.get()->GetComponent<MuBiaoGuidePanel>() : nullptr;
  }
  bool Gone() {
    // Waits for both signs of the end: the static instance is cleared and the UI manager no longer
    // lists the panel. Current() can turn null earlier, as soon as the end is asked for.
    return RunUntil([&] { return !MuBiaoGuidePanel::instance && !ui->HadOpenPanel(PANEL_ID::MuBiaoGuidePanel); });
  }
  // Frames until the guide points at `target`.
  bool PointsAt(GameObject* target, int maxFrames = 600) {
    // A small maxFrames makes this a timing check as well: the step must appear before its slower
    // alternative could have shown it.
    return RunUntil(
        [&] {
          // Fetched anew each frame through Current(), so a guide that ends during the wait counts
          // as not pointing instead of being read through an old pointer.
          MuBiaoGuidePanel* p = MuBiaoGuidePanel::Current();
          return p && p->nowTransform.Get() == target->transform();
        },
        maxFrames);
  }
  std::string TipText(MuBiaoGuidePanel* p) {
    // Gives an empty string when there is no tip or it is hidden, so comparing with a step's text
    // also proves that the tip is visible.
    GuideTipComponent* tip = p->nowGuidwTip.Get();
    return tip && tip->gameObject()->activeInHierarchy() ? UiObject(tip->txtDesc->gameObject()).Text() : "";
  }

  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope toolkit;
  InstallScope uiMain;
  MainSceneManager* manager = nullptr;
  std::vector<int32_t> taps;
};

// A pointer made from a transform has no further step, so a tap anywhere ends it. The button's
// action must still see the guide open, which fixes the order: action first, guide check second.
TEST_F(MuBiaoGuidePanelTest, AOneStepPointerClosesOnTheNextTapAfterTheTappedButtonsOwnAction) {
  struct Case {
    const char* name;
    bool onButton;
  };
  for (const Case& c : {Case{"on its button", true}, Case{"elsewhere", false}}) {
    SCOPED_TRACE(c.name);
    taps.clear();
    GameObject* button = Target(1, {0, 200, 0});
    GameObject* other = Target(2);
    bool guideOpenDuringAction = false;
    // Samples the guide from inside the tapped button's own action. If the guide closed before the
    // action ran, the flag would stay false.
    button->GetComponent<Ui::Button>()->AddOnClick(
        [&](GameObject*) { guideOpenDuringAction = MuBiaoGuidePanel::Current() != nullptr; });
    other->GetComponent<Ui::Button>()->AddOnClick(
        [&](GameObject*) { guideOpenDuringAction = MuBiaoGuidePanel::Current() != nullptr; });
    MuBiaoGuidePanel* p = Pointer();
    ASSERT_NE(p, nullptr);
    p->Create(button->transform(), {0, 0, 0}, "点这里");
    EXPECT_EQ(p->nowTransform.Get(), button->transform());
    EXPECT_EQ(TipText(p), "点这里");
    EXPECT_EQ(MuBiaoGuidePanel::GetNowGuideId(), -1);  // a fresh pointer has no goal row
    ASSERT_TRUE(UiObject(c.onButton ? button : other).Click());
    EXPECT_EQ(taps, std::vector<int32_t>{c.onButton ? 1 : 2});
    EXPECT_TRUE(guideOpenDuringAction);
    // Checked before any frame runs: the guide stops being current within the click itself, while
    // the panel object goes later.
    EXPECT_EQ(MuBiaoGuidePanel::Current(), nullptr);
    EXPECT_TRUE(Gone());
    // The next case registers ids 1 and 2 again, so the old objects are destroyed and a frame is
    // run to let them go.
    Engine::Object::Destroy(button);
    Engine::Object::Destroy(other);
    RunFrames(1);
  }
}

TEST_F(MuBiaoGuidePanelTest, ATapOnTheTargetAdvancesAndATapOnItsChildEndsTheGuide) {
  GameObject* first = Target(101);
  // Placed below world y 0, unlike the first target at y 100, so that the second step needs the
  // other tip.
  GameObject* second = Target(102, {0, -100, 0});
  // The child has its own Button, so a tap on it is reported for the child and not for the target.
  // The guide compares the exact object, and being inside the target is not enough.
  GameObject* child = GameObject::Create("child", second->transform());
  child->AddComponent<Ui::Button>();
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  // The arguments are the guide id followed by its first and second parameter; this overload needs
  // no goal row in the table.
  p->Create(1, 0, 0);
  // Armed: nothing is pointed at before the half second of the first step.
  EXPECT_EQ(p->nowTransform.Get(), nullptr);
  ASSERT_TRUE(PointsAt(first));
  EXPECT_EQ(TipText(p), "第一步");
  // World y above 0: the tip hangs below the target.
  EXPECT_EQ(p->nowGuidwTip.Get(), p->guideTipDown.Get());
  ASSERT_TRUE(UiObject(first).Click());
  ASSERT_TRUE(PointsAt(second));
  EXPECT_EQ(TipText(p), "第二步");
  EXPECT_EQ(p->nowGuidwTip.Get(), p->guideTipUp.Get());
  ASSERT_TRUE(UiObject(child).Click());
  EXPECT_TRUE(Gone());
  // Only the first target recorded a tap: the child has no recording listener, and its tap did not
  // run the action of the button above it.
  EXPECT_EQ(taps, (std::vector<int32_t>{101}));
}

TEST_F(MuBiaoGuidePanelTest, APointerOverARunningGuideArmsItsNextStepWhoseTipFollowsItsTarget) {
  GameObject* first = Target(101);
  GameObject* second = Target(102, {120, -300, 0});
  GameObject* button = Target(1);
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  p->Create(1, 0, 0);
  ASSERT_TRUE(PointsAt(first));
  // Replaces what is pointed at but keeps the walker of guide 1. The tap on this button therefore
  // counts as the end of step 0 and arms step 1.
  p->Create(button->transform(), {0, 0, 0}, "点这里");
  EXPECT_EQ(p->nowTransform.Get(), button->transform());
  ASSERT_TRUE(UiObject(button).Click());
  EXPECT_EQ(MuBiaoGuidePanel::Current(), p);  // the running guide goes on
  ASSERT_TRUE(PointsAt(second));
  EXPECT_EQ(TipText(p), "第二步");
  RunFrames(2);
  // The tip follows the step's target, not the earlier pointer's point.
  const Engine::Vector3 at = p->nowGuidwTip->transform()->position();
  // The second target stands at (120, -300) and the pointer's button at (0, 100), so a tip still
  // tied to the earlier point would fail on both axes.
  EXPECT_NEAR(at.x, 120, 1e-3);
  EXPECT_NEAR(at.y, -300, 1e-3);
}

TEST_F(MuBiaoGuidePanelTest, TheTabShownNowIsSkippedWithoutItsDelayButTheFormationTabIsShown) {
  // The main panel as the guide reads it: its tab bar's buttons and the tab shown now.
  GameObject* holder = GameObject::Create("MainPanelHolder");
  // The panel is a mere holder of selectGroup and nowPage here, so its object is kept inactive.
  holder->SetActive(false);
  MainPanel* mainPanel = holder->AddComponent<MainPanel>();
  GameObject* bar = GameObject::Create("TabBar");
  SelectGroup* group = bar->AddComponent<SelectGroup>();
  std::vector<GameObject*> tabs;
  // The index of a tab in the bar is the page number that nowPage is compared with, so target 3
  // must be tabs[3].
  for (int32_t i = 0; i < 5; ++i) {
    GameObject* tab = GameObject::Create("tab" + std::to_string(i), bar->transform());
    group->selects.emplace_back(tab->AddComponent<SelectBtn>());
    tab->AddComponent<Ui::Button>();
    tabs.push_back(tab);
  }
  mainPanel->selectGroup = Engine::Ref<SelectGroup>(group);
  mainPanel->nowPage = 3;
  // The guide finds the main panel through the scene manager, so the hand-made one has to be put
  // there before the guide starts.
  manager->mainPanel = Engine::Ref<MainPanelBase>(mainPanel);
  GuideTargetsSeam::standIn().targets[3] = tabs[3]->transform();
  GuideTargetsSeam::standIn().targets[54] = tabs[4]->transform();
  GameObject* button = Target(102);

  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  p->Create(2, 0, 0);
  // Step 0 (tab 3, shown now) shows at 0.5 s as step 1, whose own delay is 2 s.
  ASSERT_TRUE(PointsAt(button, 45));
  EXPECT_EQ(TipText(p), "按钮");

  // Target 54 is tabs[4], so page 4 makes the formation tab the one shown now. It meets the same
  // condition as the skipped tab and is still pointed at.
  mainPanel->nowPage = 4;
  p->Create(3, 0, 0);
  ASSERT_TRUE(PointsAt(tabs[4]));
  EXPECT_EQ(TipText(p), "布阵");
  MuBiaoGuidePanel::DestroyPanel();
  EXPECT_TRUE(Gone());
  // Cleared before the holder is destroyed, so the manager is not left referring to a panel that
  // is gone.
  manager->mainPanel = {};
  Engine::Object::Destroy(holder);
  Engine::Object::Destroy(bar);
}

TEST_F(MuBiaoGuidePanelTest, AnEventStepRaisedAgainAdvancesASecondTimeUntilThePanelGoes) {
  GameObject* first = Target(101);
  GameObject* second = Target(102);
  GameObject* third = Target(103);
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  p->Create(4, 0, 0);
  // The listener is registered as soon as the guide is created, under 190001 although the row
  // holds 190001.7.
  EXPECT_EQ(p->eventCodes, std::vector<int32_t>{kDelayEvent});  // the id truncated
  RunFrames(60);
  EXPECT_EQ(p->nowTransform.Get(), nullptr);  // nothing until the event
  EventCenter::instance().CallEvent(kDelayEvent);
  ASSERT_TRUE(PointsAt(first, 10));
  ASSERT_TRUE(UiObject(first).Click());
  // Step 1 is armed for 0.5 s; the event raised again shows it before, 0.1 s later.
  EventCenter::instance().CallEvent(kDelayEvent);
  // Ten frames are too few for the half-second timer, so only the second event can have shown this
  // step.
  ASSERT_TRUE(PointsAt(second, 10));
  // And the step-1 timer, still armed, advances once more.
  ASSERT_TRUE(PointsAt(third, 40));
  // Advancing through later steps neither removes the listener nor adds another; it stays until
  // the panel is destroyed.
  EXPECT_EQ(EventCenter::instance().ListenerCount(kDelayEvent), 1u);
  MuBiaoGuidePanel::DestroyPanel();
  ASSERT_TRUE(Gone());
  // Its listener and its delayed calls went with it.
  EXPECT_EQ(EventCenter::instance().ListenerCount(kDelayEvent), 0u);
  // With the listener gone, a late event must not bring the panel back or run a step on it.
  EventCenter::instance().CallEvent(kDelayEvent);
  RunFrames(20);
  EXPECT_EQ(MuBiaoGuidePanel::instance.Get(), nullptr);
}

TEST_F(MuBiaoGuidePanelTest, GoalGuidesSwitchMapTrackingAndAMapStepEndsThePointer) {
  struct Case {
    const char* name;
    bool byGoal;
    int32_t nowMap;
    // The calls expected at the map seam once the map step is reached. They are made only when the
    // goal's map is the current one or the guide names no map.
    std::vector<std::string> tracked;
  };
  const std::vector<Case> cases = {
      // Goal 7001 walks guide 5 on map 3.
      {"goal on its map", true, 3, {"TrackNearest(-1,-1,-1)"}},
      {"goal on another map", true, 4, {}},
      // Guide 5 by id with param1 0: any map.
      {"by id", false, 9, {"TrackNearest(-1,-1,-1)"}},
  };
  GameObject* first = Target(101);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MuBiaoMapGuideSeam::standIn().calls.clear();
    TanSuoModel& tanSuo = *models().tanSuoModel;
    tanSuo.nowMapId = c.nowMap;
    // Both flags start true, so that switching either of them off shows in the checks below.
    tanSuo.mubiaoTracking = true;
    tanSuo.progressTracking = true;
    MuBiaoGuidePanel* p = Pointer();
    ASSERT_NE(p, nullptr);
    if (c.byGoal)
      p->Create(7001);
    else
      p->Create(5, 0, 0);
    ASSERT_TRUE(PointsAt(first));
    // A UI step of a goal guide switches tracking off; a guide by id leaves it.
    EXPECT_EQ(tanSuo.mubiaoTracking, !c.byGoal);
    ASSERT_TRUE(UiObject(first).Click());
    EXPECT_TRUE(Gone());
    // Goal 7001 names map 3: with nowMap 3 the map step starts tracking, with nowMap 4 it makes no
    // call. In both cases the pointer ends.
    EXPECT_EQ(MuBiaoMapGuideSeam::standIn().calls, c.tracked);
    // For a goal guide this means the flag was switched back on at the map step, even when the
    // goal is on another map; a guide started by id had left it on throughout.
    EXPECT_EQ(tanSuo.mubiaoTracking, true);
    // Starting goal tracking turns progress tracking off; a guide started by id does not touch it.
    EXPECT_EQ(tanSuo.progressTracking, !c.byGoal);
  }
}

TEST_F(MuBiaoGuidePanelTest, TheGoalsKindChoosesTheWalkerItsGuideAndItsParams) {
  struct Case {
    const char* name;
    int32_t activeType;
    int32_t guideId;
    int32_t param1;
    int32_t nowMap;
    bool dungeonOpen;
    int32_t walkedGuide;
    int32_t param2;
    int32_t param3;
  };
  // Rank-up goals ignore the row's guide 99 and take 11 or 25 by the dungeon's state. Kinds 46 and
  // 47 swap their guide for 26 or 27 when param1 names a map other than nowMap. Kinds 66 to 68
  // keep the row's guide and set param2 and param3; the rest leave both at -1.
  const std::vector<Case> cases = {
      {"rank-up, dungeon open", 15, 99, 8, 1, true, 11, -1, -1},
      {"rank-up, dungeon locked", 15, 99, 8, 1, false, 25, -1, -1},
      {"cell 46 on another map", 46, 25, 3, 4, true, 26, -1, -1},
      {"cell 47 on another map", 47, 10, 3, 4, true, 27, -1, -1},
      {"cell 46 on its map", 46, 25, 3, 3, true, 25, -1, -1},
      {"cell 46 without a map", 46, 10, 0, 4, true, 10, -1, -1},
      {"cell 66", 66, 12, 3, 3, true, 12, 0, 1},
      {"cell 67", 67, 12, 3, 3, true, 12, 10019, 5},
      {"cell 68", 68, 12, 3, 3, true, 12, 0, 7},
      {"any other kind", 2, 12, 3, 3, true, 12, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto goals = std::make_shared<StaticMuBiaoTaskPool>();
    goals->datapool = {Goal(7100, c.activeType, c.guideId, c.param1)};
    tables->staticMuBiaoTaskPool = goals;
    auto unlocks = std::make_shared<StaticSystemOpenPool>();
    // A panel without a row in this table counts as open, so the open case uses an empty table.
    // The locked case adds one row whose condition is not met.
    if (!c.dungeonOpen) {
      StaticSystemOpenVo row;
      row.panelId = MBGWeiJieUp::kDungeonPanel;
      StaticTanSuoTaskCondition never;
      never.type = StaticSystemOpenVo::kWuXianBoss;
      row.condition = {never};
      unlocks->datapool = {row};
    }
    tables->staticSystemOpenPool = unlocks;
    models().tanSuoModel->nowMapId = c.nowMap;
    MuBiaoGuidePanel* p = Pointer();
    ASSERT_NE(p, nullptr);
    p->Create(7100);
    // None of these guides has steps: the walker is read before the panel goes.
    ASSERT_NE(p->nowGuide, nullptr);
    EXPECT_EQ(p->nowGuide->guideId, c.walkedGuide);
    EXPECT_EQ(p->nowGuide->param2, c.param2);
    EXPECT_EQ(p->nowGuide->param3, c.param3);
    EXPECT_TRUE(p->nowGuide->mubiaoTracking);
    EXPECT_EQ(c.activeType == 15, dynamic_cast<MBGWeiJieUp*>(p->nowGuide.get()) != nullptr);
    // The range is shorthand for the kinds in the table above, 46, 47 and 66 to 68; it checks
    // nothing about the numbers in between.
    EXPECT_EQ(c.activeType >= 46 && c.activeType <= 68, dynamic_cast<MBGTanSuoCell*>(p->nowGuide.get()) != nullptr);
    ASSERT_TRUE(Gone());
  }
}

TEST_F(MuBiaoGuidePanelTest, ProgressGuide29WithTheBreakFlagGoesFromStep2ToStep5) {
  std::vector<GameObject*> targets;
  // Targets 101 to 106 belong to steps 0 to 5, so targets[n] is the object of step n.
  for (int32_t id = 101; id <= 106; ++id) targets.push_back(Target(id));
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  // Goal 7002: map 40, of which the model holds no record: guide 29, flag set.
  p->Create(7002);
  // The panel's nowGuide owns the walker, so this raw pointer is good only while that guide is
  // running.
  auto* walker = dynamic_cast<MBGTanSuoProgress*>(p->nowGuide.get());
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->guideId, 29);
  EXPECT_TRUE(walker->breakGuide);
  ASSERT_TRUE(PointsAt(targets[0]));
  ASSERT_TRUE(UiObject(targets[0]).Click());
  ASSERT_TRUE(PointsAt(targets[1]));
  ASSERT_TRUE(UiObject(targets[1]).Click());
  // After the taps on steps 0 and 1 the next row would be step 2 with target 103. The break flag
  // makes the walker go on at step 5, target 106, instead.
  ASSERT_TRUE(PointsAt(targets[5]));
  EXPECT_EQ(TipText(p), "s5");
  // nowStep already names the step after the one shown: step 5 is on screen, so it reads 6.
  EXPECT_EQ(walker->nowStep, 6);
}

TEST_F(MuBiaoGuidePanelTest, TheGoalRowAnswersGetNowGuideIdAndGetParamUntilThePanelGoes) {
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  // The single step of guide 8 is not shown, so the goal row can be read without a target or a tap
  // moving the guide on.
  p->Create(8, 5, 0);
  EXPECT_EQ(MuBiaoGuidePanel::GetNowGuideId(), 8);
  EXPECT_EQ(MuBiaoGuidePanel::GetParam(8, 1), 5);
  EXPECT_EQ(MuBiaoGuidePanel::GetParam(8, 2), 0);
  // Parameters are answered for the running guide's id alone. Asking for guide 7 gives -1, which
  // differs from the 0 that is a real value of guide 8's second parameter.
  EXPECT_EQ(MuBiaoGuidePanel::GetParam(7, 1), -1);
  MuBiaoGuidePanel::SeekGuide();
  EXPECT_EQ(MuBiaoGuidePanel::GetNowGuideId(), 8);
  MuBiaoGuidePanel::DestroyPanel();
  // Gone as soon as its end is asked, before the frame destroys it.
  EXPECT_EQ(MuBiaoGuidePanel::GetNowGuideId(), -1);
  EXPECT_EQ(MuBiaoGuidePanel::GetParam(8, 1), -1);
  ASSERT_TRUE(Gone());
  EXPECT_EQ(MuBiaoGuidePanel::GetNowGuideId(), -1);
  EXPECT_EQ(MuBiaoGuidePanel::GetParam(8, 2), -1);
}

// The hero screens (an earlier layer) read the goal row and the gem dot through this layer's answer,
// which says -1 without a guide where the stand-in says 0.
TEST_F(MuBiaoGuidePanelTest, TheHeroScreensReadTheGoalRowAndTheGemDotFromThisLayer) {
  // The reference is taken before a guide exists and used again afterwards, so each answer has to
  // be read from the live panel.
  IHeroScreenFacts& facts = HeroScreenFactsSeam::Get();
  EXPECT_EQ(facts.GoalGuideId(), -1);
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  p->Create(8, 5, 0);
  EXPECT_EQ(facts.GoalGuideId(), 8);
  EXPECT_EQ(facts.GoalGuideParam(8, 1), 5);
  EXPECT_EQ(facts.GoalGuideParam(22, 1), -1);
  RedPointManager& dots = RedPointManager::Instance();
  // The dot belongs to a shared manager, so its value is saved here and put back at the end for
  // later tests.
  const bool before = dots.blBaoShi;
  dots.blBaoShi = true;
  EXPECT_TRUE(facts.CanSynthesiseGem());
  dots.blBaoShi = false;
  EXPECT_FALSE(facts.CanSynthesiseGem());
  dots.blBaoShi = before;
}

TEST_F(MuBiaoGuidePanelTest, AGoalWithoutARowIsLoggedAndEndsTheGuide) {
  GameObject* button = Target(1);
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  // The goal table has only rows 7001 to 7003. The lookup fails, no walker is made, and the panel
  // ends by itself.
  p->Create(123456);
  EXPECT_EQ(p->nowGuide, nullptr);
  EXPECT_TRUE(log->Contains("MuBiaoGuidePanel: goal 123456 has no row in \"Config/MuBiaoTask\"; no guide"));
  EXPECT_TRUE(Gone());
  ASSERT_TRUE(UiObject(button).Click());  // nothing left to end
  EXPECT_EQ(taps, std::vector<int32_t>{1});
}

TEST_F(MuBiaoGuidePanelTest, ATargetThatResolvesToNothingLeavesTheGuideWaitingWithoutAPointer) {
  GameObject* button = Target(1);
  GameObject* hidden = Target(101);
  // Target 101 stays registered but inactive, so guide 1 gets an object for its first step and
  // still must not point at it.
  hidden->SetActive(false);
  struct Case {
    const char* name;
    int32_t guideId;
  };
  for (const Case& c : {Case{"no object", 9}, Case{"inactive object", 1}}) {
    SCOPED_TRACE(c.name);
    MuBiaoGuidePanel* p = Pointer();
    ASSERT_NE(p, nullptr);
    p->Create(c.guideId, 0, 0);
    // Long enough for the half-second delay to pass, so the missing pointer is due to the target
    // and not to a step still waiting.
    RunFrames(60);
    EXPECT_EQ(p->nowTransform.Get(), nullptr);
    EXPECT_EQ(p->nowGuidwTip.Get(), nullptr);
    // Taps are ignored while it waits.
    ASSERT_TRUE(UiObject(button).Click());
    RunFrames(2);
    EXPECT_EQ(MuBiaoGuidePanel::Current(), p);
    // A guide waiting like this does not end by itself, so each case closes it before the next one
    // opens the panel.
    MuBiaoGuidePanel::DestroyPanel();
    ASSERT_TRUE(Gone());
  }
}

TEST_F(MuBiaoGuidePanelTest, TapsHeldByATutorialStepDoNotReachTheGuide) {
  GameObject* first = Target(101);
  // Not the target of the running step, so an ordinary tap on it would end the guide. That makes
  // it visible whether the tap was checked.
  GameObject* guided = Target(2);
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  p->Create(1, 0, 0);
  ASSERT_TRUE(PointsAt(first));
  Ui::EventListener::blockClick = true;
  // While blockClick is set, the buttons in this list still receive their taps.
  Ui::EventListener::guideBtns = {Engine::Ref<GameObject>(guided)};
  ASSERT_TRUE(UiObject(guided).Click());  // the tutorial's own tap: delivered, not checked
  RunFrames(2);
  EXPECT_EQ(MuBiaoGuidePanel::Current(), p);
  EXPECT_EQ(p->nowTransform.Get(), first->transform());
  Ui::EventListener::blockClick = false;
  Ui::EventListener::guideBtns.clear();
  // The same tap on the same button now ends the guide, which shows that the hold alone had kept
  // it from being checked.
  ASSERT_TRUE(UiObject(guided).Click());
  EXPECT_TRUE(Gone());
}

TEST_F(MuBiaoGuidePanelTest, TheTipBoxStaysWithin360UnitsOfTheScreenCentre) {
  GameObject* button = Target(1);
  MuBiaoGuidePanel* p = Pointer();
  ASSERT_NE(p, nullptr);
  p->Create(button->transform(), {0, 0, 0}, "提示");
  GuideTipComponent* tip = p->nowGuidwTip.Get();
  ASSERT_NE(tip, nullptr);
  struct Case {
    float x;
    float boxX;  // worked by hand: the box centre at most 360 from the centre
  };
  // The tip keeps the target's x and the box shifts back by the excess. At 500 the excess over 360
  // is 140, so the box sits at -140; at -450 it is 90 to the left, so the box moves by +90. At
  // exactly 360 there is no shift.
  for (const Case& c : {Case{0, 0}, Case{360, 0}, Case{500, -140}, Case{-450, 90}}) {
    SCOPED_TRACE(c.x);
    // UpdatePosition takes a world point, so the case's x, given in the parent's local units, is
    // converted first.
    tip->UpdatePosition(tip->transform()->parent()->TransformPoint({c.x, -50, 0}));
    EXPECT_NEAR(tip->transform()->localPosition().x, c.x, 1e-3);
    EXPECT_NEAR(tip->box->localPosition().x, c.boxX, 1e-3);
    // The vertical offset has a fixed size and takes its sign from the tip: downward for the tip
    // below the target, upward for the other.
    EXPECT_NEAR(tip->box->localPosition().y, tip->below ? -GuideTipComponent::kBoxOffset : GuideTipComponent::kBoxOffset, 1e-3);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
