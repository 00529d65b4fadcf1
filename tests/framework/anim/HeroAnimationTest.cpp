/*
 * Checks that the named actions of HeroAnimation, such as attacking, walking and dying, end in the
 * right clip state. One table drives each action from a chosen starting state and reads the
 * resulting state name. A second test follows a single model through a chain of calls, checking
 * speeds, repeated requests, stopping and resuming. Its steps build on one another, so their order
 * matters.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/anim/HeroAnimation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

class HeroAnimationTest : public EngineTest {
 protected:
  // Clips are assigned while the object is inactive, so the component finds them when it is
  // activated. There are no lights or trails here, which the component must accept.
  HeroAnimation* Model(std::vector<Engine::AnimationClip> clips) {
    Engine::GameObject* go = Engine::GameObject::Create("Hero");
    go->SetActive(false);
    animator = go->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController = std::make_shared<Engine::RuntimeAnimatorController>();
    animator->runtimeAnimatorController->animationClips = std::move(clips);
    auto* anim = go->AddComponent<HeroAnimation>();
    go->SetActive(true);
    return anim;
  }

  Engine::Animator* animator = nullptr;
};

// Dead01 lasts 2 s and the others 1 s, so an attack's speed is simply 1 divided by the time asked
// for.
const std::vector<Engine::AnimationClip> kClips = {{"Idle", 1},     {"Run", 1},      {"Attack01", 1},
                                                   {"Attack02", 1}, {"Attack03", 1}, {"Dead01", 2}};

// The second argument of NormalAttack picks the attack: 0 gives Attack01 and 2 gives Attack03.
// Where the model lacks the attack, it ends in Attack02, the one attack clip it has. A normal
// attack or Idle can be refused, while ForcePlayAnimation and InitAnimation break even a skill.
TEST_F(HeroAnimationTest, RequestsGoThroughTheClipStateRules) {
  struct Case {
    const char* what;
    std::vector<Engine::AnimationClip> clips;
    const char* from;
    std::function<void(HeroAnimation&)> act;
    const char* state;
  };
  const std::vector<Case> cases = {
      {"attack", kClips, "Idle", [](HeroAnimation& a) { a.NormalAttack(0.5f, 0); }, "Attack01"},
      {"attack in a skill", kClips, "Attack02", [](HeroAnimation& a) { a.NormalAttack(1, 0); }, "Attack02"},
      {"special attack", kClips, "Idle", [](HeroAnimation& a) { a.NormalAttack(1, 2); }, "Attack03"},
      {"special attack the model lacks",
       {{"Idle", 1}, {"Attack02", 1}},
       "Idle",
       [](HeroAnimation& a) { a.NormalAttack(1, 1); },
       "Attack02"},
      {"walk", kClips, "Idle", [](HeroAnimation& a) { a.Walk(5); }, "Run"},
      {"death", kClips, "Attack01", [](HeroAnimation& a) { a.Dead(); }, "Dead01"},
      {"skill by name", kClips, "Run", [](HeroAnimation& a) { a.EffectSkill("Attack02"); }, "Attack02"},
      {"any state by name", kClips, "Idle", [](HeroAnimation& a) { a.UseAnimate("Dead01"); }, "Dead01"},
      {"refused idle", kClips, "Attack01", [](HeroAnimation& a) { a.Idle(); }, "Attack01"},
      {"forced", kClips, "Attack02", [](HeroAnimation& a) { a.ForcePlayAnimation("Idle"); }, "Idle"},
      {"start", kClips, "Attack02", [](HeroAnimation& a) { a.InitAnimation(); }, "Run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from an empty engine, so no model of an earlier row is still running.
    Engine::Player::ResetEngine();
    HeroAnimation* anim = Model(c.clips);
    anim->ChangeStateNow(c.from);
    c.act(*anim);
    EXPECT_EQ(anim->nowState, c.state);
  }
}

TEST_F(HeroAnimationTest, SpeedsAndRepeatedRequests) {
  HeroAnimation* anim = Model(kClips);
  anim->NormalAttack(0.5f, 0);
  EXPECT_EQ(animator->State("Attack01")->speed, 2.0f);  // a 1 s clip in 0.5 s

  // 5 is above the limit for walking and is stored as 2.
  anim->Walk(5);
  EXPECT_EQ(anim->walkSpeed, 2.0f);
  // Of the three requests that follow, only the first Idle starts a clip: the walk is already
  // running and the second Idle repeats the state. Hence exactly one more start.
  const int starts = animator->startCount;
  anim->Walk(1);  // already walking: only the speed is kept for the next walk
  anim->Idle();
  anim->Idle();
  EXPECT_EQ(animator->startCount, starts + 1);

  // Starting afresh drops the attack speed of 0.5 set above back to 1 and runs at normal speed.
  anim->InitAnimation();
  EXPECT_EQ(anim->attackSpeed, 1.0f);
  EXPECT_EQ(animator->State("Run")->speed, 1.0f);

  // The recorder must exist before the call whose message it is to catch.
  Engine::LogRecorder log;
  anim->ForcePlayAnimation("Dead01");
  EXPECT_TRUE(log.Contains("force play"));

  // Dead01 was forced last, so resuming must go on with that clip and not fall back to Idle.
  anim->Stop();
  EXPECT_FALSE(animator->isPlaying());
  anim->GoOn();
  EXPECT_TRUE(animator->IsPlaying("Dead01"));
}

}  // namespace
}  // namespace Veyrun::Testing
