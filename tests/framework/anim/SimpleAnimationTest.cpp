/*
 * Runs the small animation components frame by frame on models built in code and checks which clip
 * plays, when it gives way to another, and what the factory, movie and pointer components leave
 * behind. Most tests build their model through Model, which keeps its Animator in the fixture;
 * Frames then advances the engine, and the test compares the component's state names with the
 * Animator's start counter and last started clip. Because the steps are 0.05 s, clip lengths
 * translate into frame counts, and checks sit a little before or after a clip's end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "framework/anim/AnimationCode.h"
#include "framework/anim/AnimationFactory.h"
#include "framework/anim/ShowAnimation.h"
#include "framework/anim/TestComponents.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Scene.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

// The tests share a single animator pointer, and Model points it at the newest model. A test with
// two models must finish with the first one's Animator before building the second.
class SimpleAnimationTest : public EngineTest {
 protected:
  // The prefab registry is reached through static calls and outlives a test's objects, so builders
  // registered in one test are dropped here before the engine fixture is taken down.
  void TearDown() override {
    Assets::PrefabRegistry::Clear();
    EngineTest::TearDown();
  }
  // An inactive model with a clip player of these clips; T added and activated.
  template <class T>
  T* Model(std::vector<Engine::AnimationClip> clips, const std::function<void(T&)>& author = {}) {
    Engine::GameObject* go = Engine::GameObject::Create("Model");
    // The object stays inactive while its clips and T's fields are filled in, so that activation
    // on the last step already finds them. Activating earlier would let T start without its
    // authored list.
    go->SetActive(false);
    animator = go->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController = std::make_shared<Engine::RuntimeAnimatorController>();
    animator->runtimeAnimatorController->animationClips = std::move(clips);
    T* t = go->AddComponent<T>();
    if (author) author(*t);
    go->SetActive(true);
    return t;
  }
  // Steps of 0.05 s: 20 frames make a second, and a 0.3 s clip spans 6.
  static void Frames(int n) { Engine::Player::RunFrames(n, 0.05); }

  Engine::Animator* animator = nullptr;
};

TEST_F(SimpleAnimationTest, AnAttackReturnsToIdleAfterItsClipAtTheSpeed) {
  AnimationCode* code = Model<AnimationCode>({{"Idle", 1}, {"Run", 1}, {"Attack01", 1}, {"Damage", 0.5f}});
  Frames(1);
  EXPECT_EQ(code->nowState, "Run");
  EXPECT_FLOAT_EQ(code->attackTime, 1.0f);
  EXPECT_EQ(code->effectTime, 0.0f);
  // Speed 2 halves the 1 s attack to 0.5 s. After 9 frames (0.45 s) it still runs; after 11 (0.55
  // s) it has given way to Idle.
  code->ChangeSpeed(2);
  code->ChangeState("Attack01");
  EXPECT_EQ(animator->State("Attack01")->speed, 2.0f);
  EXPECT_EQ(animator->lastStart, Engine::Animator::Start::CrossFade);
  Frames(9);  // 0.45 s
  EXPECT_EQ(code->nowState, "Attack01");
  Frames(2);
  EXPECT_EQ(code->nowState, "Idle");

  // The attack also began from Run yet ended in Idle, whereas Damage returns to the state it
  // interrupted. At speed 2 the 0.5 s clip takes 0.25 s, which fits in six frames (0.3 s).
  code->ChangeState("Run");
  code->ChangeState("Damage");
  Frames(6);
  EXPECT_EQ(code->nowState, "Run");
}

TEST_F(SimpleAnimationTest, AMissingClipReplaysThePreviousAndTwoMissingPlayNothing) {
  AnimationCode* code = Model<AnimationCode>({{"Idle", 1}, {"Run", 1}});
  Frames(1);
  // Counted after the first frame, so the model's own start of Run is not taken for the replay.
  const int starts = animator->startCount;
  code->ChangeState("Attack02");
  EXPECT_EQ(code->nowState, "Run");
  // lastState keeps the name that was asked for, even though it had no clip, while nowState goes
  // back to the clip that really plays.
  EXPECT_EQ(code->lastState, "Attack02");
  EXPECT_EQ(animator->startCount, starts + 1);
  EXPECT_EQ(animator->lastStarted, "Run");

  // This model has neither the requested clip nor Idle or Run to fall back on. From here animator
  // means the new model's, so its start count is read afresh.
  AnimationCode* bare = Model<AnimationCode>({{"Boast", 1}});
  const int bareStarts = animator->startCount;
  bare->ChangeState("Attack02");
  Frames(3);
  EXPECT_EQ(animator->startCount, bareStarts);
}

TEST_F(SimpleAnimationTest, DeathDeactivatesTheModel) {
  AnimationCode* code = Model<AnimationCode>({{"Run", 1}, {"dead", 0.3f}});
  Frames(1);
  code->ChangeState("dead");
  // The state loops, so its end cannot be seen on the Animator; the test lets 0.4 s pass against a
  // 0.3 s clip instead.
  EXPECT_EQ(animator->State("dead")->wrapMode, Engine::WrapMode::Loop);
  Frames(8);
  EXPECT_FALSE(code->gameObject()->activeSelf());
}

TEST_F(SimpleAnimationTest, ShowAnimationPlaysTheListOnceThenRepeatsTheLast) {
  ShowAnimation* show = Model<ShowAnimation>({{"Idle", 0.2f}, {"Attack01", 0.3f}}, [](ShowAnimation& s) {
    s.animations = {"Idle", "Attack01"};
  });
  Frames(1);
  EXPECT_EQ(show->nowState, "Idle");
  std::vector<std::string> started;
  // Idle has already started in the first frame, so the list below collects just what follows it.
  int seen = animator->startCount;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    // The counter, not the name, reveals a start, because a repeat of Attack01 leaves lastStarted
    // unchanged. In 2 s, a 0.2 s Idle and 0.3 s attacks leave ample room for the three starts
    // required.
    if (animator->startCount != seen) started.push_back(animator->lastStarted);
    seen = animator->startCount;
  }
  ASSERT_GE(started.size(), 3u);
  for (const std::string& name : started) EXPECT_EQ(name, "Attack01");
}

TEST_F(SimpleAnimationTest, ShowAnimationWithNothingOrAnIndexPastTheEnd) {
  // Created before the models so that lines logged while they activate are caught as well.
  Engine::LogRecorder log;
  Model<ShowAnimation>({{"Idle", 1}});
  Frames(2);
  EXPECT_TRUE(log.Contains("ShowAnimation: no clips"));
  ShowAnimation* show = Model<ShowAnimation>({{"Idle", 1}}, [](ShowAnimation& s) {
    s.animations = {"Idle"};
    // Index 4 lies outside a list of one entry; the component reports it and still plays Idle.
    s.index = 4;
  });
  Frames(1);
  EXPECT_EQ(show->nowState, "Idle");
  EXPECT_TRUE(log.Contains("index 4 is past"));
}

TEST_F(SimpleAnimationTest, FactoryModelsComeFromBuiltInResources) {
  // This is the single prefab registered, so the role and the monster numbered 3 must both come
  // from it, and number 8 finds nothing. Body and Hand sit at different depths to show how far a
  // layer is passed down.
  Assets::PrefabRegistry::Register("Model/monster3", [](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("monster3", parent);
    Engine::GameObject* body = Engine::GameObject::Create("Body", root->transform());
    Engine::GameObject::Create("Hand", body->transform());
    body->AddComponent<Engine::SkinnedMeshRenderer>()->sharedMaterial =
        std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
    return root;
  });
  Engine::GameObject* role = AnimationFactory::GetRoleAnimationModel(3);
  Engine::GameObject* monster = AnimationFactory::GetMonsterAnimationModel(3);
  ASSERT_NE(role, nullptr);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(role->name(), monster->name());
  EXPECT_NE(role->GetComponent<AnimationCode>(), nullptr);

  Engine::GameObject* stage = Engine::GameObject::Create("Stage");
  stage->SetLayer(9);
  // Scale comes before position in the arguments; the two vectors differ so that a swap would
  // show.
  Engine::GameObject* placed = AnimationFactory::CreateMonster(3, stage->transform(), {2, 2, 2}, {1, 0, 5});
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform()->parent(), stage->transform());
  EXPECT_EQ(placed->layer(), 9);
  Engine::GameObject* body = placed->transform()->Find("Body")->gameObject();
  EXPECT_EQ(body->layer(), 9);
  // The stage's layer 9 reaches the model's root and its direct child, but the grandchild keeps
  // layer 0.
  EXPECT_EQ(placed->transform()->Find("Body/Hand")->gameObject()->layer(), 0);
  // A half turn can read back as 180 or -180 degrees, hence the absolute value.
  EXPECT_NEAR(std::abs(placed->transform()->localRotation().eulerAngles().y), 180.0f, 1e-3f);
  EXPECT_EQ(placed->transform()->localPosition(), (Engine::Vector3{1, 0, 5}));
  EXPECT_EQ(placed->transform()->localScale(), (Engine::Vector3{2, 2, 2}));

  Engine::GameObject* textured = AnimationFactory::GetAnimationModel("Model/monster3", "Materials/skin");
  ASSERT_NE(textured, nullptr);
  // No material exists under the requested path, and the body ends up with null rather than
  // keeping its Standard material.
  EXPECT_EQ(textured->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->sharedMaterial, nullptr);
  EXPECT_EQ(AnimationFactory::GetMonsterAnimationModel(8), nullptr);
}

TEST_F(SimpleAnimationTest, MoviePlaysThenTheMainSceneLoads) {
  Engine::GameObject::Create("Movie")->AddComponent<MoviePlay>();
  // One frame covers both the movie request and the scene change checked at the end.
  Frames(1);
  ASSERT_EQ(Engine::Handheld::movies().size(), 1u);
  const auto& movie = Engine::Handheld::movies()[0];
  EXPECT_EQ(movie.path, "Fmv.mp4");
  EXPECT_EQ(movie.controlMode, Engine::FullScreenMovieControlMode::Hidden);
  EXPECT_EQ(movie.scalingMode, Engine::FullScreenMovieScalingMode::AspectFill);
  EXPECT_EQ(movie.background, (Engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(GameMain::CurLoadLevelName, "MainScene");
}

TEST_F(SimpleAnimationTest, TestChangeAnimationCyclesWalkGrabAndRun) {
  Model<TestChangeAnimation>({{"walk", 1}, {"run", 1}, {"qinna_a", 1}});
  std::vector<std::string> started;
  int seen = animator->startCount;
  for (int i = 0; i < 120; ++i) {  // 6 s
    Frames(1);
    // At most one name is noted per frame, so two starts within a frame leave the later one.
    if (animator->startCount != seen) started.push_back(animator->lastStarted);
    seen = animator->startCount;
  }
  // The first frame starts "walk", then its update turns to "run" at once.
  EXPECT_EQ(started, (std::vector<std::string>{"run", "walk", "qinna_a"}));
}

TEST_F(SimpleAnimationTest, Animation2DTestShowsOnlyWhatItHas) {
  Engine::LogRecorder log;
  auto* go = Engine::GameObject::Create("Sprite2D");
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  auto* test = go->AddComponent<Animation2DTest>();
  test->spriteRenderer = renderer;
  test->animations = {"s0", "s1"};
  // A fixed seed makes the random positions repeatable from run to run.
  Engine::Random::InitState(5);
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    EXPECT_TRUE(renderer->sprite == "s0" || renderer->sprite == "s1");
    const Engine::Vector3 p = go->transform()->localPosition();
    EXPECT_GE(p.x, -4.0f);
    EXPECT_LE(p.x, 3.92f + 1e-4f);
  }
  // Twenty frames pass with two sprites missing, yet the shortage is logged once and not per
  // frame.
  EXPECT_EQ(log.Count("Animation2DTest: 2 sprites of four"), 1u);
}

TEST_F(SimpleAnimationTest, TestPositionMovesItsObjectWhereThePointerHits) {
  auto* camera = Engine::GameObject::Create("WorldCamera")->AddComponent<Engine::Camera>();
  Engine::GameObject* wall = Engine::GameObject::Create("Wall");
  wall->transform()->SetPosition({0, 0, 10});
  // The box is 2 deep around z = 10, so its near face lies at 10 - 1 = 9, where a ray from the
  // screen centre hits it.
  wall->AddComponent<Engine::BoxCollider>()->size = {4, 4, 2};
  Engine::GameObject* marker = Engine::GameObject::Create("Marker");
  auto* test = Engine::GameObject::Create("Picker")->AddComponent<TestPosition>();
  test->worldCamare = camera;
  test->goObjWorld = marker;
  Engine::Input::SetMousePosition(
      {static_cast<float>(Engine::Screen::width()) / 2, static_cast<float>(Engine::Screen::height()) / 2, 0});
  Frames(1);
  EXPECT_EQ(marker->transform()->position(), (Engine::Vector3{}));  // no press yet
  Engine::Input::PressKey(Engine::KeyCode::Mouse0);
  Frames(1);
  EXPECT_NEAR(test->hitPoint.z, 9.0f, 1e-3f);
  EXPECT_NEAR(marker->transform()->position().z, 9.0f, 1e-3f);
  // Input is reached through static calls, so the button is let go rather than left pressed.
  Engine::Input::ReleaseKey(Engine::KeyCode::Mouse0);
}

}  // namespace
}  // namespace Veyrun::Testing
