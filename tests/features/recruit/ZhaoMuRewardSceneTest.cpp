// The one-hero show (scene 102) from the layer's registered template, with the loader synchronous
// and asynchronous: the rarity effect by quality, the show-up with its effect and voice, a second
// hero during the show-up, turning, and the idle pose when shown again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/ZhaoMuRewardScene.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/audio/AudioManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DClickListener.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {
namespace {

using Play = Engine::AudioSource* (AudioManager::*)(const std::string&, int32_t);
using S = ZhaoMuRewardScene;

// A hero model whose show-up clip lasts `showUp` seconds.
Prefab::Node Model(const std::string& name, float showUp) {
  using namespace Prefab;
  // The controller is shared by pointer and captured by the script's setup function, so it
  // outlives this call and each object built from the prefab gets the same clips.
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
  controller->name = name + "Controller";
  controller->defaultState = S::kIdleState;
  // The show-up length is the value the tests vary, since turning comes back only when that clip
  // is over. The idle clip's 2 s plays no part in any expectation.
  controller->animationClips = {{S::kShowUpState, showUp}, {S::kIdleState, 2.0f}};
  return Node(name)
      .Add(Script<HeroAnimator>())
      .Add(Script<Engine::Animator>([controller](Engine::Animator& a) { a.runtimeAnimatorController = controller; }),
           &HeroAnimator::animator)
      .Children({Node("mesh")});
}

// Show-up is both the only clip and the default state here, so the effect's animator has no idle
// to fall back to. The test that shows the scene again relies on it staying in show-up past its
// end.
Prefab::Node ShowUpEffect(const std::string& name) {
  using namespace Prefab;
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
  controller->name = "EffectController";
  controller->defaultState = S::kShowUpState;
  controller->animationClips = {{S::kShowUpState, 1.0f}};
  return Node(name).Add(
      Script<Engine::Animator>([controller](Engine::Animator& a) { a.runtimeAnimatorController = controller; }));
}

// Names come back in child order, so comparing the result checks the number and order of children
// as well as their names. The transform must not be null.
std::vector<std::string> ChildNames(Engine::Transform* t) {
  std::vector<std::string> names;
  for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
  return names;
}

class ZhaoMuRewardSceneTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    Recruit::InstallScenes(scenes);
    UsePrefab(SceneIds::GetSceneString(Scenes::ZhaoMuRewardScene));
    AddPrefab(S::kSetPath, Prefab::Node("ZhaoMuReward"));
    // Qualities 1 to 4 get an effect prefab. The 5 and -1 used by the rarity test have none on
    // purpose.
    for (int32_t color = 1; color <= 4; ++color)
      AddPrefab(S::RarityEffectOf(color), Prefab::Node("rarity" + std::to_string(color)));
    // "quick" has a 1 s show-up and its effect; "long" a 2 s show-up and no effect.
    AddPrefab(std::string(S::kModelPrefix) + "quick", Model("quick", 1.0f));
    AddPrefab(std::string(S::kShowUpEffectPrefix) + "quick", ShowUpEffect("quickShowUp"));
    AddPrefab(std::string(S::kModelPrefix) + "long", Model("long", 2.0f));
    MakeTables();
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Fill(
        [this](AudioManager*, const std::string& name, int32_t channel) -> Engine::AudioSource* {
          sounds.push_back(name + "@" + std::to_string(channel));
          Engine::AudioSource* source = Engine::GameObject::Create("voice")->AddComponent<Engine::AudioSource>();
          auto clip = std::make_shared<Engine::AudioClip>();
          // A voice of 5 s outlasts both show-ups (1 s and 2 s) and the frames the tests run, so a
          // source that is no longer playing was stopped by the scene and did not simply run out.
          clip->name = name, clip->length = 5;
          source->SetClip(clip);
          source->Play();
          // Each source sits on an object of its own, outside the scene, so a test can still ask
          // whether it plays after the scene has been destroyed.
          voices.emplace_back(source);
          return source;
        });
    Engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    StartAssets(GetParam());
    CreateManager();
    CreateSceneManager();
  }
  void TearDown() override {
    if (_3DSceneManager* manager = _3DSceneManager::Instance.Get()) manager->Destroy(Scenes::ZhaoMuRewardScene);
    RunFrames(1);
    HotFix::MethodSlot<static_cast<Play>(&AudioManager::PlayYinXiao)>().Clear();
    ScreenTest::TearDown();
    scenes.End();
    tables.reset();
    modelLayer.End();
  }

  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    // The icon text repeats the asset names registered in SetUp. One voice per hero leaves no
    // choice of line, so the recorded sound name is certain.
    const auto add = [&](int32_t id, const std::string& icon, int32_t color, std::vector<std::string> voices) {
      StaticHeroVo row;
      row.id = id, row.icon = icon, row.color = color, row.name = icon;
      row.showUpAudio = std::move(voices);
      heroes->datapool.push_back(row);
    };
    add(1, "quick", 3, {"q1"});
    add(2, "long", 4, {"l1"});
    tables->staticHeroPool = heroes;
  }
  // Returns a copy, so a changed quality never reaches the table. A colour of 0 means "keep the
  // row's own", while -1 counts as a real value. The id must be in the table, as the result is
  // dereferenced unchecked.
  StaticHeroVo Row(int32_t id, int32_t color = 0) const {
    StaticHeroVo row = *tables->staticHeroPool->GetStaticDataVo(id);
    if (color) row.color = color;
    return row;
  }

  S* OpenScene() {
    // Both results are held by shared pointers because the callback may still run after a wait
    // that gave up and returned. The separate flag ends the wait even when creation delivers a
    // null object.
    auto got = std::make_shared<Engine::Ref<Engine::GameObject>>();
    auto done = std::make_shared<bool>(false);
    _3DSceneManager::Instance->CreateAsync(Scenes::ZhaoMuRewardScene, [got, done](Engine::GameObject* go) {
      *got = go;
      *done = true;
    });
    EXPECT_TRUE(RunUntil([done] { return *done; }));
    S* scene = got->Get() ? got->Get()->GetComponent<S>() : nullptr;
    EXPECT_NE(scene, nullptr);
    RunFrames(1);
    return scene;
  }
  // Waits for the model only, not for the effects, which is why callers run a few more frames.
  // After a second Create it waits for the new model only because Create has emptied modelObj by
  // then.
  bool AwaitModel(S* scene) {
    return RunUntil([scene] { return scene->modelObj.Get() != nullptr; });
  }
  static bool Turning(S* scene) { return scene->clickListener.Get()->enabled(); }
  static float Turn(S* scene) { return scene->rotateTrans.Get()->localRotation().eulerAngles().y; }

  std::vector<std::string> sounds;
  std::vector<Engine::Ref<Engine::AudioSource>> voices;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope scenes;
};

