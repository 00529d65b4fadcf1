// The coaching screen with the tutorial layer installed as the player installs it: chosen
// coaches, taps on and off the pointed control, awaited events, the tip for the target's half
// of the screen, and a tutorial guide cutting in. The coaches here are the real ones where the
// choice is tested and scripted ones where the screen's own handling is.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/IBattleCoachSetUp.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "tutorial/TutorialInstall.h"
#include "tutorial/coaching/BattleFailGuide.h"
#include "tutorial/coaching/GuideBattleFailPanel.h"
#include "tutorial/coaching/HeroCoaches.h"
#include "tutorial/coaching/MainCoaches.h"
#include "tutorial/engine/GuideEngineFixture.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/main/guide/GuideTipComponent.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

using P = Panels::PANEL_ID;

// A coach whose steps the test writes; counts its starts and questions.
class ScriptedCoach : public BattleFailGuide {
 public:
  bool CheckGuide() override { return applies; }
  void StartGuide() override { ++starts; }
  // Counts the question even when there is no step to give. Each entry is a function run at the
  // moment of asking, so a button is looked up then and not when the script is written. With two
  // entries, the answers are the first, the second, then the second again, because the last one is
  // never removed.
  CoachStep GetNextStep() override {
    ++asked;
    if (steps.empty()) return std::nullopt;
    CoachStep step = steps.front()();
    if (steps.size() > 1) steps.pop_front();
    return step;
  }
  bool applies = true;
  int starts = 0;
  int asked = 0;
  // The last one repeats.
  std::deque<std::function<CoachStep()>> steps;
};

