// The guide mask (5007) over a fixture panel: lifting the step's target above the cover and
// putting it back, the click and press that move the guide on, the forced block, the bubble's
// side and clamp, the icon fly before pointing and the daily dungeon's unlock icon, the panel
// waits and the blocking load. The guide engine is a fixture that counts what the mask asks of
// it; targets are named by the target stand-in installed for the test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "core/StaticGuideOpenVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "features/pve/daily_dungeon/ISystemUnlockIcon.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/systems/GuideTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "tutorial/mask/GuideIconFlyPanel.h"
#include "tutorial/mask/GuideMaskPanel.h"
#include "tutorial/mask/MaskInstall.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/common/toolkit/SelfNGUIRenderQueueSorter.h"
#include "ui/main/guide/GuideTipComponent.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;

// Opens the real mask and icon fly prefabs over a small fixture panel and checks what a guide step
// does to the target, to other clicks and to the engine. A test builds a step record, hands it to
// the mask through Point(), PanelClose() or PanelOpen(), then clicks, presses or raises events and
// counts the advances. The mask reaches the fixture engine and the targets through seams that
// SetUp installs before the manager exists. Click blocks are static flags shared by all panels, so
// they have to be cleared between tests.
constexpr int32_t kFixturePanelId = PANEL_ID::HeroPanel;
constexpr int32_t kTargetId = 7;
// Has no entry in the target map until a test that flies an icon adds one.
constexpr int32_t kFlyTargetId = 8;
// A layer of its own, so that the lift onto the mask's layer shows.
constexpr int kTargetLayer = 9;

// The guide engine as the mask sees it.
class FixtureEngine final : public GuideCommonManagerBase {
 public:
  int advances = 0;
  int destroys = 0;
  // Counts without handing the mask a new step, so after a click a test sees the state the mask
  // leaves by itself.
  void GoNextGuide() override { ++advances; }
  void Destroy() override { ++destroys; }
};