INSTANTIATE_TEST_SUITE_P(Loaders, ZhaoMuRewardSceneTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Async" : "Sync"; });

TEST_P(ZhaoMuRewardSceneTest, TheRarityEffectFollowsTheQualityAndNoneOutsideOneToFour) {
  struct Case {
    int32_t color;
    std::vector<std::string> effect;
  };
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(RunUntil([scene] { return scene->sceneTrans.Get()->childCount() == 1; }));
  EXPECT_EQ(ChildNames(scene->sceneTrans.Get()), std::vector<std::string>{"ZhaoMuReward"});
  for (const Case& c :
       std::vector<Case>{{1, {"rarity1"}}, {2, {"rarity2"}}, {3, {"rarity3"}}, {4, {"rarity4"}}, {5, {}}, {-1, {}}}) {
    SCOPED_TRACE(c.color);
    // Clearing first gives each quality an empty stage. The quality passed to Row replaces hero
    // 1's own 3, so the model stays "quick" while only the rarity effect changes.
    scene->Clear();
    scene->Create(Row(1, c.color));
    ASSERT_TRUE(AwaitModel(scene));
    RunFrames(3);
    EXPECT_EQ(ChildNames(scene->tsEft.Get()), c.effect);
    EXPECT_EQ(ChildNames(scene->heroTrans.Get()), (std::vector<std::string>{"quick", "quickShowUp"}));
  }
}

TEST_P(ZhaoMuRewardSceneTest, AHeroWithoutShowUpEffectShowsItsModelAndVoiceOnly) {
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(2));
  ASSERT_TRUE(AwaitModel(scene));
  RunFrames(5);
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), std::vector<std::string>{"long"});
  // No effect prefab was registered for "long", so the failed lookup must leave the effect
  // animator empty without holding back the voice or the show-up pose.
  EXPECT_EQ(scene->modelEftAnim.Get(), nullptr);
  EXPECT_EQ(sounds, std::vector<std::string>{"Talk/l1@2"});
  EXPECT_TRUE(scene->heroAnimator.Get()->animator.Get()->GetCurrentAnimatorStateInfo().IsName(S::kShowUpState));
}

TEST_P(ZhaoMuRewardSceneTest, ASecondCreateBeforeTheFirstModelArrivesShowsOnlyTheSecond) {
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(2, 4));
  scene->Create(Row(1, 2));  // before the first model, in the asynchronous loader
  ASSERT_TRUE(AwaitModel(scene));
  // The extra frames give the first hero's model and effect time to arrive late. With the
  // synchronous loader they were there before the second Create, which then has to remove them.
  RunFrames(10);
  EXPECT_EQ(ChildNames(scene->heroTrans.Get()), (std::vector<std::string>{"quick", "quickShowUp"}));
  EXPECT_EQ(ChildNames(scene->tsEft.Get()), std::vector<std::string>{"rarity2"});
  EXPECT_EQ(scene->modelObj.Get()->name(), "quick");
}

