/*
 * Runs playback components for a set number of simulated frames and compares their state with
 * values worked out from the frame length. The first fixture needs just the engine and covers
 * reversed particles, texture scrolling, spine replay, the preview buttons and the frame rate
 * label. The second adds the asset system, because NormalEffect loads its prefab by path and the
 * result turns up under the parent some frames later. Setup order matters in several tests, since
 * components act when their object becomes active or on the first frame.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/effects/ChangeRenderQ.h"
#include "framework/effects/NormalEffect.h"
#include "framework/effects/PlaybackEffects.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class PlaybackEffectsTest : public EngineTest {
 protected:
  // With the default step a system at speed 1 moves 0.05 s a frame and one at speed 2 moves 0.1 s.
  static void Frames(int n, double dt = 0.05) { Engine::Player::RunFrames(n, dt); }
};

TEST_F(PlaybackEffectsTest, ParticlesRunBackFromTheStartTimeAndLoop) {
  Engine::GameObject* root = Engine::GameObject::Create("Fx");
  // Activation is what gathers the systems and jumps to the start time, so the children, speeds
  // and startTime must be in place before it.
  root->SetActive(false);
  auto* top = root->AddComponent<Engine::ParticleSystem>();
  Engine::GameObject* childObject = Engine::GameObject::Create("Spark", root->transform());
  auto* spark = childObject->AddComponent<Engine::ParticleSystem>();
  spark->simulationSpeed = 2;
  Engine::GameObject* off = Engine::GameObject::Create("Off", root->transform());
  off->AddComponent<Engine::ParticleSystem>();
  // Switched off before the root is activated, so it must be missing from the gathered list.
  off->SetActive(false);
  auto* reserve = root->AddComponent<EffectPlayReserve>();
  reserve->startTime = 0.3f;
  root->SetActive(true);

  ASSERT_EQ(reserve->particleSystems.size(), 2u);  // active systems only
  EXPECT_FLOAT_EQ(top->time, 0.3f);
  EXPECT_FLOAT_EQ(spark->time, 0.3f);

  Frames(1);
  EXPECT_NEAR(top->time, 0.25f, 1e-5f);
  EXPECT_NEAR(spark->time, 0.2f, 1e-5f);
  // The simulation itself ran with automatic seeding off. Going backwards means simulating again
  // from the beginning each frame, and a new seed each time would make the particles jump.
  EXPECT_FALSE(spark->lastSimulateSeeded);
  EXPECT_TRUE(spark->useAutoRandomSeed);  // restored after each simulation
  Frames(1);
  EXPECT_NEAR(spark->time, 0.1f, 1e-5f);
  Frames(2);  // the spark passed 0 and starts over
  // simulationTimes holds the offset from the start time, counted downwards. After four frames the
  // spark is at -0.4, beyond its 0.3 s, so it returns to 0; the top system has used 0.2 s and
  // stands at 0.1.
  EXPECT_NEAR(reserve->simulationTimes[1], 0.0f, 1e-6f);
  EXPECT_NEAR(top->time, 0.1f, 1e-5f);
}

TEST_F(PlaybackEffectsTest, WithoutLoopASystemThatRanOutIsStoppedAndCleared) {
  Engine::GameObject* root = Engine::GameObject::Create("Fx");
  root->SetActive(false);
  auto* top = root->AddComponent<Engine::ParticleSystem>();
  auto* reserve = root->AddComponent<EffectPlayReserve>();
  // Two frames use up 0.1 s, so the third takes the system below zero.
  reserve->startTime = 0.1f;
  reserve->loop = false;
  root->SetActive(true);
  Frames(3);
  EXPECT_FALSE(top->isPlaying());
  EXPECT_FALSE(top->hasParticles());
  // The offset is about -0.15 after three frames; a loop would have put it back to 0.
  EXPECT_LT(reserve->simulationTimes[0], -0.1f);
}

TEST_F(PlaybackEffectsTest, TextureScrollsWithGameTime) {
  Engine::Random::InitState(1);
  Engine::GameObject* go = Engine::GameObject::Create("Beam");
  auto* renderer = go->AddComponent<Engine::MeshRenderer>();
  renderer->sharedMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Beam"));
  auto* scroll = go->AddComponent<MetarialChange>();
  scroll->render = renderer;
  scroll->offX = 2;
  scroll->offY = -1;
  Frames(4);
  // The starting offset is drawn at random as 0 or 1 and added to both axes, so the test reads it
  // back instead of assuming one. With t = 0.2 and b = 1 the offset would be (1.4, 0.8).
  const float b = scroll->initialBeamOffset;
  EXPECT_TRUE(b == 0 || b == 1);
  const float t = Engine::Time::time();
  // material() gives the renderer its own copy, and that copy is what scrolls; other users of the
  // shared one see no change.
  const Engine::Vector2 offset = renderer->material()->GetTextureOffset("_MainTex");
  EXPECT_NEAR(offset.x, t * 2 + b, 1e-5f);
  EXPECT_NEAR(offset.y, -t + b, 1e-5f);
  // The shared material stays as it was.
  EXPECT_EQ(renderer->sharedMaterial->GetTextureOffset("_MainTex"), (Engine::Vector2{}));
}

TEST_F(PlaybackEffectsTest, SpineReplaysOnceOnEachEnabling) {
  Engine::GameObject* go = Engine::GameObject::Create("Spine");
  auto* spine = go->AddComponent<Engine::SkeletonAnimation>();
  // Set looping on purpose, so the non-looping track found later must come from the replay.
  spine->SetAnimation(0, "show", true);
  auto* replay = go->AddComponent<ReplaySpine>();
  // Finds the skeleton on the same object, which the test relies on instead of assigning the
  // field.
  replay->Reset();
  EXPECT_EQ(replay->skeletonAnimation.Get(), spine);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(spine->GetCurrent(0)->animation, "show");
  EXPECT_FALSE(spine->GetCurrent(0)->loop);
  // One call is the test's own and one comes from enabling again. Adding the component to an
  // already active object therefore set nothing.
  EXPECT_EQ(spine->setCount, 2);
}

TEST_F(PlaybackEffectsTest, PreviewButtonsDriveSpineAndParticles) {
  Engine::GameObject* go = Engine::GameObject::Create("Preview");
  auto* preview = go->AddComponent<PlaySpinePartical>();
  auto button = [&](const char* name) {
    return Engine::GameObject::Create(name, go->transform())->AddComponent<Ui::Button>();
  };
  preview->btnStart = button("Start");
  preview->btnResume = button("Resume");
  preview->btnPause = button("Pause");
  preview->spineAnim = go->AddComponent<Engine::SkeletonAnimation>();
  preview->par = go->AddComponent<Engine::ParticleSystem>();
  preview->nowSpineState = "attack";
  // The buttons are assigned after AddComponent, so their handlers can only be attached later;
  // this frame gives the component time to do that before the first Invoke.
  Frames(1);
  preview->btnPause->Invoke();
  EXPECT_EQ(preview->spineAnim->timeScale, 0.0f);
  EXPECT_TRUE(preview->par->isPaused());
  // Pressed while paused: Start has to undo the pause as well as begin the chosen animation again,
  // looping.
  preview->btnStart->Invoke();
  EXPECT_EQ(preview->spineAnim->timeScale, 1.0f);
  EXPECT_EQ(preview->spineAnim->GetCurrent(0)->animation, "attack");
  EXPECT_TRUE(preview->spineAnim->GetCurrent(0)->loop);
  // One simulate call rewinds the particles before they play on.
  EXPECT_EQ(preview->par->simulateCount, 1);
  EXPECT_TRUE(preview->par->isPlaying());
  preview->btnPause->Invoke();
  preview->btnResume->Invoke();
  EXPECT_EQ(preview->spineAnim->timeScale, 1.0f);
  EXPECT_TRUE(preview->par->isPlaying());
}

TEST_F(PlaybackEffectsTest, FrameRateOverHalfASecondOfRealTime) {
  Engine::GameObject* go = Engine::GameObject::Create("Fps");
  auto* fps = go->AddComponent<FPSShow>();
  fps->txtFps = go->AddComponent<Ui::Label>();
  Frames(30, 0.02);  // 0.6 s of 50 frames a second: one measure
  const std::string text = fps->txtFps->text;
  ASSERT_EQ(text.rfind("FPS: ", 0), 0u) << text;
  // The point plus two digits make three characters from the point to the end.
  ASSERT_EQ(text.size() - text.find('.'), 3u) << text;  // two decimals
  // The tolerance covers a measure that closes one frame late, such as 26 frames over 0.5 s, which
  // reads 52.
  EXPECT_NEAR(std::stod(text.substr(5)), 50.0, 2.5);
  // The count starts again after a measure, so only the frames since the half second remain, about
  // five of the thirty.
  EXPECT_LT(fps->frames, 10);
}

// Registers two prefabs under the folder that NormalEffect puts before a name: one with a texture
// and a rotation to overwrite, one with neither.
class NormalEffectTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    AddPrefab("Effects/heroEffects/Glow", [](Engine::Transform* parent) {
      Engine::GameObject* root = Engine::GameObject::Create("Glow", parent);
      root->AddComponent<Ui::Texture>();
      // A tilted prefab makes the later identity check prove that placing the effect resets its
      // rotation.
      root->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
      return root;
    });
    AddPrefab("Effects/heroEffects/Plain",
              [](Engine::Transform* parent) { return Engine::GameObject::Create("Plain", parent); });
    StartAssets(false);
    parent = Engine::GameObject::Create("Parent")->transform();
  }
  Engine::Transform* parent = nullptr;
};

TEST_F(NormalEffectTest, AFoundEffectIsPlacedWithItsQueueAndDepth) {
  NormalEffect glow("Glow", parent, 3, 4, 2, 3050, 12);
  // Loading finishes in a later frame, so the child cannot be expected right after construction.
  RunUntil([&] { return parent->childCount() > 0; });
  ASSERT_EQ(parent->childCount(), 1);
  Engine::GameObject* go = parent->GetChild(0)->gameObject();
  EXPECT_EQ(go->transform()->localPosition(), (Engine::Vector3{3, 4, 0}));
  EXPECT_EQ(go->transform()->localScale(), (Engine::Vector3{2, 2, 2}));
  EXPECT_EQ(go->transform()->localRotation(), Engine::Quaternion::identity());
  auto* change = go->GetComponent<ChangeRenderQ>();
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->renderQueue, 3050);
  EXPECT_TRUE(change->runOnlyOnce);
  EXPECT_EQ(go->GetComponent<Ui::Texture>()->depth, 12);

  // A render queue of 0 means no ChangeRenderQ is added, and without a texture the depth has
  // nothing to act on.
  NormalEffect plain("Plain", parent, 0, 0, 1, 0, 0);
  RunUntil([&] { return parent->childCount() > 1; });
  ASSERT_EQ(parent->childCount(), 2);
  EXPECT_EQ(parent->GetChild(1)->gameObject()->GetComponent<ChangeRenderQ>(), nullptr);
}

TEST_F(NormalEffectTest, AMissingOrUnsafePathOnlyLogs) {
  log->Clear();
  NormalEffect missing("Nothing", parent, 0, 0, 1, 3000, 5);
  NormalEffect escape("../../Config/Hero", parent, 0, 0, 1, 3000, 5);
  // There is no child to wait for, so a fixed number of frames gives both loads time to fail. The
  // second name climbs out of the effects folder and must end like a missing one, with a log line
  // and an empty parent.
  RunFrames(5);
  EXPECT_TRUE(log->Contains("no res :Effects/heroEffects/Nothing"));
  EXPECT_TRUE(log->Contains("no res :Effects/heroEffects/../../Config/Hero"));
  EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
}  // namespace Veyrun::Testing
