// The battle guide script over seeded headless battles of the fixture tables: the triggers'
// thresholds, the events' effect on the guide and the battle's pause, bad rows, and the
// guarantee that a guided battle ends as the unguided one of the same seed.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "battle/view/effects/CutSceneFixture.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/ui/SceneId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/guide/BattleGuideTriggers.h"

namespace Veyrun::Testing {
namespace {

// Plays guide rows against real battles and checks when they fire and what they do to the guide
// and the battle. The fixture swaps a counting guide and its own row pool into the global seams,
// then puts the old pool back and clears the guide. A typical test starts a battle, hands rows to
// a panel bound to it, runs frames and reads `guide.advanced`, `control->ifZanTing` and the
// recorded end reports. The battle has to exist before the script opens, because the panel is
// given `control`. The trigger tests leave the panel out and call `Update` directly.
constexpr int32_t kScript = 9;

// The engine as the script sees it: a guide at a step; each advance moves one step on and
// raises 100124, as the engine does.
class ScriptedGuide : public GuideCommonManagerBase {
 public:
  StepState step{3, 0};
  int advanced = 0;
  StepState NowGuideStep() const override { return step; }
  // The step moves before the event goes out, so a listener that asks for the current step inside
  // the event already sees the new one: from {3, 0} it reads {3, 1}.
  void GoNextGuide() override {
    ++advanced;
    ++step.nowStep;
    EventCenter::instance().CallEvent(GameEventTypeDefine::GuideEventCommon);
  }
};

// Every row gets the same id, so several rows in the pool form one script, the one `OpenScript`
// creates its panel with.
StaticBattleGuideVo Row(int32_t trigger, std::vector<int32_t> params, int32_t event, std::string timeline = {}) {
  StaticBattleGuideVo row;
  row.id = kScript;
  row.triggerType = trigger;
  row.triggerParam = std::move(params);
  row.eventType = event;
  row.timeLinePath = std::move(timeline);
  return row;
}

// What decides a battle's outcome: the result, the end frame and the random generator.
struct Outcome {
  int32_t result = -1;
  int64_t endFrame = -1;
  std::vector<double> generator;
  // Compares all three fields exactly, the generator value by value with no tolerance, so a battle
  // with the same winner but a different random state still counts as different.
  bool operator==(const Outcome&) const = default;
  // Googletest finds this by argument-dependent lookup and prints both outcomes when a comparison
  // fails.
  friend void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "result " << o.result << ", end frame " << o.endFrame << ", " << o.generator.size() << " generator values";
    for (double v : o.generator) *out << " " << v;
  }
};

class BattleGuideScriptTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    GuideSeam::Set(&guide);
    rows = std::make_shared<StaticBattleGuidePool>();
    // The pool is a global shared with other tests, so the old pointer is kept before it is
    // replaced and goes back in TearDown.
    keptRows = StaticDataPool::instance->staticBattleGuidePool;
    StaticDataPool::instance->staticBattleGuidePool = rows;
    UseFormation(7);
    enemies = EnemyTemplate(7);
    EventCenter::instance().AddListener(GameEventTypeDefine::BattleSimpleResult, EndRecorder());
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::BattleSimpleResult, EndRecorder());
    StaticDataPool::instance->staticBattleGuidePool = keptRows;
    GuideSeam::Set(nullptr);
    BattleScreenTest::TearDown();
  }

  // SetUp and TearDown each build their own callback here, so the owner pointer and the name have
  // to stay the same in both for the removal to match the listener that was added.
  CallBackFunctionWithObject EndRecorder() {
    return CallBackFunctionWithObject::Named(&ends, "guide-script-ends", [this](const Payload& p) {
      // A payload of another type or an empty report is passed over. The report is copied into
      // `ends`, so it stays readable after the battle that sent it is destroyed.
      if (const auto* report = p.As<std::shared_ptr<const BattleEndReport>>(); report && *report)
        ends.push_back(**report);
    });
  }

  // A headless battle of the formation against seven wolves, from `seed`.
  BattleControl* StartHeadless(int32_t seed) {
    // Seeding comes before the control exists, so whatever the battle draws while it is being set
    // up also follows from the seed.
    SeedBattles(seed);
    control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
    // The last argument is the effects handle. Null makes the battle headless; the shown battles
    // further down pass the handle of their BattleFxCenter.
    control->Init(BattleTypeDefine::FUBEN, false, false, &enemies->battleBuffIds, 0, nullptr);
    control->InitPVE(1, *enemies, nullptr, nullptr, 0);
    EXPECT_TRUE(control->ifWorking);
    return control;
  }
  BattleCenter& Centre() { return *control->battleCenter; }
  // The first listed fighter of that starting side that is not a main player.
  BaseActive* FighterOf(int32_t camp) {
    for (const auto& f : Centre().GetAllActiveList())
      if (f && f->battleRoleVo && f->battleRoleVo->initCamp == camp && f != Centre().campActor1) return f.get();
    // ADD_FAILURE does not leave the function, so the caller gets null and has to check it before
    // use.
    ADD_FAILURE() << "no fighter of side " << camp;
    return nullptr;
  }

  // The script's panel over the running battle; its hook starts on the next frame.
  BattleGuidePanel* OpenScript(const std::vector<StaticBattleGuideVo>& script) {
    // Replaces the pool's rows instead of adding to them, so one script's rows do not leak into
    // the next.
    rows->datapool = script;
    auto* panel = Engine::GameObject::Create("BattleGuidePanel")->AddComponent<BattleGuidePanel>();
    panel->Create(kScript);
    // Set after `Create` but before any frame runs, so the panel has its battle by the time its
    // hook starts.
    panel->battleControl = control;
    return panel;
  }

  // Frames until the battle's end report, then its outcome.
  Outcome RunToEnd() {
    // `ends` keeps the reports of earlier battles in the same test, so the end is recognised by
    // the list growing, not by it being non-empty.
    const size_t before = ends.size();
    // Gives up after 12,000 frames. The outcome then keeps its -1 defaults, which a caller can
    // test for.
    EXPECT_TRUE(RunUntil([&] { return ends.size() > before; }, 60 * 200)) << "the battle never ended";
    Outcome out;
    if (ends.size() == before) return out;
    out.result = ends.back().jieJuType;
    out.endFrame = ends.back().battleFm;
    // Read from the live battle centre, so the control may be destroyed only after this function
    // has returned.
    out.generator = Centre().seed;
    return out;
  }

  ScriptedGuide guide;
  std::shared_ptr<StaticBattleGuidePool> rows;
  std::shared_ptr<StaticBattleGuidePool> keptRows;
  std::shared_ptr<StaticBattleEnemyVo> enemies;
  // Belongs to its game object, not to the fixture: once that object is destroyed the pointer must
  // not be used until another battle is started.
  BattleControl* control = nullptr;
  std::vector<BattleEndReport> ends;
};