TEST_P(ZhaoMuRewardSceneTest, ASecondCreateDuringTheShowUpReplacesThePendingReEnableAndStopsTheOldVoice) {
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(1));  // a 1 s show-up
  ASSERT_TRUE(AwaitModel(scene));
  ASSERT_EQ(voices.size(), 1u);
  RunFrames(30);  // half of it
  EXPECT_FALSE(Turning(scene));
  scene->Create(Row(2));  // a 2 s show-up
  ASSERT_TRUE(AwaitModel(scene));
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_FALSE(voices[0].Get()->isPlaying()) << "the first hero's voice stops";
  EXPECT_TRUE(voices[1].Get()->isPlaying());
  // Counting from the first Create at 60 frames a second, this reaches about frame 90. The first
  // hero's re-enable was due at 60, the second's is due near 150, so turning must still be off.
  RunFrames(60);  // past the end of the first clip
  EXPECT_FALSE(Turning(scene)) << "the first hero's re-enable was removed";
  EXPECT_TRUE(scene->showingUp());
  ASSERT_TRUE(RunUntil([scene] { return Turning(scene); }, 90));
}

TEST_P(ZhaoMuRewardSceneTest, DragsDuringTheShowUpDoNothingAndAfterItTurnTheHero) {
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(1));
  ASSERT_TRUE(AwaitModel(scene));
  _3DClickListener* listener = scene->clickListener.Get();
  // The handler is called directly, so it is the scene's own state that has to ignore this drag.
  listener->onDrag({-50, 0, 0});
  EXPECT_EQ(Turn(scene), 0);
  ASSERT_TRUE(RunUntil([scene] { return Turning(scene); }, 90));
  // The previous pointer x minus the current one, times 0.1 degrees.
  listener->onDrag({-50, 0, 0});
  EXPECT_NEAR(Turn(scene), 5, 1e-3);
  // The argument is a step, not a position: -50 turned the hero by +5 degrees, and 30 now turns it
  // by -3, leaving 2. Read as positions, -50 to 30 would have given -8 and ended at -3.
  listener->onDrag({30, 0, 0});
  EXPECT_NEAR(Turn(scene), 2, 1e-3);
  // The next hero starts facing front.
  scene->Create(Row(2));
  // Checked without waiting for the new model, so the turn has to be reset within Create itself.
  EXPECT_EQ(Turn(scene), 0);
}

TEST_P(ZhaoMuRewardSceneTest, ShownAgainTheHeroIdlesAndItsEffectJumpsToItsEnd) {
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(1));
  ASSERT_TRUE(AwaitModel(scene));
  ASSERT_TRUE(RunUntil([scene] { return scene->modelEftAnim.Get() != nullptr; }));
  // Forgetting the first voice here means that anything recorded later comes from showing the
  // scene again.
  sounds.clear();
  scene->gameObject()->SetActive(false);
  scene->gameObject()->SetActive(true);
  RunFrames(1);
  EXPECT_TRUE(scene->heroAnimator.Get()->animator.Get()->GetCurrentAnimatorStateInfo().IsName(S::kIdleState));
  const auto effect = scene->modelEftAnim.Get()->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(effect.IsName(S::kShowUpState));
  // A normalized time of 1 is the end of the clip. Only a few frames of the 1 s effect have run,
  // so reaching 1 proves a jump and not normal play.
  EXPECT_GE(effect.normalizedTime, 1.0f);
  EXPECT_TRUE(sounds.empty()) << "no second voice";
}

TEST_P(ZhaoMuRewardSceneTest, DestroyingTheSceneReleasesItsLoadsAndStopsTheVoice) {
  S* scene = OpenScene();
  ASSERT_NE(scene, nullptr);
  scene->Create(Row(1));
  ASSERT_TRUE(AwaitModel(scene));
  RunFrames(3);
  // The list is copied because the scene's own goes away with it. The copies keep the handle
  // objects readable, and each must then report that it was released.
  std::vector<Assets::AssetHandlePtr> held = scene->assetHandles;
  ASSERT_GE(held.size(), 3u);  // set, rarity effect, model (and the show-up effect)
  _3DSceneManager::Instance->Destroy(Scenes::ZhaoMuRewardScene);
  RunFrames(2);
  EXPECT_FALSE(voices[0].Get()->isPlaying());
  for (const Assets::AssetHandlePtr& handle : held) EXPECT_FALSE(handle->IsValid());
}

}  // namespace
}  // namespace Veyrun::Testing