Prefab::Node TargetsScreen() {
  using namespace Prefab;
  // The three controls stand below, at and above the centre, which gives the tip test a negative,
  // a zero and a positive height to choose by.
  return Node("TargetsScreen")
      .Add(Panel(0))
      .Add(Script<BasePanel>([](BasePanel& panel) {
        // The same id under which SetUp registers this screen and later opens it.
        panel.intPanelId = P::ZhaoMuPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("btnLow").At(0, -300).Add(Widget().Size(160, 60)).Add(Listener()),
          Node("btnMiddle").At(0, 0).Add(Widget().Size(160, 60)).Add(Listener()),
          Node("btnHigh").At(0, 300).Add(Widget().Size(160, 60)).Add(Listener()),
      });
}

// Runs the coaching over a small screen of three buttons, with the real model and tutorial layers
// in place. Each test opens the panel through Coaching, then polls frames until the state it wants
// appears, since the panel opens and advances over several frames.
class GuideBattleFailPanelTest : public ScreenTest {
 protected:
  // The order matters: the models pointer is read only after the pool's Init, the panels and
  // prefabs are registered before the manager is created, and the target screen opens last because
  // the buttons are looked up in it.
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    UiToolkit::Install(toolkit);
    tutorial = Tutorial::Install();
    AddScreen(P::ZhaoMuPanel, TargetsScreen());
    UsePrefab(PathOf(P::GuideBattleFailPanel));
    UsePrefab(PathOf(P::GuideMaskPanel));
    UsePrefab(PathOf(P::GuideIconFlyPanel));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    screen = Open(P::ZhaoMuPanel);
    // Controls with handlers of their own, as the coaches' targets have.
    for (const char* name : {"btnLow", "btnMiddle", "btnHigh"})
      Ui::EventListener::Get(Button(name))->onClick = [this](Engine::GameObject* go) {
        // These handlers record the taps that reach the control itself, so a test can tell whether
        // the coaching's own listening replaced or swallowed them.
        ownClicks.push_back(go->name());
      };
  }
  // The red dot flag lives in a singleton and would carry over into the next test, so it is reset
  // first. The tutorial and toolkit end before the screens are torn down, with one frame in
  // between, and the models go last.
  void TearDown() override {
    RedPointManager::Instance().blRoleSkill = false;
    tutorial.End();
    toolkit.End();
    RunFrames(1);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // Opens the coaching as its callers do, configured in the creation callback; null when it
  // did not come.
  GuideBattleFailPanel* Coaching(const std::function<void(Engine::GameObject*)>& configure) {
    // Kept apart from the opened object, so that a creation that delivers null also ends the wait
    // instead of running into the timeout.
    bool done = false;
    Engine::Ref<Engine::GameObject> opened;
    ui->CreateAsync(P::GuideBattleFailPanel, [&](Engine::GameObject* go) {
      opened = go;
      if (go) configure(go);
      done = true;
    });
    if (!RunUntil([&] { return done; })) return nullptr;
    return opened ? opened->GetComponent<GuideBattleFailPanel>() : nullptr;
  }
  // Frames until the coach has started.
  bool Started(GuideBattleFailPanel* panel) {
    // Also true when the panel has closed without starting anything, so that such a test fails
    // quickly. Callers must still check that the panel is open or that nowGuide has the expected
    // type.
    return RunUntil([&] { return !CoachingOpen() || panel->nowGuide != nullptr; });
  }
  bool CoachingOpen() const { return ui->HadOpenPanel(P::GuideBattleFailPanel); }
  Engine::GameObject* Button(const std::string& name) { return screen.Find(name).get(); }
  // Builds a step that points at a button of the target screen. The scripted coaches call it
  // inside their step functions, so the lookup happens when the panel asks.
  CoachStep At(const std::string& name, std::string desc) {
    return BattleFailGuideInfo(Button(name)->transform(), std::move(desc));
  }
  static bool TipShown(const Engine::Ref<GuideTipComponent>& tip) { return tip && tip->gameObject()->activeSelf(); }
  // Formation heroes with the notices `set` gives, one hero each.
  void FormationHero(int32_t index, const std::function<void(HeroVo&)>& set) {
    // A hero counts as a formation hero through two entries sharing one index: the hero in the
    // hero list and a pose in the formation. Call this before opening the coaching whose choice it
    // should affect.
    auto hero = std::make_shared<HeroVo>();
    hero->index = index;
    set(*hero);
    models->heroModel->heros.push_back(hero);
    BuZhenModel& formations = *models->buZhenModel;
    // The first call creates the formation under the default main index; later calls add their
    // poses to that same one.
    if (formations.buzhenVos.empty()) {
      formations.buzhenVos.push_back(std::make_shared<BuZhenVo>());
      formations.buzhenVos.front()->index = formations.defaultMainIndex;
    }
    formations.buzhenVos.front()->poses.emplace_back(index, 0, 0);
  }

  // Borrowed from the data pool, which owns it.
  ModelSet* models = nullptr;
  InstallScope modelLayer;
  InstallScope toolkit;
  InstallScope tutorial;
  UiObject screen;
  // Names of the tapped buttons in the order their own handlers ran.
  std::vector<std::string> ownClicks;
};

TEST_F(GuideBattleFailPanelTest, ADefeatCoachesAtMostTheFirstTwoApplyingCoachesElseTheMainLevelCoachAlone) {
  // No hero has a notice yet, so only the fallback is left to choose.
  GuideBattleFailPanel* alone =
      Coaching([](Engine::GameObject* go) { BattleCoachSetUpSeam::Get().SetBattleType(go, 3); });
  ASSERT_NE(alone, nullptr);
  ASSERT_TRUE(Started(alone));
  ASSERT_TRUE(CoachingOpen());
  auto* mainLevel = dynamic_cast<BFGMainLevel*>(alone->nowGuide);
  ASSERT_NE(mainLevel, nullptr) << "nothing else applies: the main-level coach";
  EXPECT_EQ(mainLevel->battleType, 3) << "told the lost battle's type";
  // The running coach is held in nowGuide and has already left the list, so an empty list means
  // that nobody waits behind it.
  EXPECT_TRUE(alone->nowGuideList.empty());
  ui->Destroy(P::GuideBattleFailPanel);
  // The panel must be gone before the next one is opened, or the checks below could see the old
  // one.
  ASSERT_TRUE(RunUntil([&] { return !CoachingOpen(); }));

  // Three heroes with one notice each make more coaches apply than may run. The first two become
  // the running and the waiting coach, and the third is dropped, which is why the list below holds
  // one entry and not two.
  FormationHero(1, [](HeroVo& h) { h.weiJieTip = true; });
  FormationHero(2, [](HeroVo& h) { h.equipTip = true; });
  FormationHero(3, [](HeroVo& h) {
    h.shenqiTip = true;
    h.shenqi = 1;
  });
  GuideBattleFailPanel* three =
      Coaching([](Engine::GameObject* go) { BattleCoachSetUpSeam::Get().SetBattleType(go, 1); });
  ASSERT_NE(three, nullptr);
  ASSERT_TRUE(Started(three));
  auto* rank = dynamic_cast<BFGHeroLevel*>(three->nowGuide);
  ASSERT_NE(rank, nullptr);
  // Only hero 1 carries weiJieTip, so starting this coach collects exactly one hero.
  EXPECT_EQ(rank->waitHero.size(), 1u) << "the first coach is started";
  ASSERT_EQ(three->nowGuideList.size(), 1u);
  auto* equip = dynamic_cast<BFGHeroEquip*>(three->nowGuideList.front());
  ASSERT_NE(equip, nullptr) << "the second applying coach waits; the main-level coach does not run";
  // The list of heroes is filled by the start, so an empty one shows that StartGuide has not run,
  // although hero 2 would qualify.
  EXPECT_TRUE(equip->waitHero.empty()) << "a waiting coach is not started";
}

TEST_F(GuideBattleFailPanelTest, ATutorialStepOpensItsCoachFollowedByTheWayBackToTheExplorationTab) {
  StaticDataPool tables;
  auto open = std::make_shared<StaticGuideOpenPool>();
  open->datapool = {GuideRow(1, 1)};
  tables.staticGuideOpenPool = open;
  auto steps = std::make_shared<StaticGuideStepPool>();
  StaticGuideStepVo coach = StepRow(1, 0, GuideDefine::OpenFailGuide);
  // The step's parameter selects the coach; 8 must lead to the main-level one, as the cast below
  // checks.
  coach.param = 8;
  steps->datapool = {coach};
  tables.staticGuideStepPool = steps;
  // The rows have to be in place before Init, and Init has to come before StartGuide.
  GuideSeam::Get().Init();
  GuideSeam::Get().StartGuide();
  ASSERT_TRUE(RunUntil([&] { return CoachingOpen(); }));
  // The tutorial opens the panel itself here, so there is no creation callback to take it from and
  // the static instance is used.
  GuideBattleFailPanel* panel = GuideBattleFailPanel::instance.Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Started(panel));
  EXPECT_NE(dynamic_cast<BFGMainLevel*>(panel->nowGuide), nullptr) << "the step's coach first";
  ASSERT_EQ(panel->nowGuideList.size(), 1u);
  auto* back = dynamic_cast<BFGMainMenu*>(panel->nowGuideList.front());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->index, 2);
  // Checked while the coach is still running: the tutorial does not wait for the coaching to
  // finish.
  EXPECT_EQ(GuideSeam::Get().NowGuideStep().guideOpenId, -1) << "the step moves on at once";
}