// A screen with the target (a clickable row with an effect among its widgets) between two
// siblings, so that the target's place among them shows in the dump.
Prefab::Node FixturePanel() {
  using namespace Prefab;
  return Node("GuideFixturePanel")
      .Add(Panel(0))
      .Add(Script<BasePanel>([](BasePanel& panel) {
        // The panel tests change this id for a moment to let the fixture pose as another panel.
        panel.intPanelId = kFixturePanelId;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("lbTitle").Add(Label("伙伴").Size(200, 40)),
          Node("btnTarget")
              .At(120, -200)
              .Add(Widget().Size(160, 60))
              .Add(Listener())
              .Children({Node("fx").Add(Script<SelfNGUIRenderQueueSorter>())}),
          Node("btnOther").At(-120, 200).Add(Widget().Size(160, 60)).Add(Listener()),
      });
}

class GuideMaskPanelTest : public ScreenTest {
 protected:
  // Order matters: the screens, seams and prefabs have to be in place before StartAssets() and
  // CreateManager(), since a screen added later misses the package. The fixture panel opens last,
  // and its target is then looked up and registered for the mask.
  void SetUp() override {
    ScreenTest::SetUp();
    Tutorial::InstallMask(screens);
    GuideSeam::Set(&engine);
    GuideTargetsSeam::Set(&targets);
    AddScreen(kFixturePanelId, FixturePanel());
    UsePrefab(PathOf(PANEL_ID::GuideMaskPanel));
    UsePrefab(PathOf(PANEL_ID::GuideIconFlyPanel));
    StartAssets();
    CreateManager();
    fixture = Open(kFixturePanelId);
    ASSERT_TRUE(fixture);
    target = fixture.Find("btnTarget").get();
    other = fixture.Find("btnOther").get();
    Engine::Transform* t = target->transform();
    // The child gets the layer too, so that a test can tell whether lifting and putting back reach
    // below the target itself.
    for (Engine::Transform* each : {t, t->Find("fx")}) each->gameObject()->SetLayer(kTargetLayer);
    // These are the game's own handlers as far as the mask is concerned. They are set before a
    // step hooks the same listener, so the list shows whether they still run.
    Ui::EventListener::Get(target)->onClick = [this](GameObject*) { ownClicks.push_back("target"); };
    Ui::EventListener::Get(other)->onClick = [this](GameObject*) { ownClicks.push_back("other"); };
    targets.targets[kTargetId] = t;
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    // The flags and the allow list are static and outlive the fixture; a test that stopped halfway
    // would leave clicks blocked for the next one.
    Ui::EventListener::blockClick = false;
    Ui::EventListener::guideBtns.clear();
    _3DClickListener::blockClick = false;
    ScreenTest::TearDown();
    // The seams point at members of this fixture. They stay set while the base teardown runs and
    // are cleared before those members die.
    GuideTargetsSeam::Set(nullptr);
    GuideSeam::Set(nullptr);
    screens.End();
  }

  // Returns null if the panel did not open or lacks the component, so callers assert on it before
  // use.
  GuideMaskPanel* OpenMask() {
    UiObject object = Open(PANEL_ID::GuideMaskPanel);
    return object ? object.get()->GetComponent<GuideMaskPanel>() : nullptr;
  }

  // A step of a guide, forced or not.
  static std::shared_ptr<GuideStep> Step(bool forced, StaticGuideStepVo record) {
    auto open = std::make_shared<StaticGuideOpenVo>();
    open->id = 1;
    open->forceGuide = forced;
    auto step = std::make_shared<GuideStep>(open);
    // The step number is read here, before the record is moved into the shared pointer on the next
    // line.
    step->nowStep = record.step;
    step->staticGuideStepVo = std::make_shared<const StaticGuideStepVo>(std::move(record));
    return step;
  }
  // The plain pointing step: no icon flies first (-1), and a click on the target moves the guide
  // on. Tests change single fields of it.
  static StaticGuideStepVo Pointing(int32_t posId = kTargetId) {
    StaticGuideStepVo record;
    record.id = 1;
    record.posId = posId;
    record.guideType = 2;
    record.desc = "点这里";
    record.flyId = -1;
    record.continueGuide = true;
    return record;
  }

  // Points the mask at the step's target, as the engine asks it, and runs the frames of its
  // short wait.
  void Point(GuideMaskPanelBase* mask, std::shared_ptr<GuideStep> step) {
    mask->AddGuideBtn(std::move(step));
    RunFrames(3);
  }
  // While a step points at the target, the target is a direct child of the mask; at any other time
  // it hangs under its own panel.
  bool Lifted(GuideMaskPanel* mask) const { return target->transform()->parent() == mask->transform(); }

  InstallScope screens;
  FixtureEngine engine;
  StandIns::GuideTargets targets;
  UiObject fixture;
  GameObject* target = nullptr;
  GameObject* other = nullptr;
  std::vector<std::string> ownClicks;
};

TEST_F(GuideMaskPanelTest, AForcedStepLetsOnlyTheTargetBeClickedAndItsClickMovesTheGuideOnWithContinueGuide) {
  struct Case {
    const char* name;
    bool continueGuide;
    int advances;  // after the click on the target
  };
  for (const Case& c : {Case{"continue", true, 1}, Case{"code moves on", false, 0}}) {
    SCOPED_TRACE(c.name);
    engine.advances = 0;
    ownClicks.clear();
    GuideMaskPanel* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    StaticGuideStepVo record = Pointing();
    record.continueGuide = c.continueGuide;
    // Without this field the 3D block would not be part of the step, and the check on the 3D
    // listener below would have nothing to show.
    record.block3d = true;
    Point(mask, Step(true, record));
    ASSERT_TRUE(Lifted(mask));
    EXPECT_TRUE(Ui::EventListener::blockClick);
    EXPECT_TRUE(_3DClickListener::blockClick);
    EXPECT_TRUE(UiObject(mask->guideBtnMask.Get()).Active());

    // The other button has a handler of its own, so a refused click with an empty list means that
    // the block held it back.
    EXPECT_FALSE(UiObject(other).Click());
    EXPECT_TRUE(ownClicks.empty());
    EXPECT_EQ(engine.advances, 0);

    EXPECT_TRUE(UiObject(target).Click());
    EXPECT_EQ(ownClicks, std::vector<std::string>{"target"});
    EXPECT_EQ(engine.advances, c.advances);
    // With continueGuide the click ends the step and puts the target back. Without it the target
    // stays lifted, waiting for game code to move the guide on.
    EXPECT_EQ(Lifted(mask), !c.continueGuide);
    ui->Destroy(PANEL_ID::GuideMaskPanel);
    RunFrames(2);
    // Holds for both cases: where the click left the target lifted, closing the mask has to return
    // it.
    EXPECT_EQ(target->transform()->parent(), fixture.get()->transform());
    EXPECT_FALSE(Ui::EventListener::blockClick);
    EXPECT_FALSE(_3DClickListener::blockClick);
  }
}

TEST_F(GuideMaskPanelTest, AnUnforcedStepLeavesOtherClicksFree) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  StaticGuideStepVo record = Pointing();
  // Set on purpose: an unforced step must leave the 3D clicks free even when its record asks for
  // the block.
  record.block3d = true;
  Point(mask, Step(false, record));
  ASSERT_TRUE(Lifted(mask));
  EXPECT_FALSE(Ui::EventListener::blockClick);
  EXPECT_FALSE(_3DClickListener::blockClick);
  EXPECT_FALSE(UiObject(mask->guideBtnMask.Get()).Active());
  EXPECT_TRUE(UiObject(other).Click());
  EXPECT_EQ(ownClicks, std::vector<std::string>{"other"});
  EXPECT_EQ(engine.advances, 0);
}