// Each case puts a fresh battle just short of the condition, then over it. No frame runs between
// the two `Update` calls, so only the values set by hand tell them apart. The limits differ: rage
// has to exceed its parameter (100 stays quiet, 101 fires), while the main skill fires on reaching
// its maximum (49 of 50 stays quiet, 50 fires).
TEST_F(BattleGuideScriptTest, EachTriggerFiresTheFirstTimeItsConditionHoldsAndNotAtItsBound) {
  struct Case {
    const char* name;
    int32_t trigger;
    // The row's parameters, from the battle's own fighters.
    std::function<std::vector<int32_t>(BaseActive& hero, BaseActive& wolf)> params;
    // Makes the battle just miss the condition, then meet it.
    std::function<void(BattleCenter&, BaseActive& hero, BaseActive& wolf)> miss;
    std::function<void(BattleCenter&, BaseActive& hero, BaseActive& wolf)> meet;
  };
  const std::vector<Case> cases = {
      {"rage above 100", 2, [](BaseActive& h, BaseActive&) { return std::vector<int32_t>{h.battleRoleVo->templateId, 100}; },
       [](BattleCenter&, BaseActive& h, BaseActive&) { h.battleRoleVo->nuqi = 100; },
       [](BattleCenter&, BaseActive& h, BaseActive&) { h.battleRoleVo->nuqi = 101; }},
      {"death on the named side only", 3,
       [](BaseActive& h, BaseActive&) { return std::vector<int32_t>{h.battleRoleVo->templateId, 2}; },
       // The same template dead on side 1 is not the row's fighter.
       [](BattleCenter&, BaseActive& h, BaseActive&) { h.battleRoleVo->hp = 0; },
       [](BattleCenter&, BaseActive& h, BaseActive& w) {
         // The row asks for the hero's template on side 2, so the wolf borrows that template; a
         // dead wolf of its own template would not match.
         w.battleRoleVo->templateId = h.battleRoleVo->templateId;
         w.battleRoleVo->hp = 0;
       }},
      {"main skill at its maximum", 5, [](BaseActive&, BaseActive&) { return std::vector<int32_t>{}; },
       [](BattleCenter& c, BaseActive&, BaseActive&) {
         // `meet` changes only the current rage and relies on the maximum of 50 set here, so
         // `miss` has to run first.
         c.campActor1->battleRoleVo->nuqiMax = 50;
         c.campActor1->battleRoleVo->nuqi = 49;
       },
       [](BattleCenter& c, BaseActive&, BaseActive&) { c.campActor1->battleRoleVo->nuqi = 50; }},
      {"a cast of judge level 5", 6, [](BaseActive& h, BaseActive&) { return std::vector<int32_t>{h.battleRoleVo->templateId}; },
       [](BattleCenter&, BaseActive& h, BaseActive&) {
         ASSERT_FALSE(h.skillJudges.empty());
         // The fighter is already casting this judge, and only level 2 keeps the trigger quiet.
         // `meet` raises the level of the same judge to 5 and leaves the casting state as it is.
         h.skillJudges[0]->boundSkiVo->battleJudgeLv = 2;
         h.stateVo->useJudege = h.skillJudges[0].get();
         h.stateVo->state = BattleGuideSkillTrigger::kCasting;
       },
       [](BattleCenter&, BaseActive& h, BaseActive&) { h.skillJudges[0]->boundSkiVo->battleJudgeLv = 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHeadless(11);
    BaseActive* hero = FighterOf(1);
    BaseActive* wolf = FighterOf(2);
    ASSERT_TRUE(hero && wolf);
    int fired = 0;
    const StaticBattleGuideVo row = Row(c.trigger, c.params(*hero, *wolf), 4);
    std::unique_ptr<BattleGuideTrigger> trigger;
    // Takes the place of the panel's handler, so the row's event type 4 is carried along but has
    // no effect on the guide.
    const auto count = [&fired](const StaticBattleGuideVo&) { ++fired; };
    switch (c.trigger) {
      case 2: trigger = std::make_unique<BattleGuideNuQiTrigger>(row, count, control); break;
      case 3: trigger = std::make_unique<BattleGuideDeadTrigger>(row, count, control); break;
      case 5: trigger = std::make_unique<BattleGuideMainSkillTrigger>(row, count, control); break;
      // Type 6 arrives here. A case with a further trigger type needs its own label, or it would
      // be run against the skill trigger.
      default: trigger = std::make_unique<BattleGuideSkillTrigger>(row, count, control); break;
    }
    c.miss(Centre(), *hero, *wolf);
    EXPECT_FALSE(trigger->Update());
    EXPECT_EQ(fired, 0);
    c.meet(Centre(), *hero, *wolf);
    EXPECT_TRUE(trigger->Update());
    EXPECT_EQ(fired, 1);
    // The fighters were altered by hand, so the next case must not inherit this battle.
    Engine::Object::DestroyImmediate(control->gameObject());
  }
}

TEST_F(BattleGuideScriptTest, ATimeTriggerOfThirtyFiresOnFrameThirtyOne) {
  StartHeadless(11);
  std::vector<int64_t> firedAt;
  BattleGuideTimeTrigger trigger(Row(7, {30}, 4), [&](const StaticBattleGuideVo&) { firedAt.push_back(Centre().nowFrame); },
                                 control);
  // The trigger is asked before each battle frame, and its limit is strict: at frame 30 it stays
  // quiet, at frame 31 it fires. The battle is stepped by hand, which makes the recorded frame
  // exact. If nothing fires in forty passes, `firedAt` stays empty and the comparison fails.
  for (int i = 0; i < 40 && firedAt.empty(); ++i) {
    if (trigger.Update()) break;
    Centre().UpdateOnFrame();
  }
  EXPECT_EQ(firedAt, (std::vector<int64_t>{31}));
}

TEST_F(BattleGuideScriptTest, ATypeTwoEventPausesTheBattleUntilTheGuideIsPastTheRememberedStep) {
  StartHeadless(11);
  guide.step = {3, 0};
  BattleGuidePanel* panel = OpenScript({Row(7, {10}, 2)});
  ASSERT_TRUE(RunUntil([&] { return guide.advanced == 1; }));
  EXPECT_TRUE(control->ifZanTing);
  // The remembered step is the one after the script's own advance, {3, 1} and not {3, 0}. With {3,
  // 0} remembered, any later 100124 at {3, 1} would look like progress and lift the pause.
  EXPECT_EQ(panel->nowPauseGuide, 3);
  EXPECT_EQ(panel->nowPauseIndex, 1);
  const int64_t pausedAt = Centre().nowFrame;
  RunFrames(60);
  EXPECT_EQ(Centre().nowFrame, pausedAt);
  // Another screen's 100124 at the same step keeps the pause.
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideEventCommon);
  RunFrames(10);
  EXPECT_EQ(Centre().nowFrame, pausedAt);
  // The guide moves on: the battle runs again.
  guide.GoNextGuide();
  EXPECT_FALSE(control->ifZanTing);
  RunFrames(10);
  EXPECT_GT(Centre().nowFrame, pausedAt);
}

TEST_F(BattleGuideScriptTest, ATypeThreeEventClosesTheScriptAndAdvancesTheGuide) {
  StartHeadless(11);
  // Counted with the battle already running, so the later comparison concerns the script's hook
  // alone.
  const size_t hooks = FrameCenterManager::fixInstance->Count();
  // The Ref turns null once the panel is destroyed, which a raw pointer could not show. Twenty
  // frames are plenty for the time row of 5, so a count of 1 proves it did not fire.
  Engine::Ref<BattleGuidePanel> panel(OpenScript({Row(1, {}, 3), Row(7, {5}, 4)}));
  RunFrames(20);
  EXPECT_EQ(panel.Get(), nullptr);
  EXPECT_EQ(guide.advanced, 1) << "the time row dies with the script";
  EXPECT_EQ(FrameCenterManager::fixInstance->Count(), hooks);
}

TEST_F(BattleGuideScriptTest, ARowWithTooFewParametersOrAnUnknownTypeIsLoggedAndTheRestRuns) {
  StartHeadless(11);
  // Created before the script opens, so it also catches rows that are reported while the panel is
  // being set up.
  Engine::LogRecorder log;
  // The rage row and the death row each lack their second parameter, trigger type 9 and event type
  // 8 are unknown: four log lines. The faulty death row carries the pausing event, which is why
  // the pause flag is checked as well.
  OpenScript({Row(2, {1}, 4), Row(9, {}, 4), Row(7, {3}, 8), Row(3, {80300001}, 2), Row(7, {3}, 4)});
  RunFrames(30);
  EXPECT_EQ(guide.advanced, 1) << "only the good time row fires";
  EXPECT_FALSE(control->ifZanTing);
  EXPECT_EQ(log.Count("battle guide 9 has a row"), 4u);
  EXPECT_TRUE(log.Contains("too few trigger parameters"));
  EXPECT_TRUE(log.Contains("an unknown trigger type"));
  EXPECT_TRUE(log.Contains("an unknown event type"));
}

TEST_F(BattleGuideScriptTest, AWonBattleFiresTheVictoryRowsAndItsCutSceneHoldsTheResultADefeatFiresNone) {
  CutScenePlan plan;
  plan.tracks = {{"Battle_Camera", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Camera), {{0, 2.5}}}};
  // The row names only "win"; the prefab has to be registered under the full folder path for the
  // script to find it.
  AddPrefab("PlayableAssets/BattleGuide/win", [plan](Engine::Transform* parent) {
    return MakeCutScene(plan, parent, "win")->gameObject();
  });
  StartScreens(false);
  StartHeadless(11);
  BattleGuidePanel* panel = OpenScript({Row(4, {}, 1, "win"), Row(4, {}, 4)});
  // Lets the script start, so that it is listening when the end is raised by hand below.
  RunFrames(1);
  struct Case {
    const char* name;
    int32_t result;
    float delay;
    int advanced;
  };
  // The defeat comes first because both cases share one battle and one script, and the victory
  // uses up the rows and leaves its cut-scene behind. The defeat keeps the delay of 1; the victory
  // raises it to the clip's 2.5.
  for (const Case& c : {Case{"a defeat", 2, 1.0f, 0}, Case{"a victory", 1, 2.5f, 1}}) {
    SCOPED_TRACE(c.name);
    control->delayEndTime = 1;
    guide.advanced = 0;
    auto report = std::make_shared<BattleEndReport>();
    report->jieJuType = c.result;
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleEnd,
                                      Payload::Of(std::shared_ptr<const BattleEndReport>(report)));
    EXPECT_FLOAT_EQ(control->delayEndTime, c.delay);
    EXPECT_EQ(guide.advanced, c.advanced);
    EXPECT_EQ(control->gameObject()->GetComponentInChildren<BattleTimelineAnim>() != nullptr, c.advanced == 1);
  }
  (void)panel;
}

