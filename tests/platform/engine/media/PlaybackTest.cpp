/*
 * Drives animators, particle systems, skeletons, mesh normals and Euler conversion through small
 * scenes and checks the state they leave behind. Animator tests build a model with a list of
 * clips, start one by name and let the player run fixed 0.1 s frames, so clip time can be worked
 * out by hand. The particle, skeleton and maths tests run no frames: they call the object and read
 * its fields at once.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

class PlaybackTest : public Testing::EngineTest {
 protected:
  Animator* MakeAnimator(std::vector<AnimationClip> clips) {
    auto* animator = GameObject::Create("Model")->AddComponent<Animator>();
    animator->runtimeAnimatorController = std::make_shared<RuntimeAnimatorController>();
    // The clips go in through the shared controller after it is assigned, but before a test first
    // reads the states made from it.
    animator->runtimeAnimatorController->animationClips = std::move(clips);
    return animator;
  }
};

TEST_F(PlaybackTest, ClipStatesFollowTheControllerAndAdvanceWithGameTime) {
  Animator* animator = MakeAnimator({{"Idle", 1.0f}, {"Attack01", 0.5f}});
  ASSERT_EQ(animator->states().size(), 2u);
  EXPECT_EQ(animator->states()[1].name, "Attack01");
  // An unknown name is refused without counting as a start.
  EXPECT_FALSE(animator->Play("Missing"));
  EXPECT_EQ(animator->startCount, 0);

  ASSERT_TRUE(animator->Play("Attack01"));
  animator->State("Attack01")->speed = 2;
  Player::RunFrames(6, 0.1);  // 0.6 s at speed 2: past the 0.5 s clip
  EXPECT_FALSE(animator->IsPlaying("Attack01"));
  // 0.6 s at speed 2 is 1.2 s of clip time, yet the ended clip rests at its own end, so the
  // normalized time is 1 and not 2.4.
  EXPECT_FLOAT_EQ(animator->State("Attack01")->normalizedTime(), 1.0f);

  animator->State("Idle")->wrapMode = WrapMode::Loop;
  ASSERT_TRUE(animator->CrossFade("Idle"));
  EXPECT_EQ(animator->lastStart, Animator::Start::CrossFade);
  Player::RunFrames(25, 0.1);  // 2.5 s of a looping 1 s clip
  EXPECT_TRUE(animator->IsPlaying("Idle"));
  // 2.5 s wraps to 0.5 s in a 1 s clip; the tolerance allows for one 0.1 s frame more or less.
  EXPECT_NEAR(animator->State("Idle")->time, 0.5f, 0.11f);

  // A new controller gives new states.
  animator->runtimeAnimatorController = std::make_shared<RuntimeAnimatorController>();
  EXPECT_TRUE(animator->states().empty());
  EXPECT_FALSE(animator->isPlaying());
}

TEST_F(PlaybackTest, PlayingAgainKeepsTheTimeOfAPlayingClipAndRestartsAnEndedOne) {
  Animator* animator = MakeAnimator({{"Run", 1.0f}});
  animator->Play("Run");
  Player::RunFrames(3, 0.1);
  animator->Play("Run");
  EXPECT_NEAR(animator->State("Run")->time, 0.3f, 1e-4f);
  // From 0.3 s, ten more frames reach 1.3 s, past the end of the 1 s clip.
  Player::RunFrames(10, 0.1);
  ASSERT_FALSE(animator->IsPlaying("Run"));
  animator->Play("Run");
  EXPECT_EQ(animator->State("Run")->time, 0.0f);
}

TEST_F(PlaybackTest, ParticleCallsWithChildrenReachInactiveChildren) {
  GameObject* root = GameObject::Create("Fx");
  auto* top = root->AddComponent<ParticleSystem>();
  GameObject* child = GameObject::Create("Spark", root->transform());
  auto* spark = child->AddComponent<ParticleSystem>();
  child->SetActive(false);

  top->Simulate(2.0f);
  EXPECT_EQ(spark->time, 2.0f);
  EXPECT_TRUE(spark->hasParticles());
  spark->useAutoRandomSeed = false;
  // With false as the last argument the simulation goes on from where it was: 2.0 + 0.5 = 2.5 s.
  top->Simulate(0.5f, true, false);
  EXPECT_EQ(top->time, 2.5f);
  EXPECT_FALSE(spark->lastSimulateSeeded);

  top->Play(false);
  EXPECT_TRUE(top->isPlaying());
  EXPECT_FALSE(spark->isPlaying());
  // The second true also clears the particles, and the first carries that to the inactive child.
  top->Stop(true, true);
  EXPECT_FALSE(top->hasParticles());
  EXPECT_FALSE(spark->hasParticles());
  top->Simulate(-1.0f);
  EXPECT_EQ(top->time, 0.0f);
}

TEST_F(PlaybackTest, EulerAnglesUndoEuler) {
  // Each angle is compared directly with its input, so results must be signed: -90 has to come
  // back as -90, not as the equal turn 270.
  const Vector3 cases[] = {{0.75f, 0, -1.5f}, {30, 45, 60}, {-10, 170, 5}, {0, -90, 0}};
  for (const Vector3& e : cases) {
    const Vector3 back = Quaternion::Euler(e.x, e.y, e.z).eulerAngles();
    EXPECT_NEAR(back.x, e.x, 1e-3f);
    EXPECT_NEAR(back.y, e.y, 1e-3f);
    EXPECT_NEAR(back.z, e.z, 1e-3f);
  }
}

TEST_F(PlaybackTest, NormalsComeFromTheTrianglesAroundAVertex) {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
  // Index 9 has no vertex among the four, so that triangle adds nothing; vertex 0 gets its normal
  // from the first one, and vertex 3, in no triangle, stays at zero.
  mesh.triangles = {0, 1, 2, 0, 1, 9};  // the second triangle points past the vertices
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.normals.size(), 4u);
  EXPECT_EQ(mesh.normals[0], (Vector3{0, 0, 1}));
  EXPECT_EQ(mesh.normals[3], (Vector3{}));
}

TEST_F(PlaybackTest, SkeletonRefusesAnAnimationItLacks) {
  auto* spine = GameObject::Create("Spine")->AddComponent<SkeletonAnimation>();
  spine->animationNames = {"idle", "attack"};
  ASSERT_NE(spine->SetAnimation(0, "attack", true), nullptr);
  // The refusal returns null and leaves "attack" as the current entry of track 0.
  EXPECT_EQ(spine->SetAnimation(0, "fly", false), nullptr);
  ASSERT_NE(spine->GetCurrent(0), nullptr);
  EXPECT_EQ(spine->GetCurrent(0)->animation, "attack");
  EXPECT_TRUE(spine->GetCurrent(0)->loop);
  EXPECT_EQ(spine->GetCurrent(1), nullptr);
}

}  // namespace
}  // namespace Veyrun::Engine