TEST_F(GuideMaskPanelTest, WithPressTheGuideMovesOnWhenTheTargetIsReleased) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  std::vector<bool> ownPresses;
  // Installed before the step, so that the mask's press hook has to pass both the press and the
  // release on to it.
  Ui::EventListener::Get(target)->onPress = [&](GameObject*, bool pressed) { ownPresses.push_back(pressed); };
  StaticGuideStepVo record = Pointing();
  record.press = true;
  Point(mask, Step(true, record));
  ASSERT_TRUE(Lifted(mask));
  ASSERT_TRUE(UiObject(target).Press(true));
  // Pressing down alone must not advance, or the target would go back under its parent while still
  // held.
  EXPECT_EQ(engine.advances, 0);
  EXPECT_TRUE(Lifted(mask));
  ASSERT_TRUE(UiObject(target).Press(false));
  EXPECT_EQ(engine.advances, 1);
  EXPECT_FALSE(Lifted(mask));
  EXPECT_EQ(ownPresses, (std::vector<bool>{true, false}));
  // The press hook went with the step: the target's own handler alone is back (outside the
  // blank mask's block), and clicks were never hooked on a press step.
  Ui::EventListener::blockClick = false;
  EXPECT_TRUE(UiObject(target).Press(false));
  // The third entry is the release just sent. The advance count stays at 1, so it reached the
  // target's handler without the mask's hook.
  EXPECT_EQ(ownPresses.size(), 3u);
  EXPECT_EQ(engine.advances, 1);
  EXPECT_TRUE(UiObject(target).Click());
  EXPECT_EQ(engine.advances, 1);
}

TEST_F(GuideMaskPanelTest, TheLiftedTargetIsBackUnderItsParentLayerAndSortersAfterTheStep) {
  // A text picture of the whole panel, compared at the end to catch changes that the single checks
  // miss.
  const std::string before = fixture.Dump();
  Engine::Transform* t = target->transform();
  auto* sorter = t->Find("fx")->gameObject()->GetComponent<SelfNGUIRenderQueueSorter>();
  ASSERT_NE(sorter, nullptr);
  Ui::Panel* fixturePanel = fixture.get()->GetComponent<Ui::Panel>();
  ASSERT_EQ(sorter->panel(), fixturePanel);
  const int sibling = t->GetSiblingIndex();
  // The lift changes the parent but must not move the target on screen, hence the comparison in
  // world coordinates.
  const Engine::Vector3 world = t->position();

  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  EXPECT_EQ(target->layer(), mask->gameObject()->layer());
  EXPECT_EQ(t->Find("fx")->gameObject()->layer(), mask->gameObject()->layer());
  // The effect's sorter has to follow its target to the mask's panel. Bound to the old panel, it
  // would still be sorted among the widgets there.
  EXPECT_EQ(sorter->panel(), mask->gameObject()->GetComponent<Ui::Panel>());
  EXPECT_EQ(mask->btnObj.Get(), target);
  EXPECT_NEAR(t->position().x, world.x, 1e-3);
  EXPECT_NEAR(t->position().y, world.y, 1e-3);

  ASSERT_TRUE(UiObject(target).Click());
  EXPECT_EQ(t->parent(), fixture.get()->transform());
  // Returning to the right parent is not enough: as the last child, the target would no longer lie
  // between its two siblings.
  EXPECT_EQ(t->GetSiblingIndex(), sibling);
  EXPECT_EQ(target->layer(), kTargetLayer);
  EXPECT_EQ(t->Find("fx")->gameObject()->layer(), kTargetLayer);
  EXPECT_EQ(sorter->panel(), fixturePanel);
  // The mask must forget the target once it is back, so that a later step or the closing does not
  // return it a second time.
  EXPECT_EQ(mask->btnObj.Get(), nullptr);
  EXPECT_TRUE(Ui::EventListener::guideBtns.empty());
  // The mask is blank again: the block stays, the cover and the bubbles go.
  EXPECT_TRUE(Ui::EventListener::blockClick);
  EXPECT_FALSE(UiObject(mask->guideBtnMask.Get()).Active());
  EXPECT_FALSE(UiObject(mask->guideTipUp->gameObject()).Active());
  EXPECT_FALSE(UiObject(mask->guideTipDown->gameObject()).Active());
  EXPECT_EQ(fixture.Dump(), before);
}