TEST_F(GuideBattleFailPanelTest, ACallersCoachThatDoesNotApplyOrIsNotInTheListLeavesNothingAndThePanelCloses) {
  struct Case {
    const char* name;
    int32_t index;
    bool logged;
  };
  // Index 5 exists but its condition fails, which is an ordinary outcome and stays silent. An
  // index outside the list is logged. All three end alike, with nothing queued and the panel
  // closing.
  const Case cases[] = {
      {"main skill without its red dot", 5, false},
      {"past the list", 9, true},
      {"below the list", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the message from index 9 would still be in the log and would satisfy the check
    // for -1.
    log->Clear();
    GuideBattleFailPanel* panel =
        Coaching([&](Engine::GameObject* go) { BattleCoachSetUpSeam::Get().Init(go, c.index); });
    ASSERT_NE(panel, nullptr);
    // Set even though no coach was added, so a refused coach still counts as a finished setup.
    EXPECT_TRUE(panel->inited);
    EXPECT_TRUE(panel->nowGuideList.empty());
    EXPECT_TRUE(RunUntil([&] { return !CoachingOpen(); })) << "closes on start";
    EXPECT_EQ(log->Contains("no coach at index"), c.logged);
  }

  // The same index 5 as in the first case; only the red dot has changed, and now the coach
  // applies.
  RedPointManager::Instance().blRoleSkill = true;
  GuideBattleFailPanel* skill = Coaching([](Engine::GameObject* go) { BattleCoachSetUpSeam::Get().Init(go, 5); });
  ASSERT_NE(skill, nullptr);
  ASSERT_TRUE(Started(skill));
  EXPECT_NE(dynamic_cast<BFGMainSkill*>(skill->nowGuide), nullptr);
}

TEST_F(GuideBattleFailPanelTest, ATapOnThePointedControlMovesOnAndAnyOtherTapEndsTheCoaching) {
  auto coach = std::make_shared<ScriptedCoach>();
  coach->steps = {[&] { return At("btnLow", "点这里"); }, [&] { return At("btnHigh", ""); }};
  GuideBattleFailPanel* panel =
      Coaching([&](Engine::GameObject* go) { go->GetComponent<GuideBattleFailPanel>()->Init(coach); });
  ASSERT_NE(panel, nullptr);
  // Compared with the button's transform and not just with null, because the same field later has
  // to change to the second target.
  ASSERT_TRUE(RunUntil([&] { return panel->nowTransform.Get() == Button("btnLow")->transform(); }));
  EXPECT_EQ(coach->starts, 1);
  EXPECT_TRUE(TipShown(panel->guideTipUp));

  EXPECT_TRUE(screen.Find("btnLow").Click());
  ASSERT_TRUE(RunUntil([&] { return panel->nowTransform.Get() == Button("btnHigh")->transform(); }));
  EXPECT_FALSE(TipShown(panel->guideTipUp));
  EXPECT_FALSE(TipShown(panel->guideTipDown)) << "an empty text shows no tip";

  EXPECT_TRUE(screen.Find("btnHigh").Click()) << "the untipped control is still the target";
  // The last step repeats, so the target stays btnHigh and cannot show progress; the number of
  // questions does.
  const int asked = coach->asked;
  ASSERT_TRUE(RunUntil([&] { return coach->asked > asked; }));
  EXPECT_TRUE(CoachingOpen());

  EXPECT_TRUE(screen.Find("btnMiddle").Click());
  EXPECT_TRUE(RunUntil([&] { return !CoachingOpen(); })) << "a stray tap closes the coaching";
  // All three taps arrived at the buttons' own handlers, including the one that ended the
  // coaching.
  EXPECT_EQ(ownClicks, (std::vector<std::string>{"btnLow", "btnHigh", "btnMiddle"})) << "the coaching blocks no tap";
}

TEST_F(GuideBattleFailPanelTest, ALongPressStepIgnoresItsTapAndOtherAnswersAndMovesOnItsEvent) {
  auto coach = std::make_shared<ScriptedCoach>();
  coach->steps = {[&] {
    CoachStep step = At("btnLow", "长按强化");
    // Makes the step wait for the common event instead of the tap on its target.
    step->checkEventCommon = true;
    step->hideBg = false;
    return step;
  }};
  GuideBattleFailPanel* panel =
      Coaching([&](Engine::GameObject* go) { go->GetComponent<GuideBattleFailPanel>()->Init(coach); });
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return panel->nowTransform.Get() != nullptr; }));
  // Taken once the step is showing, so any later increase means that the coaching moved on.
  const int asked = coach->asked;
  EXPECT_TRUE(screen.Find("btnLow").Click());
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO);
  // Gives a wrongly scheduled move enough frames to appear; checking straight after the tap would
  // miss one that comes later.
  RunFrames(30);
  EXPECT_EQ(coach->asked, asked) << "the tap and an answer it does not wait for change nothing";
  EXPECT_TRUE(CoachingOpen());

  EventCenter::instance().CallEvent(GameEventTypeDefine::FailGuideEventCommon);
  EXPECT_TRUE(RunUntil([&] { return coach->asked == asked + 1; }));
}

