/*
 * Checks which buttons of the battle's control bar show, and what a press does, across battle
 * types, stored settings, tutorial steps and continuous runs. A test sets up its state, starts a
 * battle with Battle and lets Create draw the bar from it, so what Create reads has to be in place
 * before that call. Auto and speed live in three places that must agree: model() for the running
 * battle, play() for the PvE and PvP choices, and the stored text "auto|PvE speed|PvP speed". A
 * press changes the first two, writes the third and redraws the bar.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/LocalStorage.h"
#include "battle/core/BattleCenter.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "models/competitive/XueZhanModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/controls/ControlBarFixture.h"

namespace Veyrun::Testing {
namespace {

using Type = BattleTypeDefine;
using Events = GameEventTypeDefine;

TEST_F(ControlBarTest, BeforeTheSettingsTaskEveryRefreshForcesHandAndDoubleSpeedWithoutStoring) {
  FinishSettingsTask(false);
  Battle(Type::FUBEN);
  // Auto is on and the speed is 1, the opposite of what the refresh forces, so each value checked
  // below must really have been changed by it.
  play().ifPVEZiDong = true;
  model().ziDongZhanDou = true;
  model().jiaSuBeiShu = 1;
  norComponent->Create(control);
  EXPECT_FALSE(model().ziDongZhanDou);
  EXPECT_FALSE(play().ifPVEZiDong);
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 2);
  EXPECT_FLOAT_EQ(play().battleSpeedPVE, 2);
  EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), "×2");
  EXPECT_FALSE(Shown("tpZiDong/btnZiDong"));
  EXPECT_FALSE(Shown("tpZiDong/btnTingZhiZiDong"));
  EXPECT_TRUE(Shown("tpJiaSu/btnZhanDouJiaSu"));
  EXPECT_FALSE(Shown("btnZanTing"));
  // Forcing is not a choice of the player, so the stored settings stay empty.
  EXPECT_EQ(Stored(), "");

  // The press stores ×1; the refresh after it puts the battle back at ×2 and stores nothing.
  ASSERT_TRUE(Bar("tpJiaSu/btnZhanDouJiaSu").Click());
  // Read as auto off, PvE ×1, PvP ×1. The press turned the forced ×2 into ×1 and stored that
  // before the refresh ran.
  EXPECT_EQ(Stored(), "0|1|1");
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 2);
  EXPECT_FLOAT_EQ(play().battleSpeedPVE, 2);
  EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), "×2");
}

TEST_F(ControlBarTest, TheArenaHidesAutoAndPauseAndShowsThePvpSpeed) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    play().battleSpeedPVP = speed;
    // 3 - speed makes the PvE speed the other of the two: 2 beside 1, and 1 beside 2. A label that
    // read the PvE value would fail in both rounds.
    play().battleSpeedPVE = 3 - speed;
    Battle(Type::JJC, true);
    norComponent->Create(control);
    EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), speed == 1 ? "×1" : "×2");
    EXPECT_FALSE(Shown("tpZiDong/btnZiDong"));
    EXPECT_FALSE(Shown("tpZiDong/btnTingZhiZiDong"));
    EXPECT_FALSE(Shown("btnZanTing"));
    EXPECT_FALSE(Shown("btnTingZhiLianXu"));
    EXPECT_FALSE(Shown("btnJumpDongHua"));
    EXPECT_FALSE(Shown("btnJumpBattle"));
  }
}

// For the five ordinary types, pause needs the task done, no replay and no tutorial step; the
// FUBEN rows break one condition at a time. JINJIESHILIAN keeps its button under each of the same
// conditions.
TEST_F(ControlBarTest, PauseShowsForItsTypesOnceTheTaskIsDoneAndAlwaysForTheAdvanceTrial) {
  struct Case {
    int32_t type;
    bool taskDone;
    bool video;
    bool inTutorialStep;
    bool pause;
  };
  const std::vector<Case> cases = {
      {Type::FUBEN, true, false, false, true},
      {Type::EVERYDAY_FUBEN, true, false, false, true},
      {Type::WUJIN, true, false, false, true},
      {Type::TESHUFUBEN, true, false, false, true},
      {Type::SHENGE_SHILIAN, true, false, false, true},
      {Type::BOSS, true, false, false, false},
      {Type::SHENYUAN, true, false, false, false},
      {Type::SHENHUASHILIAN, true, false, false, false},
      {Type::FUBEN, false, false, false, false},
      {Type::FUBEN, true, true, false, false},
      {Type::FUBEN, true, false, true, false},
      {Type::JINJIESHILIAN, true, false, false, true},
      {Type::JINJIESHILIAN, false, false, false, true},
      {Type::JINJIESHILIAN, true, true, false, true},
      {Type::JINJIESHILIAN, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + (c.taskDone ? "" : ", task open") + (c.video ? ", replay" : "") +
                 (c.inTutorialStep ? ", tutorial" : ""));
    FinishSettingsTask(c.taskDone);
    // Set for every case, because Create reads the step and a tutorial drawn in one case may move
    // the guide on.
    guide.step = c.inTutorialStep ? GuideCommonManagerBase::StepState{BattleNorComponent::kZiDongGuideOpenId, 0}
                                  : GuideCommonManagerBase::StepState{};
    Battle(c.type, false, c.video);
    norComponent->Create(control);
    EXPECT_EQ(Shown("btnZanTing"), c.pause);
  }
}

// The battle's type decides only whether the button shows. A press ends the runs of all five
// models, whichever of them the battle belongs to, so that none goes on by itself later.
TEST_F(ControlBarTest, StoppingTheContinuousRunEndsEveryRunAtOnce) {
  models->xueZhanModel->ifLianXu = true;
  models->wujinModel->lianXu = true;
  models->wujinModel->lianXuLevel = 5;
  models->shenGeShiLianModel->lianXu = true;
  models->shenGeShiLianModel->lianXuLevel = 3;
  models->wujinModel2->lianXu = true;
  models->wujinModel2->lianXuLevel = 4;
  models->weiMianZhanModel->lianXuNum = 2;
  Battle(Type::WUJIN);
  norComponent->Create(control);
  ASSERT_TRUE(Shown("btnTingZhiLianXu"));
  ASSERT_TRUE(Bar("btnTingZhiLianXu").Click());
  EXPECT_FALSE(models->xueZhanModel->ifLianXu);
  EXPECT_FALSE(models->wujinModel->lianXu);
  EXPECT_EQ(models->wujinModel->lianXuLevel, 0);
  EXPECT_FALSE(models->shenGeShiLianModel->lianXu);
  EXPECT_EQ(models->shenGeShiLianModel->lianXuLevel, 0);
  EXPECT_FALSE(models->wujinModel2->lianXu);
  EXPECT_EQ(models->wujinModel2->lianXuLevel, 0);
  // The contest keeps a number instead of a flag, and a stopped one is set to -1, not 0.
  EXPECT_EQ(models->weiMianZhanModel->lianXuNum, -1);
  EXPECT_FALSE(Shown("btnTingZhiLianXu"));
}

// Each mode looks at its own model only, so a tower run does not show the button in FUBEN. The
// contest shows it in PvP and in PvE, while the tower's does not show in a PvP battle.
TEST_F(ControlBarTest, TheStopButtonFollowsTheRunOfTheBattlesMode) {
  struct Case {
    const char* name;
    int32_t type;
    bool pvp;
    // A plain function pointer is enough, since the lambdas in the table capture nothing and get
    // the models as an argument.
    void (*run)(ModelSet&);
    bool shown;
    const char* count;  // null: the count label is hidden
  };
  const std::vector<Case> cases = {
      {"tower", Type::WUJIN, false, [](ModelSet& m) { m.wujinModel->lianXu = true; }, true, nullptr},
      {"advance trial", Type::JINJIESHILIAN, false, [](ModelSet& m) { m.wujinModel2->lianXu = true; }, true, nullptr},
      {"race trial", Type::SHENGE_SHILIAN, false, [](ModelSet& m) { m.shenGeShiLianModel->lianXu = true; }, true,
       nullptr},
      {"weekly arena", Type::XUEZHAN, true, [](ModelSet& m) { m.xueZhanModel->ifLianXu = true; }, true, nullptr},
      {"contest", Type::WEIMIANZHANYUXUAN, true, [](ModelSet& m) { m.weiMianZhanModel->lianXuNum = 3; }, true,
       "连续挑战 3"},
      {"contest in PvE", Type::WEIMIANZHANYUXUAN, false, [](ModelSet& m) { m.weiMianZhanModel->lianXuNum = 1; },
       true, "连续挑战 1"},
      {"contest stopped", Type::WEIMIANZHANYUXUAN, true, [](ModelSet& m) { m.weiMianZhanModel->lianXuNum = 0; },
       false, nullptr},
      {"another mode's run", Type::FUBEN, false, [](ModelSet& m) { m.wujinModel->lianXu = true; }, false, nullptr},
      {"tower run in PvP", Type::WUJIN, true, [](ModelSet& m) { m.wujinModel->lianXu = true; }, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every run is switched off first; otherwise the run of an earlier case could still show the
    // button in this one.
    models->wujinModel->lianXu = models->wujinModel2->lianXu = models->shenGeShiLianModel->lianXu = false;
    models->xueZhanModel->ifLianXu = false;
    models->weiMianZhanModel->lianXuNum = -1;
    c.run(*models);
    Battle(c.type, c.pvp);
    norComponent->Create(control);
    EXPECT_EQ(Shown("btnTingZhiLianXu"), c.shown);
    // Three outcomes: with a count the label shows it, with the button alone the label must be
    // hidden, and with no button there is nothing more to check.
    if (c.count) {
      EXPECT_TRUE(Shown("btnTingZhiLianXu/txtWMZLianXuTiaoZhan"));
      EXPECT_EQ(Bar("btnTingZhiLianXu/txtWMZLianXuTiaoZhan").Text(), c.count);
    } else if (c.shown) {
      EXPECT_FALSE(Shown("btnTingZhiLianXu/txtWMZLianXuTiaoZhan"));
    }
  }
}

TEST_F(ControlBarTest, AStoredOneTwoZeroGivesAutoPveDoubleAndPvpNormalSpeed) {
  const std::string path = (temp / "prefs.db").string();
  localStorage::setItem(BattlePlayModel::StorageKey(), "1|2|0");
  // Written to the file now, because the store opened next on the same path can only read what has
  // been saved.
  ASSERT_TRUE(Store::PlayerPrefs::Save());
  // A fresh login on the same file: the settings are read at its first battle.
  Store::PlayerPrefs::Use(Store::PrefsStore::Open(path));
  // A new model has not read its settings yet, so the values below come from the file and not from
  // what the old one held in memory.
  models->battlePlayModel = std::make_shared<BattlePlayModel>();
  Battle(Type::FUBEN);
  EXPECT_TRUE(play().ifPVEZiDong);
  EXPECT_FLOAT_EQ(play().battleSpeedPVE, 2);
  EXPECT_FLOAT_EQ(play().battleSpeedPVP, 1);
  norComponent->Create(control);
  EXPECT_TRUE(model().ziDongZhanDou);
  EXPECT_TRUE(Shown("tpZiDong/btnTingZhiZiDong"));
  EXPECT_FALSE(Shown("tpZiDong/btnZiDong"));
  EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), "×2");

  // Turning auto off is stored at once, in the same form.
  ASSERT_TRUE(Bar("tpZiDong/btnTingZhiZiDong").Click());
  // Only the first field went from 1 to 0. The PvP speed, stored as 0, is written as the 1 it was
  // read as.
  EXPECT_EQ(Stored(), "0|2|1");
  EXPECT_TRUE(Shown("tpZiDong/btnZiDong"));
}

// The rule is: a running speed of 1 becomes 2, anything else becomes 1. A paused battle runs at 0,
// so a press takes it to ×1 and not back to its earlier ×2.
TEST_F(ControlBarTest, TheSpeedButtonToggles) {
  struct Case {
    const char* name;
    bool pvp;
    float before;
    bool paused;
    float after;
    const char* stored;
  };
  const std::vector<Case> cases = {
      {"×2 to ×1", false, 2, false, 1, "0|1|1"},
      {"×1 to ×2", false, 1, false, 2, "0|2|1"},
      {"paused counts as not 1", false, 2, true, 1, "0|1|1"},
      {"PvP ×1 to ×2", true, 1, false, 2, "0|1|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play().ifPVEZiDong = false;
    play().battleSpeedPVE = play().battleSpeedPVP = c.before;
    Battle(c.pvp ? Type::JJC : Type::FUBEN, c.pvp);
    norComponent->Create(control);
    if (c.paused) {
      control->MakeBattlePause();
      ASSERT_FLOAT_EQ(model().jiaSuBeiShu, 0);
    }
    // Both remembered speeds are put to 1 after the bar was drawn. In the "×2 to ×1" case a toggle
    // that started from them would give 2, so the result shows that the running battle's speed
    // decides.
    play().battleSpeedPVE = play().battleSpeedPVP = 1;
    ASSERT_TRUE(Bar("tpJiaSu/btnZhanDouJiaSu").Click());
    EXPECT_FLOAT_EQ(model().jiaSuBeiShu, c.after);
    // Only the speed of the battle's own kind changes. In the PvP case the stored text is "0|1|2",
    // with PvE still at 1.
    EXPECT_FLOAT_EQ(c.pvp ? play().battleSpeedPVP : play().battleSpeedPVE, c.after);
    EXPECT_FLOAT_EQ(control->batTool.pfbPlaySpeed, c.after);
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), c.after == 1 ? "×1" : "×2");
  }
}

// Drawing the bar at step 0 runs the tutorial: the guide advances, auto goes on, the PvE speed
// becomes 2, both are stored, and the battle stops. After kTiShiDelay the battle resumes and the
// remaining buttons appear.
TEST_F(ControlBarTest, TheAutoTutorialPausesAtItsFirstStepAndResumesWithEveryButton) {
  guide.step = {BattleNorComponent::kZiDongGuideOpenId, 0};
  play().battleSpeedPVE = 1;
  play().battleSpeedPVP = 1;
  Battle(Type::FUBEN);
  norComponent->Create(control);
  EXPECT_EQ(guide.advances, 1);
  EXPECT_TRUE(model().ziDongZhanDou);
  EXPECT_TRUE(play().ifPVEZiDong);
  EXPECT_FLOAT_EQ(play().battleSpeedPVE, 2);
  // The battle stands at 0 while remberBeiSu holds the 2 it will resume with; the label shows that
  // 2, not the pause.
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 0);
  EXPECT_FLOAT_EQ(control->remberBeiSu, 2);
  EXPECT_EQ(Stored(), "1|2|1");
  EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), "×2");
  EXPECT_TRUE(Shown("objWhenOpenJiaSu"));
  EXPECT_TRUE(Shown("tpJiaSu/btnZhanDouJiaSu"));
  for (const char* hidden : {"tpZiDong/btnZiDong", "tpZiDong/btnTingZhiZiDong", "btnZanTing"}) {
    SCOPED_TRACE(hidden);
    EXPECT_FALSE(Shown(hidden));
  }
  // The auto button's highlight has begun.
  EXPECT_EQ(norComponent->assetHandles.size(), 1u);

  // Taken right after Create, so the wait is measured from the pause itself.
  const float start = Engine::Time::time();
  RunFrames(96);  // 1.6 s
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 0);
  // Still stopped after 96 frames and running within 12 more, which puts the resume between 1.6
  // and 1.8 s. The small allowance in the next check covers rounding in the summed frame times.
  ASSERT_TRUE(RunUntil([&] { return model().jiaSuBeiShu != 0; }, 12));
  EXPECT_GE(Engine::Time::time() - start, BattleNorComponent::kTiShiDelay - 1e-4f);
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 2);
  for (const char* shown : {"tpZiDong/btnTingZhiZiDong", "tpJiaSu/btnZhanDouJiaSu", "btnZanTing"}) {
    SCOPED_TRACE(shown);
    EXPECT_TRUE(Shown(shown));
  }
  EXPECT_FALSE(Shown("tpZiDong/btnZiDong"));
  EXPECT_FALSE(Shown("objWhenOpenJiaSu"));

  // The guide has moved on: the next refresh is an ordinary one.
  norComponent->ShowBtnUI();
  // Still one advance: the step is no longer 0, so the refresh neither pauses again nor hides the
  // buttons.
  EXPECT_EQ(guide.advances, 1);
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 2);
  EXPECT_TRUE(Shown("btnZanTing"));
}

TEST_F(ControlBarTest, ATutorialThatStaysAtItsStepRestartsTheWaitInsteadOfAddingAResume) {
  guide.step = {BattleNorComponent::kZiDongGuideOpenId, 0};
  // The guide is held at its step, so the second refresh runs the tutorial again while the first
  // wait is still open.
  guide.moves = false;
  Battle(Type::FUBEN);
  norComponent->Create(control);
  RunFrames(60);  // 1 s
  norComponent->ShowBtnUI();
  EXPECT_EQ(guide.advances, 2);
  RunFrames(48);  // 1.8 s after the first pause, 0.8 s after the second
  // By now the first wait would have run out. The battle still stands, so the second pause
  // replaced that wait and did not add another beside it.
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 0);
  // The time of the second pause, counted back from now: 48 frames are 0.8 s.
  const float second = Engine::Time::time() - 0.8f;
  ASSERT_TRUE(RunUntil([&] { return model().jiaSuBeiShu != 0; }, 60));
  EXPECT_GE(Engine::Time::time() - second, BattleNorComponent::kTiShiDelay - 1e-3f);
}

// The wait belongs to the bar and has to end with it, or its resume would act for a bar that is
// gone.
TEST_F(ControlBarTest, ABarDestroyedDuringTheTutorialPauseLeavesNoCallBehind) {
  guide.step = {BattleNorComponent::kZiDongGuideOpenId, 0};
  Battle(Type::FUBEN);
  norComponent->Create(control);
  ASSERT_FLOAT_EQ(model().jiaSuBeiShu, 0);
  Engine::Object::DestroyImmediate(bar.get());
  // Two seconds are longer than the wait, so a call left behind would have set the speed by now.
  RunFrames(120);
  EXPECT_FLOAT_EQ(model().jiaSuBeiShu, 0);
}

// The highlight has two parts: one effect at once under tpZiDong and, after the fly-in, another
// under the button itself. Each adds an asset handle that the bar owns.
TEST_F(ControlBarTest, TheHighlightEffectsAreHeldByTheBarAndReleasedWithIt) {
  norComponent->PlayZiDong({});
  ASSERT_EQ(norComponent->assetHandles.size(), 1u);
  Engine::Transform* tween = Bar("tpZiDong").get()->transform();
  Engine::Transform* button = Bar("tpZiDong/btnZiDong").get()->transform();
  // Counted before the second effect arrives, so the check below sees exactly one new child.
  const size_t buttonChildren = button->childCount();
  // The second effect comes under the button once the fly-in has run.
  ASSERT_TRUE(RunUntil([&] { return norComponent->assetHandles.size() == 2; }, 60));
  EXPECT_EQ(button->childCount(), buttonChildren + 1);
  EXPECT_EQ(tween->childCount(), 3u);  // both buttons and the first effect

  // Weak pointers watch the handles without holding them. They expire only if the bar was the last
  // owner, which is what the check after its destruction asks.
  std::vector<std::weak_ptr<Assets::AssetHandle>> held(norComponent->assetHandles.begin(),
                                                       norComponent->assetHandles.end());
  Engine::Object::DestroyImmediate(bar.get());
  for (const auto& handle : held) EXPECT_TRUE(handle.expired());
}

// Showing and skipping follow different rules. The button shows when the guessing event offers the
// skip; the skip also needs models in use, so in "models off" the button is there but a press
// changes nothing.
TEST_F(ControlBarTest, TheAnimationSkipRunsOnlyInAShownGuessingEventThatOffersIt) {
  struct Case {
    const char* name;
    int32_t type;
    bool offered;
    bool models;
    bool skips;
  };
  const std::vector<Case> cases = {
      {"offered", Type::CAICAIKANZHANDOU, true, true, true},
      {"not offered", Type::CAICAIKANZHANDOU, false, true, false},
      {"another battle", Type::JJC, true, true, false},
      {"models off", Type::CAICAIKANZHANDOU, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle(c.type, true);
    // Cleared for each case, because the first one leaves it true.
    control->waitJumpFxBattle = false;
    norComponent->ifOpenCanJump = c.offered;
    fx->ifUseModel = c.models;
    norComponent->Create(control);
    EXPECT_EQ(Shown("btnJumpDongHua"), c.offered && c.type == Type::CAICAIKANZHANDOU);
    // Pressed as the button would be, shown or not.
    norComponent->BtnClick(Bar("btnJumpDongHua").get());
    // Turned back on before the next case, which would otherwise start its battle with models off.
    fx->ifUseModel = true;
    EXPECT_EQ(control->waitJumpFxBattle, c.skips);
  }
}

// Both screen methods are replaced by counters, so the test sees that a press reaches the open
// screen without running what the screen does with it.
TEST_F(ControlBarTest, PauseAndTheAnimationSkipGoToTheOpenBattleScreen) {
  int pauses = 0, jumps = 0;
  HotFix::MethodSlot<&BattlePanel::OnBattlePabnelPause>().Fill([&pauses](BattlePanel*) { ++pauses; });
  HotFix::MethodSlot<&BattlePanel::WhenBattleJumpBattleFx>().Fill([&jumps](BattlePanel*) { ++jumps; });
  // The fills refer to counters local to this test. Clearing them in a destructor also covers an
  // ASSERT that leaves the test early, and the screen's instance is reset with them.
  struct Unfill {
    ~Unfill() {
      HotFix::MethodSlot<&BattlePanel::OnBattlePabnelPause>().Clear();
      HotFix::MethodSlot<&BattlePanel::WhenBattleJumpBattleFx>().Clear();
      BattlePanel::instance = {};
    }
  } unfill;
  // The screen as the bar reaches it; kept asleep, its own set-up is not what is tested.
  Engine::GameObject* panel = Engine::GameObject::Create("BattlePanel");
  // Put to sleep before the component is added; on an active object it would wake as soon as it
  // was added.
  panel->SetActive(false);
  BattlePanel::instance = panel->AddComponent<BattlePanel>();

  Battle(Type::FUBEN);
  norComponent->Create(control);
  ASSERT_TRUE(Shown("btnZanTing"));
  ASSERT_TRUE(Bar("btnZanTing").Click());
  EXPECT_EQ(pauses, 1);

  Battle(Type::CAICAIKANZHANDOU, true);
  norComponent->ifOpenCanJump = true;
  norComponent->Create(control);
  ASSERT_TRUE(Bar("btnJumpDongHua").Click());
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(control->waitJumpFxBattle);

  // Without the screen a press reaches nothing, and the battle still skips.
  BattlePanel::instance = {};
  // Set back by hand, as the earlier press left it true and the last check would pass without a
  // new one.
  control->waitJumpFxBattle = false;
  norComponent->BtnClick(Bar("btnZanTing").get());
  ASSERT_TRUE(Bar("btnJumpDongHua").Click());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(control->waitJumpFxBattle);
}

// The button stays hidden, so the press is handed to BtnClick directly. It leaves a log line and
// does not bring the button up.
TEST_F(ControlBarTest, TheBattleSkipIsNeverShownAndOnlyNotesThatTheServerCannotSkipYet) {
  Battle(Type::FUBEN);
  norComponent->Create(control);
  EXPECT_FALSE(Shown("btnJumpBattle"));
  // Started after the bar was drawn, so it holds only what the press logs.
  Engine::LogRecorder recorder;
  norComponent->BtnClick(Bar("btnJumpBattle").get());
  EXPECT_TRUE(recorder.Contains("等服务器有了战斗才能直接拿到结果跳过"));
  EXPECT_FALSE(Shown("btnJumpBattle"));
}

// A bar raises GuideEvent on its first wake only. The listener is added before the tree is built,
// because that wake happens during the build.
TEST_F(ControlBarTest, TheBarAsksForTheTutorialOnceWhenItFirstWakes) {
  int raised = 0;
  // Kept in a variable, since the same callback has to be given to RemoveListener at the end; it
  // refers to a local counter and must not outlive the test.
  const auto counter = CallBackFunctionWithObject::Named(nullptr, "guide-events", [&](const Payload&) { ++raised; });
  EventCenter::instance().AddListener(Events::GuideEvent, counter);
  Engine::GameObject* built =
      Prefab::Build::Tree("tongyongZuJian", BattleNorComponent::Describe(), screen.get()->transform());
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(raised, 1);
  // Off and on again is a second activation but not a first wake, so the count must stay at 1.
  built->SetActive(false);
  built->SetActive(true);
  EXPECT_EQ(raised, 1);
  EventCenter::instance().RemoveListener(Events::GuideEvent, counter);
}

// A null battle is accepted: the bar reports it once, and later presses neither report it again,
// nor store settings, nor change the speed label from ×1.
TEST_F(ControlBarTest, WithoutABattleTheBarSaysSoOnceAndItsButtonsDoNothing) {
  Engine::LogRecorder recorder;
  norComponent->Create(nullptr);
  ASSERT_TRUE(Bar("tpJiaSu/btnZhanDouJiaSu").Click());
  ASSERT_TRUE(Bar("tpZiDong/btnZiDong").Click());
  EXPECT_EQ(recorder.Count("no running battle"), 1u);
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(Bar("tpJiaSu/btnZhanDouJiaSu/txtZhanDouBeiShu").Text(), "×1");
  // The bar also listens for this event, which can arrive without a battle; it must then read
  // nothing from one, and maxNq1 stays 0.
  EventCenter::instance().CallEvent(Events::BattleCreateBattleUI);
  EXPECT_EQ(norComponent->maxNq1, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