TEST_F(GuideMaskPanelTest, ClosingTheMaskMidStepPutsTheTargetBackAndLiftsTheBlocks) {
  const std::string before = fixture.Dump();
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  StaticGuideStepVo record = Pointing();
  record.block3d = true;
  Point(mask, Step(true, record));
  ASSERT_TRUE(Lifted(mask));
  // Nobody has clicked, so the closing itself has to undo the lift, the hooks and both blocks.
  ui->Destroy(PANEL_ID::GuideMaskPanel);
  RunFrames(2);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::GuideMaskPanel));
  ASSERT_TRUE(UiObject(target));
  EXPECT_FALSE(Ui::EventListener::blockClick);
  EXPECT_FALSE(_3DClickListener::blockClick);
  EXPECT_TRUE(Ui::EventListener::guideBtns.empty());
  EXPECT_EQ(fixture.Dump(), before);
  // The target's own click alone.
  EXPECT_TRUE(UiObject(target).Click());
  // The mask's click hook has to be gone as well; left behind, it would advance the engine from a
  // closed mask.
  EXPECT_EQ(engine.advances, 0);
}

TEST_F(GuideMaskPanelTest, ANewStepPutsTheTargetOfTheStepBeforeBack) {
  const std::string before = fixture.Dump();
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  // The engine moved on by other means (a server message) and waits for a panel now.
  StaticGuideStepVo wait;
  wait.guideType = 3;
  wait.param = PANEL_ID::EquipPanel;
  // No click ended the pointing step, so this call has to clean up after it before the new wait
  // begins.
  mask->PanelClose(Step(true, wait));
  EXPECT_FALSE(Lifted(mask));
  EXPECT_TRUE(Ui::EventListener::guideBtns.empty());
  EXPECT_EQ(fixture.Dump(), before);
}

TEST_F(GuideMaskPanelTest, AClickOnTheTargetWithoutTheObjectMovesTheGuideOnOnlyWhileAStepIsServed) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  // The engine finds the mask on the panel's object by the seam's type.
  GuideMaskPanelBase* asEngineSeesIt = mask->gameObject()->GetComponent<GuideMaskPanelBase>();
  ASSERT_EQ(asEngineSeesIt, static_cast<GuideMaskPanelBase*>(mask));
  // No step has been handed over yet, so the call must do nothing.
  asEngineSeesIt->OnGuideClick();
  EXPECT_EQ(engine.advances, 0);
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  // Stands for a click that arrives without its object: it ends the step just as a click on the
  // target does.
  asEngineSeesIt->OnGuideClick();
  EXPECT_EQ(engine.advances, 1);
  EXPECT_FALSE(Lifted(mask));
  // The first call used the step up. A repeated click must not skip the step that follows.
  asEngineSeesIt->OnGuideClick();
  EXPECT_EQ(engine.advances, 1);
}

