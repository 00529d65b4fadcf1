// The hero show scene (3D scene 1) from its registered template: the entrance with its voice and
// sound, the rarity loop, turning, re-showing, the backdrop of the current map, and a late model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DClickListener.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/HeroScene.h"
#include "ui/hero/HeroScreens.h"

namespace Veyrun::Testing {
namespace {

using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);

// Idle is the default state, so an animator found in the show-up state was sent there explicitly
// and did not merely start there. The clips last 1 s and 2 s, and the 1 s one decides how long the
// entrance takes in these tests.
std::shared_ptr<Engine::RuntimeAnimatorController> ShowController() {
  auto c = std::make_shared<Engine::RuntimeAnimatorController>();
  c->name = "ShowController";
  c->defaultState = HeroScene::kIdleState;
  c->animationClips = {{HeroScene::kShowUpState, 1.0f}, {HeroScene::kIdleState, 2.0f}};
  return c;
}

// A hero model: its HeroAnimator on the root driving the root's animator.
Prefab::Node Model(const std::string& name) {
  using namespace Prefab;
  return Node(name)
      .Add(Script<HeroAnimator>())
      .Add(Script<Engine::Animator>([](Engine::Animator& a) { a.runtimeAnimatorController = ShowController(); }),
           &HeroAnimator::animator)
      .Children({Node("mesh")});
}

// Has an animator but no HeroAnimator, unlike a hero model, so the entrance effect can be told
// from the hero it accompanies.
Prefab::Node Effect(const std::string& name) {
  using namespace Prefab;
  return Node(name).Add(
      Script<Engine::Animator>([](Engine::Animator& a) { a.runtimeAnimatorController = ShowController(); }));
}

// Each test opens the scene through the scene manager, calls Create with a table row and then
// steps frames until the model has loaded. Sounds are captured by name and channel instead of
// being played, so tests can compare the exact order of voice and entrance sounds.
class HeroSceneTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    HeroScreens::Install(screens);
    UsePrefab(SceneIds::GetSceneString(Scenes::HeroScene));
    for (const char* icon : {"blue", "orange", "red", "slow"}) {
      AddPrefab(std::string(HeroScene::kModelPrefix) + icon, Model(icon));
    }
    // Only "orange" gets an entrance effect, so a test that needs one has to show row 2.
    AddPrefab(std::string(HeroScene::kShowUpEffectPrefix) + "orange", Effect("showUp"));
    // Gives the "../elsewhere" icon of row 5 a real model to hit, should prefix and icon ever be
    // resolved as a path. Without it that test would pass merely because nothing existed to load.
    AddPrefab("Model/elsewhere", Model("elsewhere"));  // outside the hero models
    AddPrefab(HeroScene::LoopEffectOf(3), Prefab::Node("Fx_ZhaomuChengLoop"));
    AddPrefab(HeroScene::LoopEffectOf(4), Prefab::Node("Fx_ZhaoMuHongLoop"));
    AddPrefab(HeroScene::kZhanLiUpEffect, Prefab::Node("Fx_tisheng"));
    AddPrefab(std::string(HeroScene::kBackdropPrefix) + "forest", Prefab::Node("forest"));
    MakeTables();
    // The cast picks the overload taking a name and a channel. The handler captures this fixture,
    // so TearDown has to clear the slot before the fixture goes away.
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          // Voice "v1" on channel 2 is recorded as "Talk/v1@2", so one string checks the name, the
          // channel and, by its position, the order.
          sounds.push_back(name + "@" + std::to_string(channel));
          return nullptr;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    StartAssets();
    CreateManager();
    CreateSceneManager();
  }
  // The scene goes first, with a frame to follow, while the audio hook, tables and models still
  // exist. The install scopes then end in the reverse of their install order, screens before
  // models.
  void TearDown() override {
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::HeroScene);
    RunFrames(1);
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
  }

  // The colour selects the loop effect: 2 has none, 3 and 4 have one each. Row 1 has two voice
  // lines to show rotation, and row 2 has none.
  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    const auto add = [&](int32_t id, const std::string& icon, int32_t color, std::vector<std::string> voices) {
      StaticHeroVo row;
      row.id = id, row.icon = icon, row.color = color, row.name = icon;
      row.showUpAudio = std::move(voices);
      heroes->datapool.push_back(row);
    };
    add(1, "blue", 2, {"v1", "v2"});
    add(2, "orange", 3, {});
    add(3, "red", 4, {"r1"});
    add(4, "slow", 3, {"s1"});
    add(5, "../elsewhere", 3, {});
    tables->staticHeroPool = heroes;
    auto maps = std::make_shared<StaticTanSuoMapPool>();
    StaticTanSuoMapVo map;
    map.id = 7, map.heroSceneResource = "forest";
    maps->datapool.push_back(map);
    tables->staticTanSuoMapPool = maps;
  }
  // Tests compare this pointer with the one the scene holds, so the pool must not grow once a row
  // has been handed out, as that could move the rows.
  const StaticHeroVo* Row(int32_t id) const { return tables->staticHeroPool->GetStaticDataVo(id); }

  // Returns null after a recorded failure, because ASSERT macros cannot be used in a function that
  // returns a value. Callers therefore check the result themselves before using it.
  HeroScene* OpenScene() {
    // The callback shares ownership of both results, so it can still write to them if it runs
    // after the wait has given up and this function has returned.
    auto got = std::make_shared<Engine::Ref<Engine::GameObject>>();
    auto done = std::make_shared<bool>(false);
    _3DSceneManager::Instance->CreateAsync(Scenes::HeroScene, [got, done](Engine::GameObject* go) {
      *got = go;
      *done = true;
    });
    EXPECT_TRUE(RunUntil([done] { return *done; }));
    auto* scene = got->Get() ? got->Get()->GetComponent<HeroScene>() : nullptr;
    EXPECT_NE(scene, nullptr);
    RunFrames(1);
    return scene;
  }
  // Frames until the scene holds a model.
  bool AwaitModel(HeroScene* scene) {
    // Only tests for non-null. After a repeated Create it is a real wait only if that Create has
    // already let go of the former model.
    return RunUntil([scene] { return scene->modelObj.Get() != nullptr; });
  }
  static bool Turning(HeroScene* scene) { return scene->clickListener.Get()->enabled(); }
  // Names come in sibling order, so comparing the whole list also catches leftover or doubled
  // children.
  static std::vector<std::string> ChildNames(Engine::Transform* t) {
    std::vector<std::string> names;
    for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
    return names;
  }

  std::vector<std::string> sounds;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope screens;
};