TEST_F(GuideBattleFailPanelTest, TheTipIsChosenByTheTargetsWorldHeight) {
  struct Case {
    const char* button;
    bool down;
  };
  // The heights are 300, 0 and -300. Only a target above zero gets the lower tip, so the middle
  // button, at exactly zero, is treated like the low one.
  const Case cases[] = {{"btnHigh", true}, {"btnMiddle", false}, {"btnLow", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Guards the boundary case: the choice uses world height, and if the screen were placed off
    // centre the middle button would no longer test zero.
    if (std::string(c.button) == "btnMiddle") {
      ASSERT_EQ(Button(c.button)->transform()->position().y, 0.0f);
    }
    auto coach = std::make_shared<ScriptedCoach>();
    coach->steps = {[&] { return At(c.button, "点这里"); }};
    GuideBattleFailPanel* panel =
        Coaching([&](Engine::GameObject* go) { go->GetComponent<GuideBattleFailPanel>()->Init(coach); });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return panel->nowGuidwTip.Get() != nullptr; }));
    EXPECT_EQ(TipShown(panel->guideTipDown), c.down);
    EXPECT_EQ(TipShown(panel->guideTipUp), !c.down);
    // Closed between the cases so that each one starts with a new panel and no tip left over.
    ui->Destroy(P::GuideBattleFailPanel);
    ASSERT_TRUE(RunUntil([&] { return !CoachingOpen(); }));
  }
}

