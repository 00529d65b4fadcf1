// The smithing scene (24) from its registered templates, with the loader synchronous and
// asynchronous: taps through the pick layer into ore hits and bonus taps, the cells bound in ore
// order and their removal on game time, the bonus round's objects, speed and music, the result
// screen's close and a new game over the last one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "battle/view/effects/CameraShake.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/smithing/DaTieCameraShake.h"
#include "features/recruit/smithing/DaTieCharactor.h"
#include "features/recruit/smithing/DaTieHappyTimeCell.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "features/recruit/smithing/SmithingFixture.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"

namespace Veyrun::Testing {
namespace {

using Engine::Time;
using Music = void (AudioManager::*)(const std::string&);

// Runs the real scene with its controller, cells and cameras, once per loader mode. Objects may
// arrive frames after they are asked for, so the tests wait on a condition with RunUntil or
// UntilCells before reading a cell, model or effect, and count frames just where the timing itself
// is under test.
class DaTieSceneTest : public SmithingTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SmithingTest::SetUp();
    scope = InstallScope::Layer("DaTieSceneTest", "features", {&Recruit::InstallSmithingScene});
    UsePrefab(SceneIds::GetSceneString(Scenes::DaTieScene));
    UsePrefab(DaTieKuangShiCell::kAssetPath);
    UsePrefab(DaTieHappyTimeCell::kAssetPath);
    using namespace Prefab;
    // Each model and effect root is named after its ore kind, which lets a test tell from a
    // child's name which asset was put under an anchor: kind 8 gives "ore8" and "fx8".
    for (int32_t kind : {1, 2, 3, 4, 6, 8}) {
      AddPrefab("Model/DaTie/ore" + std::to_string(kind), Node("ore" + std::to_string(kind)));
      AddPrefab("Effects/3DEft/datie/fx" + std::to_string(kind), Node("fx" + std::to_string(kind)));
    }
    AddPrefab(DaTieHappyTimeCell::kModel,
              Node("hero098").Children({Node("body").Add(Script<Engine::Animator>([](Engine::Animator& a) {
                // The controller declares the kHappy Bool so that the value the cell sets can be
                // read back with GetBool in the bonus round test.
                auto c = std::make_shared<Engine::RuntimeAnimatorController>();
                c->animationClips = {{"Idle", 1.0f}};
                c->parameters = {{DaTieHappyTimeCell::kHappy, Engine::AnimatorControllerParameterType::Bool}};
                a.runtimeAnimatorController = c;
              }))}));
    AddPrefab(DaTieHappyTimeCell::kCoinEffect, Node("coin"));
    AddPrefab(DaTieHappyTimeCell::kEndEffect, Node("coinEnd"));
    AddPrefab(DaTieScene::kHappyBackground, Node("background"));
    // Settings that the first test looks for in the controller. The 0.25 s pause also enters the
    // timing of the fade test, where the next round must begin before the struck cell is removed.
    AddAsset(std::string(DaTieConfig::kAssetPath) + ".txt", Assets::AssetKind::Text,
             R"({"roundWaitTime":0.25,"maxLife":4})");
    AddScreen(kOtherPanel, ScreenBuilder({.name = "OtherPanel", .intPanelId = kOtherPanel, .useDestroyTween = false}));
    // The cast picks the overload taking just a path. The hook records the path in place of
    // playing it and holds this fixture's address, so TearDown has to clear it.
    HotFix::MethodSlot<static_cast<Music>(&AudioManager::PlayYinYue)>().Fill(
        [this](AudioManager*, const std::string& path) { music.push_back(path); });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    Start(GetParam());
    main->testTouch = true;  // the listener reads touches, as on a phone
    CreateSceneManager();
    RunFrames(1);
  }
  // The scene is destroyed first, with a frame for the removal to take effect, while the managers
  // and hooks it may use are still in place. The touches are static input state and would
  // otherwise carry over into the next test.
  void TearDown() override {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::DaTieScene);
    RunFrames(1);
    HotFix::MethodSlot<static_cast<Music>(&AudioManager::PlayYinYue)>().Clear();
    Engine::Input::SetTouches({});
    SmithingTest::TearDown();
    scope.End();
  }

  // Any screen other than the result screen serves here; it borrows the id of the rules screen.
  static constexpr int32_t kOtherPanel = PANEL_ID::DaTieRulePanel;

  DaTieScene* OpenScene() {
    // The result and the flag live on the heap and are shared with the callback, so a callback
    // that fires after this function has given up waiting still writes to valid memory.
    auto got = std::make_shared<Engine::Ref<Engine::GameObject>>();
    auto done = std::make_shared<bool>(false);
    _3DSceneManager::Instance->CreateAsync(Scenes::DaTieScene, [got, done](Engine::GameObject* go) {
      *got = go;
      *done = true;
    });
    EXPECT_TRUE(RunUntil([done] { return *done; }));
    // The reference reads as null if the scene failed to load or was destroyed meanwhile; the test
    // then fails here and the caller gets null.
    DaTieScene* scene = got->Get() ? got->Get()->GetComponent<DaTieScene>() : nullptr;
    EXPECT_NE(scene, nullptr);
    RunFrames(1);
    return scene;
  }
  // A started game for a player with `gameTime` games counted, up to its first round's cells.
  DaTieScene* Game(int32_t gameTime, int32_t luhuo = 0) {
    // The model is filled before the scene opens, so both the opening and StartGame work from
    // these values.
    Smithing().gameTime = gameTime;
    Smithing().luhuo = luhuo;
    DaTieScene* scene = OpenScene();
    if (!scene) return nullptr;
    scene->StartGame(1);
    EXPECT_TRUE(UntilCells(scene));
    return scene;
  }
  // Frames until a round runs with every cell of it arrived; false once the rounds are over.
  bool UntilCells(DaTieScene* scene) {
    // A round counts as ready when the game runs, the round has its end time and ores, and hits
    // are accepted. The cells must also match the ores in number and all be non-null, because with
    // the asynchronous loader a slot can exist before its cell has arrived.
    const auto ready = [scene] {
      const DaTieController* c = scene->daTieController.get();
      if (!c || !c->gameStart || c->tartgetRoundEndTime == 0 || c->nowKuangShiVos.empty() || !c->roundStart)
        return false;
      if (scene->nowKuangShiCells.size() != c->nowKuangShiVos.size()) return false;
      for (const auto& cell : scene->nowKuangShiCells)
        if (!cell) return false;
      return true;
    };
    // True while the controller is still at round 0. A gameStart of false then means that the game
    // has not begun, not that it is over, so the wait goes on.
    const auto started = [scene] { return scene->daTieController && scene->daTieController->nowRound == 0; };
    // The wait ends for either of two reasons, a ready round or the end of the rounds, so the
    // answer comes from asking ready() again and not from RunUntil.
    RunUntil([&] { return ready() || (!started() && !scene->daTieController->gameStart); });
    return ready();
  }
  // The index is valid for the cells as well as the ores, since both lists share the ore order,
  // and is what Hit expects. An ore without table data is passed over; -1 means the round has no
  // ore of that kind.
  int32_t CellOf(DaTieScene* scene, int32_t kind) const {
    for (size_t i = 0; i < scene->nowKuangShiVos.size(); ++i) {
      const StaticDaTieOddsVo* vo = scene->nowKuangShiVos[i]->staticDaTieOddsVo;
      if (vo && vo->id == kind) return static_cast<int32_t>(i);
    }
    return -1;
  }
  // Tries the kinds 1, 2 and 3 in that order and returns the first one present, or -1 if the round
  // offers none of them.
  int32_t GoldCell(DaTieScene* scene) const {
    for (int32_t kind : {1, 2, 3})
      if (int32_t i = CellOf(scene, kind); i >= 0) return i;
    return -1;
  }
  // A finger down and up on the screen point of a world point; the listener reports the click.
  void Tap(DaTieScene* scene, Engine::Vector3 world) {
    // Projects through the overlay camera, so the touch goes through the same screen position and
    // picking as a finger would, and no handler is called directly.
    const Engine::Vector3 p = scene->overlayCamera->WorldToScreenPoint(world);
    Engine::Touch t;
    t.fingerId = 0;
    t.position = {p.x, p.y};
    t.phase = Engine::TouchPhase::Began;
    Engine::Input::SetTouches({t});
    RunFrames(1);
    // Began and Ended need a frame each, or the listener would see just one of the two phases. The
    // handler has therefore run by the time Tap returns, and the touch list is emptied for the
    // next frame.
    t.phase = Engine::TouchPhase::Ended;
    Engine::Input::SetTouches({t});
    RunFrames(1);
    Engine::Input::SetTouches({});
  }
  // The index must come from a round that UntilCells reported ready, since the cell is used
  // without a null check.
  void TapCell(DaTieScene* scene, int32_t index) {
    Tap(scene, scene->nowKuangShiCells[static_cast<size_t>(index)]->transform()->position());
  }
  // Plays the rounds of the game by striking a gold ore each, until they are over.
  void PlayRounds(DaTieScene* scene) {
    while (UntilCells(scene)) scene->daTieController->Hit(GoldCell(scene));
  }
  // Objects already marked for destruction are left out, so a group counts as empty as soon as its
  // children are condemned. A null transform gives an empty list.
  static std::vector<std::string> ChildNames(Engine::Transform* ts) {
    std::vector<std::string> names;
    for (int i = 0; ts && i < ts->childCount(); ++i)
      if (Engine::GameObject* go = ts->GetChild(i)->gameObject(); go && !go->IsDestroyPending())
        names.push_back(go->name());
    return names;
  }
  static Engine::Transform* Group(const Engine::Ref<Engine::GameObject>& group) { return group->transform(); }

  InstallScope scope;
  std::vector<std::string> music;
};