TEST_F(HeroSceneTest, TheSameTemplateTwicePlaysItsVoiceLinesInTurn) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  // Three shows of a hero with two lines use v1, v2 and then v1 again, which proves both the
  // advance and the wrap. Each voice is requested before the entrance sound.
  for (int i = 0; i < 3; ++i) {
    scene->Create(Row(1));
    ASSERT_TRUE(AwaitModel(scene));
  }
  EXPECT_EQ(sounds, (std::vector<std::string>{"Talk/v1@2", "chuhangyinxiao/blue@1", "Talk/v2@2",
                                              "chuhangyinxiao/blue@1", "Talk/v1@2", "chuhangyinxiao/blue@1"}));
}

TEST_F(HeroSceneTest, BlockedAudioIsSilentButAnimatesAndStillTurnsTheVoices) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->blockAudio = true;
  scene->Create(Row(1));
  ASSERT_TRUE(AwaitModel(scene));
  EXPECT_TRUE(sounds.empty());
  Engine::Animator* animator = scene->heroAnimator.Get()->animator.Get();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(HeroScene::kShowUpState));
  scene->blockAudio = false;
  scene->Create(Row(1));
  ASSERT_TRUE(AwaitModel(scene));
  // If the blocked show had not advanced the rotation, the first recorded sound here would be
  // "Talk/v1@2".
  EXPECT_EQ(sounds.front(), "Talk/v2@2") << "the silenced show used the first line";
}

TEST_F(HeroSceneTest, AHeroWithoutVoiceLinesPlaysOnlyItsEntranceSound) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(2));
  ASSERT_TRUE(AwaitModel(scene));
  EXPECT_EQ(sounds, std::vector<std::string>{"chuhangyinxiao/orange@1"});
}

TEST_F(HeroSceneTest, TheRarityLoopFollowsTheEntranceAndTurningWaitsForIt) {
  struct Case {
    int32_t id;
    std::vector<std::string> loop;
  };
  // Ids 1, 2 and 3 have colours 2, 3 and 4, so the cases cover no loop and both loop effects.
  for (const Case& c : std::vector<Case>{{1, {}}, {2, {"Fx_ZhaomuChengLoop"}}, {3, {"Fx_ZhaoMuHongLoop"}}}) {
    SCOPED_TRACE(c.id);
    HeroScene* scene = OpenScene();
    ASSERT_NE(scene, nullptr);
    scene->Create(Row(c.id));
    ASSERT_TRUE(AwaitModel(scene));
    EXPECT_TRUE(scene->entering());
    EXPECT_FALSE(Turning(scene));
    // A drag that reaches the scene during the entrance turns nothing.
    scene->clickListener.Get()->onDrag({50, 0, 0});
    EXPECT_EQ(scene->rotateTrans.Get()->localRotation().eulerAngles().y, 0);
    EXPECT_TRUE(ChildNames(scene->eftTrans.Get()).empty());
    ASSERT_TRUE(RunUntil([scene] { return !scene->entering(); }, 120));  // the 1 s entrance clip
    EXPECT_TRUE(Turning(scene));
    // Leaves time for the loop effect to load, and in the first case for an unwanted one to show
    // up.
    RunFrames(5);
    EXPECT_EQ(ChildNames(scene->eftTrans.Get()), c.loop);
    scene->clickListener.Get()->onDrag({50, 0, 0});
    EXPECT_NEAR(scene->rotateTrans.Get()->localRotation().eulerAngles().y, 5, 1e-3);  // 50 × 0.1
    // Every case needs a new scene, since the rotation and the loop effect of the last hero would
    // otherwise carry over into the next checks.
    _3DSceneManager::Instance->Destroy(Scenes::HeroScene);
    RunFrames(2);
  }
}