TEST_F(GuideBattleFailPanelTest, ATutorialMaskEndsTheCoachInProgressAndTheNextOneTakesOverUnstarted) {
  auto first = std::make_shared<ScriptedCoach>();
  first->steps = {[&] { return At("btnLow", "点这里"); }};
  auto second = std::make_shared<ScriptedCoach>();
  second->steps = {[&] { return At("btnHigh", "点这里"); }};
  GuideBattleFailPanel* panel = Coaching([&](Engine::GameObject* go) {
    auto* coaching = go->GetComponent<GuideBattleFailPanel>();
    // Two Init calls queue two coaches in that order; the second does not replace the first.
    coaching->Init(first);
    coaching->Init(second);
  });
  ASSERT_NE(panel, nullptr);
  // The first coach must already be pointing when the mask opens, otherwise it would not be a
  // coach in progress that gets ended.
  ASSERT_TRUE(RunUntil([&] { return panel->nowTransform.Get() != nullptr; }));
  ASSERT_NE(OpenAsync(P::GuideMaskPanel), nullptr);

  // The mask blocks taps; the next evaluation comes as after one.
  panel->CheckGuide();
  // Accepts closing as well, because the second coach may be ended by the mask before it is ever
  // asked for a step.
  ASSERT_TRUE(RunUntil([&] { return second->asked > 0 || !CoachingOpen(); }));
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(second->starts, 0) << "the next coach takes over without its start";
  // With the mask still open, one evaluation drops the first coach and brings in the second, the
  // next drops the second, and the empty list closes the panel.
  EXPECT_TRUE(RunUntil([&] { return !CoachingOpen(); })) << "the mask ends the second too, and no coach is left";
}

TEST_F(GuideBattleFailPanelTest, TheSpecialActionClosesTheCoachingEvenWithoutTheExplorationScene) {
  auto coach = std::make_shared<ScriptedCoach>();
  // This step carries an action and no control to point at, so there is nothing to tap and the
  // panel has to finish by itself.
  coach->steps = {[] { return CoachStep(BattleFailGuideInfo(BFGMainLevel::kGoWeakestEnemy, "")); }};
  ASSERT_NE(Coaching([&](Engine::GameObject* go) { go->GetComponent<GuideBattleFailPanel>()->Init(coach); }), nullptr);
  EXPECT_TRUE(RunUntil([&] { return !CoachingOpen(); }));
  EXPECT_TRUE(log->Contains("no exploration scene"));

  // With the scene the player is set on the way before the coaching closes.
  _3DSceneManager* scenes = CreateSceneManager();
  Engine::GameObject* world = Engine::GameObject::Create("TanSuo3DScene");
  world->SetActive(false);
  auto* scene = world->AddComponent<TanSuo3DScene>();
  scene->intSceneId = Scenes::TanSuo3DScene;
  // Entered into the layer's list by hand, with its id set, so the scene can be found without
  // being loaded.
  scenes->layer1.list.emplace_back(scene);
  int tracking = 0;
  // Kept in a variable because the same callback is needed again to remove the listener.
  const auto heard = CallBackFunctionWithObject::Named(nullptr, "test.tracking", [&](const Payload&) { ++tracking; });
  EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoAutoTracking, heard);
  auto again = std::make_shared<ScriptedCoach>();
  // A script with a single entry is never used up, so the first coach's steps can be copied after
  // it has run.
  again->steps = coach->steps;
  ASSERT_NE(Coaching([&](Engine::GameObject* go) { go->GetComponent<GuideBattleFailPanel>()->Init(again); }), nullptr);
  EXPECT_TRUE(RunUntil([&] { return !CoachingOpen(); }));
  EXPECT_EQ(tracking, 1);
  // The callback refers to the local counter, so it must be gone from the event centre before the
  // test returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoAutoTracking, heard);
  Engine::Object::DestroyImmediate(world);
}

TEST_F(GuideBattleFailPanelTest, TheTutorialsAnswersGoBackWhenItsScopeEnds) {
  // SetUp has already installed the tutorial, so both answers must be in place before the scope
  // ends.
  EXPECT_TRUE(BattleCoachSetUpSeam::Installed());
  EXPECT_TRUE(static_cast<bool>(UiToolkit::checks().guideBattleFail));
  // TearDown ends the same scope again, so End has to tolerate a second call.
  tutorial.End();
  EXPECT_FALSE(BattleCoachSetUpSeam::Installed()) << "the recording stand-in answers again";
  EXPECT_FALSE(static_cast<bool>(UiToolkit::checks().guideBattleFail));
}

}  // namespace
}  // namespace Veyrun::Testing