TEST_F(GuideMaskPanelTest, AnAutoplayStepMovesOnWithoutLiftingItsTargetAndLeavesClicksFree) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  StaticGuideStepVo record = Pointing();
  record.autoPlay = true;
  Point(mask, Step(true, record));
  // Nothing was clicked: the mask advanced by itself, though the step is forced and names a
  // target.
  EXPECT_EQ(engine.advances, 1);
  EXPECT_FALSE(Lifted(mask));
  EXPECT_FALSE(Ui::EventListener::blockClick);
  EXPECT_FALSE(UiObject(mask->colliderObj.Get()).Active());
  EXPECT_FALSE(UiObject(mask->guideBtnMask.Get()).Active());
  EXPECT_TRUE(UiObject(other).Click());
}

TEST_F(GuideMaskPanelTest, ANewStepBeforeThePointingWaitEndsPointsOnceAtItsOwnTarget) {
  const std::string before = fixture.Dump();
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  // No frame runs between this and the next call, so the first pointing is still waiting when the
  // second replaces it.
  mask->AddGuideBtn(Step(true, Pointing()));
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  // Two entries would mean that the replaced wait had run as well and hooked the target a second
  // time.
  EXPECT_EQ(Ui::EventListener::guideBtns.size(), 1u);
  ASSERT_TRUE(UiObject(target).Click());
  EXPECT_EQ(engine.advances, 1);
  EXPECT_EQ(fixture.Dump(), before);
}

TEST_F(GuideMaskPanelTest, TheBubbleGoesAboveATargetInTheLowerHalfAndBelowOneInTheUpperHalf) {
  struct Case {
    float y;  // the target's vertical world coordinate
    bool up;  // guideTipUp shown (else guideTipDown)
  };
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  // The middle belongs to the lower half: 0 still shows the upper bubble, 0.5 already the lower
  // one.
  for (const Case& c : {Case{-200, true}, Case{0, true}, Case{0.5f, false}, Case{200, false}}) {
    SCOPED_TRACE(c.y);
    target->transform()->SetPosition({50, c.y, 0});
    Point(mask, Step(true, Pointing()));
    ASSERT_TRUE(Lifted(mask));
    GuideTipComponent* shown = c.up ? mask->guideTipUp.Get() : mask->guideTipDown.Get();
    GuideTipComponent* hidden = c.up ? mask->guideTipDown.Get() : mask->guideTipUp.Get();
    EXPECT_EQ(mask->nowGuideTip.Get(), shown);
    EXPECT_TRUE(UiObject(shown->gameObject()).Active());
    EXPECT_FALSE(UiObject(hidden->gameObject()).Active());
    EXPECT_EQ(UiObject(shown->txtDesc->gameObject()).Text(), "点这里");
    // Whichever side the bubble takes, its arrow sits at the target's own height.
    EXPECT_NEAR(shown->arrow->position().y, c.y, 1e-3);
    // The click ends the step and returns the target, so that the next case moves and lifts it
    // afresh.
    ASSERT_TRUE(UiObject(target).Click());
  }
}

TEST_F(GuideMaskPanelTest, TheBubbleKeepsItsWholeBoxWithin360OfTheCentreAndFollowsTheTarget) {
  struct Case {
    float x;     // the target's horizontal world coordinate
    float boxX;  // worked by hand: a 200-wide box's centre, within 360 - 100 of the centre
  };
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  // Both bubbles get the width because the mask picks one of them when it points, and the expected
  // numbers rest on 200.
  for (GuideTipComponent* tip : {mask->guideTipUp.Get(), mask->guideTipDown.Get()}) tip->widgetBg->width = 200;
  target->transform()->SetPosition({0, -100, 0});
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  GuideTipComponent* tip = mask->nowGuideTip.Get();
  ASSERT_NE(tip, nullptr);
  // Half the box is 100 wide, so its centre may go as far as 360 - 100 = 260. A target at 300 or
  // 500 leaves the box at 260 and one at -300 at -260, while 0 and 260 pass unchanged. The arrow
  // is not clamped: for 500 it stands at 500.
  for (const Case& c : {Case{300, 260}, Case{-300, -260}, Case{260, 260}, Case{0, 0}, Case{500, 260}}) {
    SCOPED_TRACE(c.x);
    target->transform()->SetPosition({c.x, -100, 0});
    // The step was pointed once before the loop; one frame is enough for the bubble to catch up
    // with a moved target.
    RunFrames(1);
    EXPECT_NEAR(tip->arrow->position().x, c.x, 1e-3);
    EXPECT_NEAR(tip->box->position().x, c.boxX, 1e-3);
  }
}