// On a shown battle the result panel's report follows the end by the victory cut-scene's length;
// a defeat keeps the usual second.
TEST_F(BattleGuideScriptTest, AShownVictoryWaitsForItsCutSceneBeforeTheResultAndADefeatDoesNot) {
  CutScenePlan plan;
  plan.tracks = {{"Battle_Camera", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Camera), {{0, 2.5}}}};
  AddPrefab("PlayableAssets/BattleGuide/win", [plan](Engine::Transform* parent) {
    return MakeCutScene(plan, parent, "win")->gameObject();
  });
  StartScreens();
  // The moment of the battle's end. `RunBattleToEnd` comes back with the later result report, so
  // the time then, less this value, is the wait being tested.
  float endedAt = -1;
  const auto onEnd = CallBackFunctionWithObject::Named(&endedAt, "guide-script-shown-end",
                                                       [&endedAt](const Payload&) { endedAt = Engine::Time::time(); });
  EventCenter::instance().AddListener(GameEventTypeDefine::BattleEnd, onEnd);
  struct Case {
    const char* name;
    std::shared_ptr<StaticBattleEnemyVo> enemies;
    int32_t result;
    float wait;
  };
  const std::vector<Case> cases = {{"a victory over one wolf", EnemyTemplate(1), 1, 2.5f},
                                   {"a defeat by seven wolf kings", EnemyTemplate(7, kWolfKing), 2, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedBattles(11);
    Engine::GameObject* root = OpenBattleScene();
    ASSERT_NE(root, nullptr);
    control = root->GetComponent<BattleControl>();
    auto* fx = root->GetComponent<BattleFxCenter>();
    std::vector<Assets::AssetHandlePtr> handles;
    // The control needs the effects handle and the effects centre needs the control, so the handle
    // is taken first and the centre is initialised in between, before InitPVE.
    control->Init(BattleTypeDefine::FUBEN, false, false, &c.enemies->battleBuffIds, 0, fx->Handle());
    fx->InitBattleFxCenter(&handles, control, Engine::GameObject::Create("Map"));
    control->InitPVE(1, *c.enemies, nullptr, nullptr, 0);
    Engine::Ref<BattleGuidePanel> panel(OpenScript({Row(4, {}, 1, "win")}));
    const BattleEndReport* report = RunBattleToEnd();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->jieJuType, c.result);
    // The wait can end only on a frame, hence the small tolerance.
    EXPECT_NEAR(Engine::Time::time() - endedAt, c.wait, 0.05f);
    Assets::ReleaseAll(handles);
    if (panel) Engine::Object::Destroy(panel->gameObject());
    scenes->Destroy(Scenes::BattleScene);
    // Gives the destroyed panel and scene a frame to go before the next case opens the battle
    // scene again.
    RunFrames(1);
  }
  EventCenter::instance().RemoveListener(GameEventTypeDefine::BattleEnd, onEnd);
}