TEST_F(HeroSceneTest, ShownAgainTheHeroIdlesWithoutASecondEntrance) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(2));
  ASSERT_TRUE(AwaitModel(scene));
  // The effect has to be present first, or the later check that it is gone would prove nothing.
  ASSERT_TRUE(RunUntil([scene] { return scene->objShowUpEffect.Get() != nullptr; }));
  Engine::Animator* effect = scene->modelEftAnim.Get();
  ASSERT_NE(effect, nullptr);
  // Drops the sounds of the first entrance, so anything recorded from here on belongs to the
  // second showing.
  sounds.clear();
  scene->gameObject()->SetActive(false);
  scene->gameObject()->SetActive(true);
  RunFrames(1);
  Engine::Animator* animator = scene->heroAnimator.Get()->animator.Get();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(HeroScene::kIdleState));
  EXPECT_EQ(scene->objShowUpEffect.Get(), nullptr) << "the entrance effect is removed";
  EXPECT_TRUE(sounds.empty()) << "no second entrance";
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"orange"});
}

TEST_F(HeroSceneTest, TheBackdropFollowsTheCurrentExplorationMap) {
  TanSuoModel* exploration = ModelOf(&ModelSet::tanSuoModel);
  ASSERT_NE(exploration, nullptr);
  exploration->nowMap = std::make_shared<TanSuoMapVo>();
  // Set before the scene opens. Map id 7 leads to the table row whose resource is "forest", and
  // the backdrop prefix plus that name is the prefab registered in SetUp.
  exploration->nowMap->mapId = 7;
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(RunUntil([scene] { return scene->sceneTrans.Get()->childCount() > 0; }));
  EXPECT_EQ(ChildNames(scene->sceneTrans.Get()), std::vector<std::string>{"forest"});
}

TEST_F(HeroSceneTest, ASecondCreateBeforeTheFirstModelArrivesShowsOneHero) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(4));
  scene->Create(Row(1));  // before "slow" arrived
  ASSERT_TRUE(AwaitModel(scene));
  // The extra frames give the superseded "slow" load time to finish. Stopping at the first model
  // would miss a second hero added late.
  RunFrames(10);
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"blue"});
  EXPECT_EQ(scene->modelObj.Get()->name(), "blue");
}

TEST_F(HeroSceneTest, ATemplateNameIsAManifestKeyAndCannotReachOutsideTheHeroModels) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(5));
  // A fixed number of frames, because no event marks a load that yields no model.
  RunFrames(30);
  EXPECT_EQ(scene->modelObj.Get(), nullptr);
  EXPECT_TRUE(ChildNames(scene->heroTrans.Get()).empty());
  scene->Create(Row(1));
  ASSERT_TRUE(AwaitModel(scene)) << "the stage stays usable";
}

TEST_F(HeroSceneTest, PowerUpPlaysOnlyWhileShownAndARewardCellReachesTheStage) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  // Looks the scene up by its interface, the way a caller that does not know HeroScene would reach
  // it.
  IHeroStageTarget* stage = scene->gameObject()->GetComponent<IHeroStageTarget>();
  ASSERT_NE(stage, nullptr);
  stage->Create(Row(3));
  ASSERT_TRUE(AwaitModel(scene));
  // A template row carries no owned hero, so this stays null even though a model is shown.
  EXPECT_EQ(scene->heroVo, nullptr);
  EXPECT_EQ(scene->modelObj.Get()->name(), "red");
  scene->ShowZhanLiUp();
  ASSERT_TRUE(RunUntil([scene] { return scene->zhanliUpTrans.Get()->childCount() == 1; }));
  scene->gameObject()->SetActive(false);
  scene->ShowZhanLiUp();
  RunFrames(10);
  // The count is still 1: the call made while inactive added nothing, and the effect from the
  // first call remains.
  EXPECT_EQ(scene->zhanliUpTrans.Get()->childCount(), 1);
}

TEST_F(HeroSceneTest, AnOwnedHeroShowsItsTemplate) {
  HeroScene* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  HeroVo hero;
  hero.templateId = 2;
  scene->Create(&hero);
  EXPECT_EQ(scene->heroVo, &hero);
  // Compares addresses: template id 2 must resolve to the very row in the table, not to a copy.
  EXPECT_EQ(scene->staticHeroVo, Row(2));
  ASSERT_TRUE(AwaitModel(scene));
  EXPECT_EQ(scene->modelObj.Get()->name(), "orange");
}

}  // namespace
}  // namespace Veyrun::Testing