// The golden was recorded from this code's own output, so it only detects change; the bubble's
// side and clamp and the target's place are pinned by hand in the cases above.
TEST_F(GuideMaskPanelTest, APointingForcedStepShowsTheCoverTheLiftedTargetAndOneBubble) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  // In the upper half, so the dump shows the lower bubble.
  target->transform()->SetPosition({330, 250, 0});
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  ExpectDump(UiObject(mask->gameObject()), "GuideMaskPanel-pointing.txt");
}

TEST_F(GuideMaskPanelTest, AMissingOrInactiveTargetMovesTheGuideOnOnlyWithNullContinue) {
  struct Case {
    const char* name;
    bool inactive;  // else missing
    bool nullContinue;
    int advances;
  };
  for (const Case& c : {Case{"missing, continue", false, true, 1}, Case{"missing, stays", false, false, 0},
                        Case{"inactive, continue", true, true, 1}, Case{"inactive, stays", true, false, 0}}) {
    SCOPED_TRACE(c.name);
    engine.advances = 0;
    GuideMaskPanel* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    target->SetActive(!c.inactive);
    // Id 99 has no entry in the target map, while the inactive case keeps the known id and hides
    // the object. The mask has to treat both alike.
    StaticGuideStepVo record = Pointing(c.inactive ? kTargetId : 99);
    record.nullContinue = c.nullContinue;
    Point(mask, Step(true, record));
    // Leaves time for a late or repeated advance, which would spoil the expected 0 or 1.
    RunFrames(30);
    EXPECT_EQ(engine.advances, c.advances);
    EXPECT_FALSE(Lifted(mask));
    EXPECT_EQ(mask->btnObj.Get(), nullptr);
    // A step that stays keeps every other click blocked.
    EXPECT_TRUE(Ui::EventListener::blockClick);
    EXPECT_FALSE(UiObject(other).Click());
    // The fixture panel is shared by all cases, so the target has to be visible again before the
    // next one.
    target->SetActive(true);
    ui->Destroy(PANEL_ID::GuideMaskPanel);
    RunFrames(2);
  }
}

TEST_F(GuideMaskPanelTest, ABlockingAssetLoadStopsEveryClickAllowListedOnesToo) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  Point(mask, Step(true, Pointing()));
  ASSERT_TRUE(Lifted(mask));
  // Set by hand in place of a real load. The target is on the allow list at this point, so the
  // load has to outrank that list.
  assets->loadingBlockCount = 1;
  EXPECT_FALSE(UiObject(target).Click());
  EXPECT_FALSE(UiObject(target).Press(false));
  EXPECT_TRUE(ownClicks.empty());
  EXPECT_EQ(engine.advances, 0);
  assets->loadingBlockCount = 0;
  EXPECT_TRUE(UiObject(target).Click());
  EXPECT_EQ(ownClicks, std::vector<std::string>{"target"});
  // The refused click and release did not use up the step: the first click after the load moves
  // the guide on once.
  EXPECT_EQ(engine.advances, 1);
}

TEST_F(GuideMaskPanelTest, AFlyFirstStepLiftsTheTargetOnlyAfterTheFlyPanelCloses) {
  GameObject* flyTarget = GameObject::Create("flyTarget", fixture.get()->transform());
  flyTarget->transform()->SetPosition({-250, 300, 0});
  // Registered under its own id, so the step has two targets: one for the icon to fly to and one
  // to be lifted afterwards.
  targets.targets[kFlyTargetId] = flyTarget->transform();
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  StaticGuideStepVo record = Pointing();
  record.flyId = kFlyTargetId;
  record.flyIcon = "icon_hero";
  record.flyDesc = "伙伴开启";
  Point(mask, Step(true, record));
  UiObject fly = Shown(PANEL_ID::GuideIconFlyPanel);
  ASSERT_TRUE(fly);
  auto* panel = fly.get()->GetComponent<GuideIconFlyPanel>();
  EXPECT_EQ(fly.Find("txtDesc").Text(), "伙伴开启");
  EXPECT_EQ(fly.Find("imgIcon").SpriteName(), "icon_hero");
  EXPECT_FALSE(Lifted(mask));
  // Still flying: the icon heads for the target in its parent's space.
  Engine::Transform* icon = panel->imgIcon->transform();
  // The tween works in local coordinates, so the target's world position has to be converted
  // through the icon's parent before the two can be compared.
  EXPECT_NEAR(panel->twp->to.x, icon->parent()->InverseTransformPoint({-250, 300, 0}).x, 1e-3);
  EXPECT_TRUE(panel->twp->isPlaying());
  RunFrames(30);
  // The flight is still under way after these frames, and the step may not point before it ends.
  EXPECT_FALSE(Lifted(mask));
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::GuideIconFlyPanel); }, 200));
  // The mask gets one more frame after the close to lift the target.
  RunFrames(1);
  EXPECT_TRUE(Lifted(mask));
  EXPECT_TRUE(UiObject(target).Click());
  EXPECT_EQ(engine.advances, 1);
}