// Runs each test twice, false being the synchronous loader and true the asynchronous one; the
// suffix shows in the test name which of them failed.
INSTANTIATE_TEST_SUITE_P(Loaders, DaTieSceneTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(DaTieSceneTest, EachRoundsCellsStandOnTheirOresAnchorsInOreOrder) {
  DaTieScene* scene = Game(5);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(music, (std::vector<std::string>{DaTieScene::kMusic}));
  const DaTieController& c = *scene->daTieController;
  EXPECT_FLOAT_EQ(c.roundWaitTime, 0.25f) << "the settings asset applies before the first round";
  EXPECT_EQ(c.nowLife, 4);
  ASSERT_EQ(scene->nowKuangShiCells.size(), c.nowKuangShiVos.size());
  for (size_t i = 0; i < c.nowKuangShiVos.size(); ++i) {
    const KuangShiVo& ore = *c.nowKuangShiVos[i];
    DaTieKuangShiCell* cell = scene->nowKuangShiCells[i].Get();
    // Ore and cell are linked both ways: the ore holds its cell, and the cell holds the same table
    // row as the ore.
    EXPECT_EQ(ore.cell.Get(), cell);
    EXPECT_EQ(cell->staticDaTieOddsVo, ore.staticDaTieOddsVo);
    // The anchor is chosen by the ore's pos and not by its index in the list, so an ore at index 0
    // with pos 2 stands on the third anchor.
    EXPECT_EQ(cell->transform()->parent(), scene->kuangshiTrans[static_cast<size_t>(ore.pos)].Get());
    // The model is loaded separately from its cell, so a cell that has arrived may still be empty
    // for some frames.
    ASSERT_TRUE(RunUntil([cell] { return cell->tsModel->childCount() == 1; }));
    EXPECT_EQ(cell->tsModel->GetChild(0)->gameObject()->name(), "ore" + std::to_string(ore.staticDaTieOddsVo->id));
  }
}

TEST_P(DaTieSceneTest, ATapOnAnOreStrikesItSwingsTheSmithAndShakesTheCamera) {
  DaTieScene* scene = Game(5);
  ASSERT_NE(scene, nullptr);
  const int32_t gold = GoldCell(scene);
  ASSERT_GE(gold, 0);
  TapCell(scene, gold);
  const DaTieController& c = *scene->daTieController;
  EXPECT_EQ(c.nowPoint, 100);
  // The hit closes the round to further strikes until the next one starts.
  EXPECT_FALSE(c.roundStart);
  EXPECT_EQ(scene->endHappyTimeSpeedUpTime, 0) << "an ore tap is no bonus tap";
  Engine::Animator* smith = scene->charactor->animator.Get();
  EXPECT_EQ(smith->lastStarted, DaTieCharactor::kSwingState);
  SC_shakeCamera* shaker = scene->cameraShake->shakeCamera.Get();
  ASSERT_NE(shaker, nullptr);
  EXPECT_FLOAT_EQ(shaker->init_shakeTime, scene->cameraShake->shakeTime);
  // The hit effect goes beside the cell, under its anchor.
  const KuangShiVo& struck = *scene->nowKuangShiVos[static_cast<size_t>(gold)];
  // The effect's name gives the struck ore's kind, which shows that the effect was chosen by the
  // ore. It is polled for because it may load late.
  const std::string effect = "fx" + std::to_string(struck.staticDaTieOddsVo->id);
  Engine::Transform* own = scene->kuangshiTrans[static_cast<size_t>(struck.pos)].Get();
  ASSERT_TRUE(RunUntil([&] {
    for (const std::string& name : ChildNames(own))
      if (name == effect) return true;
    return false;
  }));
}

TEST_P(DaTieSceneTest, OtherPickLayerTapsOnlySetTheSpeedUpTime) {
  DaTieScene* scene = Game(5);
  ASSERT_NE(scene, nullptr);
  // One object is used for both cases and just its layer changes, so a difference in the outcome
  // can come from nothing else.
  Engine::GameObject* rock = Engine::GameObject::Create("rock");
  rock->transform()->SetParent(scene->transform(), false);
  rock->transform()->SetLocalPosition({0, 2.5f, 2});
  rock->AddComponent<Engine::BoxCollider>()->size = {1, 1, 1};
  struct Case {
    const char* name;
    int layer;
    bool handled;
  };
  for (const Case& k :
       {Case{"off the pick layer", 0, false}, Case{"on the pick layer", DaTieScene::ObjectLayer(), true}}) {
    SCOPED_TRACE(k.name);
    rock->SetLayer(k.layer);
    scene->endHappyTimeSpeedUpTime = 0;
    Tap(scene, rock->transform()->position());
    // The speed-up ends 0.1 s after the tap, and the clock is read about one frame later, hence
    // the 1/60 taken off. The tolerance of 0.02 s is slightly more than one frame.
    if (k.handled)
      EXPECT_NEAR(scene->endHappyTimeSpeedUpTime, Time::realtimeSinceStartup() + 0.1f - 1.0f / 60, 0.02f);
    else
      EXPECT_EQ(scene->endHappyTimeSpeedUpTime, 0);
    // A pick that is no ore must neither score nor end the round.
    EXPECT_EQ(scene->daTieController->nowPoint, 0);
    EXPECT_TRUE(scene->daTieController->roundStart);
  }
  scene->endHappyTimeSpeedUpTime = 0;
  Tap(scene, {0, 60, 2});  // nothing there
  EXPECT_EQ(scene->endHappyTimeSpeedUpTime, 0);
}

TEST_P(DaTieSceneTest, TheStruckCellGoesAfterItsDelayAndTheOthersFadeOnGameTime) {
  std::vector<float> alphas;
  // The hook stores into a local vector, so it is cleared at the end of the test, before that
  // vector is gone.
  HotFix::MethodSlot<&MatPropChanger::SetFloat>().Fill([&](MatPropChanger*, std::string_view name, float value) {
    if (name == DaTieKuangShiCell::kAlpha) alphas.push_back(value);
  });
  DaTieScene* scene = Game(5);
  ASSERT_NE(scene, nullptr);
  // At half speed a frame advances game time by 1/120 s and real time by 1/60 s, which separates
  // what runs on game time, the removal and fade, from the round timers on real time.
  Time::SetTimeScale(0.5f);
  const int32_t gold = GoldCell(scene);
  // A copy of the references is kept because the scene replaces its list when the next round
  // begins, which happens before these cells are removed.
  std::vector<Engine::Ref<DaTieKuangShiCell>> cells = scene->nowKuangShiCells;
  scene->daTieController->Hit(gold);
  const float start = Time::time();
  const auto alive = [&](size_t i) { return cells[i].Get() != nullptr; };
  // 0.15 s of game time are 0.3 s of real time: the next round (after a 0.25 s pause) has begun.
  ASSERT_TRUE(RunUntil([&] { return Time::time() - start >= 0.14f; }));
  // A frame adds about 0.008 s of game time, so a wait for 0.14 s ends before 0.15 s: the struck
  // cell must still be there, and be gone by 0.17 s.
  EXPECT_TRUE(alive(static_cast<size_t>(gold)));
  ASSERT_TRUE(RunUntil([&] { return Time::time() - start >= 0.17f; }));
  EXPECT_FALSE(alive(static_cast<size_t>(gold)));
  EXPECT_TRUE(scene->daTieController->roundStart) << "the round timers run on real time";
  for (size_t i = 0; i < cells.size(); ++i)
    if (static_cast<int32_t>(i) != gold) {
      EXPECT_TRUE(alive(i));
    }
  // The same bracketing for the cells that were not struck: present until just before 0.3 s, gone
  // by 0.32 s.
  ASSERT_TRUE(RunUntil([&] { return Time::time() - start >= 0.29f; }));
  for (size_t i = 0; i < cells.size(); ++i)
    if (static_cast<int32_t>(i) != gold) {
      EXPECT_TRUE(alive(i));
    }
  ASSERT_TRUE(RunUntil([&] { return Time::time() - start >= 0.32f; }));
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_FALSE(alive(i));
  ASSERT_FALSE(alphas.empty());
  EXPECT_NEAR(alphas.front(), 1.0f, 0.06f);
  EXPECT_LT(alphas.back(), 0.1f);
  for (size_t i = 1; i < alphas.size(); i += 2) EXPECT_LE(alphas[i], alphas[i - 1] + 1e-4f);
  // The time scale is static and would slow the tests that follow.
  Time::SetTimeScale(1);
  HotFix::MethodSlot<&MatPropChanger::SetFloat>().Clear();
}

TEST_P(DaTieSceneTest, TheBonusRoundShowsItsGroupAndCountsTapsOnlyOnceActive) {
  // The second guided game always ends in a bonus round.
  DaTieScene* scene = Game(1);
  ASSERT_NE(scene, nullptr);
  int entered = 0;
  int ended = 0;
  // Counting the callbacks shows that the bonus round is entered once, not merely that its group
  // became visible.
  scene->enterHappyTimeCallBack = [&](HappyTimeController&) { ++entered; };
  scene->endHappyTimeCallBack = [&](HappyTimeController&) { ++ended; };
  PlayRounds(scene);
  ASSERT_TRUE(RunUntil([&] { return scene->happyTimeCell.Get() != nullptr; }));
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(scene->groupHappyTime->activeSelf());
  EXPECT_FALSE(scene->groupDaTie->activeSelf());
  EXPECT_TRUE(scene->tweened);
  EXPECT_TRUE(scene->tweenCamera->isPlaying());
  EXPECT_EQ(music.back(), DaTieScene::kHappyMusic);
  EXPECT_TRUE(scene->charactor->animator->GetBool(DaTieCharactor::kHappy));
  // The cell exists before its model does, and the animators checked next belong to the model.
  ASSERT_TRUE(RunUntil([&] { return scene->happyTimeCell->objHappy.Get() != nullptr; }));
  DaTieHappyTimeCell* cell = scene->happyTimeCell.Get();
  ASSERT_EQ(cell->animators.size(), 1u);
  EXPECT_TRUE(cell->animators[0]->GetBool(DaTieHappyTimeCell::kHappy));
  // A shared copy keeps the bonus controller valid for the rest of the test, whatever the scene
  // does with its own.
  std::shared_ptr<HappyTimeController> bonus = scene->happyTimeController;
  ASSERT_NE(bonus, nullptr);
  Engine::Animator* smith = scene->charactor->animator.Get();
  Engine::Transform* group = Group(scene->groupHappyTime);
  // Taken before the first tap: a coin effect would add a child to the group, so an equal count
  // later proves that none appeared.
  const size_t before = ChildNames(group).size();

  // During the entry delay: nothing counted, no coins, but double speed for 0.1 s.
  ASSERT_FALSE(bonus->happyTimeStart);
  Tap(scene, cell->transform()->position());
  EXPECT_EQ(bonus->hitTime, 0);
  // The tap merely sets a time; a further frame is needed for the scene to turn it into animator
  // speed.
  RunFrames(1);
  EXPECT_FLOAT_EQ(smith->speed, 2.0f);
  EXPECT_FLOAT_EQ(cell->animators[0]->speed, 2.0f);
  // Seven frames after the tap are about 0.117 s, past the 0.1 s of double speed, so both
  // animators should be back to normal.
  RunFrames(6);
  EXPECT_FLOAT_EQ(smith->speed, 1.0f);
  EXPECT_EQ(ChildNames(group).size(), before);

  ASSERT_TRUE(RunUntil([&] { return bonus->happyTimeStart; }));
  // The same tap as before, now with happyTimeStart set, is counted and brings out the coin
  // effect.
  Tap(scene, cell->transform()->position());
  EXPECT_EQ(bonus->hitTime, 1);
  ASSERT_TRUE(RunUntil([&] {
    for (const std::string& name : ChildNames(group))
      if (name == "coin") return true;
    return false;
  }));
  ASSERT_TRUE(RunUntil([&] { return ended == 1; }, 600));
  EXPECT_FLOAT_EQ(smith->speed, 1.0f);
  EXPECT_EQ(music.back(), DaTieScene::kMusic);
  EXPECT_FALSE(cell->animators[0]->GetBool(DaTieHappyTimeCell::kHappy));
  // The model is switched off rather than destroyed, so the cell still holds it and it can be
  // asked for its state.
  EXPECT_FALSE(cell->objHappy->activeSelf());
  EXPECT_FALSE(scene->charactor->animator->GetBool(DaTieCharactor::kHappy)) << "game over: the smith rests";
}

TEST_P(DaTieSceneTest, OnlyTheResultScreensCloseResetsTheScene) {
  DaTieScene* scene = Game(1);
  ASSERT_NE(scene, nullptr);
  PlayRounds(scene);
  ASSERT_TRUE(RunUntil([&] { return scene->happyTimeCell.Get() != nullptr; }));
  ASSERT_TRUE(RunUntil([] { return !SmithingResults().empty(); }, 900));
  // The scene hears of every panel's close, so one that is not the result screen is opened and
  // closed first.
  UiObject other = Open(kOtherPanel);
  ASSERT_TRUE(other);
  ui->GetPanelComponentById<BasePanel>(kOtherPanel)->RemovePanel();
  RunFrames(2);
  EXPECT_TRUE(scene->groupHappyTime->activeSelf()) << "another screen's close changes nothing";
  EXPECT_TRUE(scene->tweened);
  EXPECT_FALSE(ChildNames(Group(scene->groupHappyTime)).empty());

  ui->GetPanelComponentById<BasePanel>(PANEL_ID::DaTieResultPanel)->RemovePanel();
  RunFrames(2);
  EXPECT_TRUE(scene->groupDaTie->activeSelf());
  EXPECT_FALSE(scene->groupHappyTime->activeSelf());
  EXPECT_FALSE(scene->tweened);
  EXPECT_TRUE(ChildNames(Group(scene->groupHappyTime)).empty());
  // The reset clears the ore anchors as well as the bonus group, so nothing of the old game is
  // left standing.
  for (const auto& anchor : scene->kuangshiTrans) EXPECT_TRUE(ChildNames(anchor.Get()).empty());
}

TEST_P(DaTieSceneTest, ANewGameEmptiesTheAnchorsFirst) {
  DaTieScene* scene = Game(5);
  ASSERT_NE(scene, nullptr);
  std::vector<Engine::Ref<DaTieKuangShiCell>> old = scene->nowKuangShiCells;
  // Holding the first controller keeps its memory in use, so the new one cannot be given the same
  // address and the comparison below is meaningful.
  const std::shared_ptr<DaTieController> first = scene->daTieController;
  scene->StartGame(2);
  EXPECT_NE(scene->daTieController, first);
  // The list is emptied inside StartGame itself, while the cell objects go within the next frame,
  // which is why they are checked after it.
  EXPECT_TRUE(scene->nowKuangShiCells.empty());
  RunFrames(1);
  for (const auto& cell : old) EXPECT_FALSE(cell) << "destroyed with the last game";
  ASSERT_TRUE(UntilCells(scene));
  // The argument of StartGame reaches the new controller as its bonus.
  EXPECT_EQ(scene->daTieController->bonus, 2);
  // An anchor may stay empty if no ore has its pos, but two children would mean that a cell of the
  // old game had survived.
  for (const auto& anchor : scene->kuangshiTrans) EXPECT_LE(ChildNames(anchor.Get()).size(), 1u);
}

TEST_P(DaTieSceneTest, ClosingTheSceneMidGameReportsItLost) {
  DaTieScene* scene = Game(5);
  ASSERT_NE(scene, nullptr);
  // One strike scores 100 and leaves the game unfinished, so the report has to come from the
  // scene's closing.
  scene->daTieController->Hit(GoldCell(scene));
  _3DSceneManager::Instance->Destroy(Scenes::DaTieScene);
  RunFrames(1);
  const std::vector<Json> ends = Ends();
  ASSERT_EQ(ends.size(), 1u);
  // The default of -1 keeps a missing field from passing as a real value; a tie of 0 marks the
  // game as lost, with the score reached so far.
  EXPECT_EQ(ends[0].value("score", -1), 100);
  EXPECT_EQ(ends[0].value("tie", -1), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