TEST_F(BattleGuideScriptTest, AScriptDestroyedWhilePausedResumesNothingAndLeavesNoHook) {
  StartHeadless(11);
  const size_t hooks = FrameCenterManager::fixInstance->Count();
  BattleGuidePanel* panel = OpenScript({Row(7, {10}, 2)});
  ASSERT_TRUE(RunUntil([&] { return control->ifZanTing; }));
  EXPECT_GT(FrameCenterManager::fixInstance->Count(), hooks);
  Engine::Object::Destroy(panel->gameObject());
  RunFrames(2);
  EXPECT_EQ(FrameCenterManager::fixInstance->Count(), hooks);
  // With a living script this call lifts the pause, as in the type-two test. Here the battle stays
  // paused: neither the panel's destruction nor the guide's progress resumes it.
  guide.GoNextGuide();
  EXPECT_TRUE(control->ifZanTing) << "no listener is left to resume";
}

TEST_F(BattleGuideScriptTest, AGuidedBattleEndsAsTheUnguidedOneOfTheSameSeed) {
  StartHeadless(23);
  const Outcome unguided = RunToEnd();
  ASSERT_NE(unguided.result, -1);
  // The outcome has been copied by now, so the first battle can go before the second starts from
  // the same seed.
  Engine::Object::DestroyImmediate(control->gameObject());

  StartHeadless(23);
  const BaseActive* hero = FighterOf(1);
  ASSERT_TRUE(hero);
  const int32_t heroTemplate = hero->battleRoleVo->templateId;
  // Every kind of trigger, a pause the guide lifts a second later, and steps without pauses.
  OpenScript({Row(1, {}, 4), Row(2, {heroTemplate, 0}, 4), Row(3, {heroTemplate, 1}, 4), Row(5, {}, 4),
              Row(6, {heroTemplate}, 4), Row(7, {40}, 2)});
  ASSERT_TRUE(RunUntil([&] { return control->ifZanTing; }, 60 * 60));
  // A minute's worth of sixty frames in pause must leave no trace: neither the end frame nor the
  // generator may differ afterwards.
  RunFrames(60);
  guide.GoNextGuide();
  const Outcome guided = RunToEnd();
  EXPECT_EQ(guided, unguided);
  // The pausing row and the call above account for two advances, so a third shows that at least
  // one of the other rows fired too.
  EXPECT_GE(guide.advanced, 3);
}

}  // namespace
}  // namespace Veyrun::Testing