TEST_F(GuideMaskPanelTest, AnIconFlyWhoseTargetIsNotFoundClosesOnTimeWithoutFlyingAndTheStepGoesOn) {
  GuideMaskPanel* mask = OpenMask();
  ASSERT_NE(mask, nullptr);
  StaticGuideStepVo record = Pointing();
  record.flyId = 55;  // no such target on screen
  Point(mask, Step(true, record));
  UiObject fly = Shown(PANEL_ID::GuideIconFlyPanel);
  ASSERT_TRUE(fly);
  auto* panel = fly.get()->GetComponent<GuideIconFlyPanel>();
  // Kept to show that the icon stays where the prefab put it when there is nowhere to fly.
  const Engine::Vector3 start = panel->imgIcon->transform()->localPosition();
  EXPECT_FALSE(panel->twp->isPlaying());
  EXPECT_FALSE(panel->tws->isPlaying());
  RunFrames(30);
  EXPECT_NEAR(panel->imgIcon->transform()->localPosition().x, start.x, 1e-3);
  EXPECT_NEAR(panel->imgIcon->transform()->localPosition().y, start.y, 1e-3);
  EXPECT_FALSE(Lifted(mask));
  // The panel has to close without a flight too, since the waiting step goes on only after that.
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::GuideIconFlyPanel); }, 200));
  RunFrames(1);
  EXPECT_TRUE(Lifted(mask));
}

TEST_F(GuideMaskPanelTest, AnIconFlyWithoutATargetIdClosesAtOnceAndRunsNothing) {
  int ran = 0;
  StaticSystemOpenVo row;
  row.id = 12;
  row.icon = "icon_tower";
  row.desc = "爬塔开启";
  // An id of -1 means no flight at all and closes the panel at once. An unknown id such as 55 in
  // the test before still keeps it open for its normal time.
  row.flyId = -1;
  // The callback refers to locals of this test, which works because it runs during the frames
  // below, while they are still alive.
  ui->CreateAsync(PANEL_ID::GuideIconFlyPanel, [&](GameObject* go) {
    go->GetComponent<GuideIconFlyPanel>()->Create(row, [&] { ++ran; });
  });
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::GuideIconFlyPanel));
  // As many frames as a timed close is allowed in the tests around this one, so an action that was
  // merely delayed would show up.
  RunFrames(200);
  EXPECT_EQ(ran, 0);
}

TEST_F(GuideMaskPanelTest, TheDailyDungeonsUnlockIconFliesItsSystemRowToTheButtonAndRunsNothingAfter) {
  GameObject* button = GameObject::Create("towerButton", fixture.get()->transform());
  button->transform()->SetPosition({200, -300, 0});
  targets.targets[kFlyTargetId] = button->transform();
  StaticSystemOpenVo row;
  row.id = 12;
  row.icon = "icon_tower";
  row.desc = "爬塔开启";
  row.flyId = kFlyTargetId;
  // As the daily dungeon's result opens it: the icon screen by id, set up through the seam.
  ui->CreateAsync(PANEL_ID::GuideIconFlyPanel, [&](GameObject* go) {
    ASSERT_NE(go, nullptr);
    // The seam takes the object and the row but no action, so nothing may follow the flight; the
    // empty action and the unchanged advance count below confirm it.
    SystemUnlockIconSeam::Get().Create(*go, row);
  });
  UiObject fly = Shown(PANEL_ID::GuideIconFlyPanel);
  ASSERT_TRUE(fly);
  auto* panel = fly.get()->GetComponent<GuideIconFlyPanel>();
  // The row's id is kept on the panel, here 12.
  EXPECT_EQ(panel->systemOpenId, std::optional<int32_t>(12));
  EXPECT_FALSE(panel->action) << "no action";
  EXPECT_EQ(fly.Find("txtDesc").Text(), "爬塔开启");
  EXPECT_EQ(fly.Find("imgIcon").SpriteName(), "icon_tower");
  Engine::Transform* icon = panel->imgIcon->transform();
  EXPECT_NEAR(panel->twp->to.x, icon->parent()->InverseTransformPoint({200, -300, 0}).x, 1e-3);
  EXPECT_TRUE(panel->twp->isPlaying());
  EXPECT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::GuideIconFlyPanel); }, 200)) << "closes on time";
  EXPECT_EQ(engine.advances, 0);
}

TEST_F(GuideMaskPanelTest, APanelStepMovesOnWhenItsPanelClosesOrOpens) {
  struct Case {
    const char* name;
    int32_t guideType;
    int32_t eventId;
    int32_t eventPanelId;
    int advances;
  };
  for (const Case& c : {Case{"its panel closes", 3, GameEventTypeDefine::PnClose, kFixturePanelId, 1},
                        Case{"another closes", 3, GameEventTypeDefine::PnClose, PANEL_ID::EquipPanel, 0},
                        Case{"its panel opens", 4, GameEventTypeDefine::PnOpen, kFixturePanelId, 1},
                        Case{"another opens", 4, GameEventTypeDefine::PnOpen, PANEL_ID::EquipPanel, 0},
                        Case{"a close while waiting for an open", 4, GameEventTypeDefine::PnClose, kFixturePanelId,
                             0}}) {
    SCOPED_TRACE(c.name);
    engine.advances = 0;
    GuideMaskPanel* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    StaticGuideStepVo record;
    record.guideType = c.guideType;
    record.param = kFixturePanelId;
    // Type 3 waits for a close and type 4 for an open, each through its own entry point on the
    // mask. The last case crosses them: the right panel with the wrong event must not advance.
    if (c.guideType == 3)
      mask->PanelClose(Step(true, record));
    else
      mask->PanelOpen(Step(true, record));
    if (c.guideType == 3) {
      // Waiting for a close lifts every block.
      EXPECT_FALSE(Ui::EventListener::blockClick);
      EXPECT_FALSE(UiObject(mask->colliderObj.Get()).Active());
    }
    BasePanel* raised = fixture.get()->GetComponent<BasePanel>();
    const int32_t id = raised->intPanelId;
    // No panel really opens or closes. The fixture takes the case's id while the event is
    // delivered and gets its own back straight after, so that later cases start from the same
    // panel.
    raised->intPanelId = c.eventPanelId;
    EventCenter::instance().CallEvent(c.eventId, Payload::Of(Engine::Ref<BasePanel>(raised)));
    raised->intPanelId = id;
    EXPECT_EQ(engine.advances, c.advances);
    ui->Destroy(PANEL_ID::GuideMaskPanel);
    RunFrames(2);
  }
}

#if VEYRUN_DEV_TOOLS
TEST_F(GuideMaskPanelTest, TheF1KeyEndsTheTutorialOnlyOnTheTestPlatform) {
  AddPublicPanels();  // too late for the package; the tip goes to the manager's own tips
  struct Case {
    int32_t platId;
    int destroys;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.platId);
    engine.destroys = 0;
    // Plat id 0 counts as the test platform, where the key destroys the guide once; with 1 the
    // same key press does nothing.
    main->platId = c.platId;
    GuideMaskPanel* mask = OpenMask();
    ASSERT_NE(mask, nullptr);
    Engine::Input::PressKey(Engine::KeyCode::F1);
    RunFrames(1);
    // The key is let go and given a frame, so that the next case begins with a fresh press and not
    // with a key still held.
    Engine::Input::ReleaseKey(Engine::KeyCode::F1);
    RunFrames(1);
    EXPECT_EQ(engine.destroys, c.destroys);
    ui->Destroy(PANEL_ID::GuideMaskPanel);
    RunFrames(2);
  }
}
#endif

}  // namespace
}  // namespace Veyrun::Testing
