/*
 * Checks how a speed given to an effect spreads to the particle systems, animators and tweens on
 * it and on its children. Each test builds an Effect, which keeps pointers to the parts it made so
 * their speeds can be read back directly. The first change of speed gathers the parts and later
 * ones reuse that list, so the order of adding parts and changing speed matters.
 */
#include <gtest/gtest.h>

#include "framework/effects/SkillFxBase.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

// An effect with a particle system, an animator and a tween on itself and on an inactive
// child, and, when asked, a timeline player.
struct Effect {
  // The timeline player is optional because its presence alone changes the outcome: the other
  // speeds are then left as they are.
  explicit Effect(bool withDirector) {
    root = Engine::GameObject::Create("Fx");
    Engine::GameObject* hidden = Engine::GameObject::Create("Later", root->transform());
    hidden->SetActive(false);
    for (Engine::GameObject* go : {root, hidden}) {
      particles.push_back(go->AddComponent<Engine::ParticleSystem>());
      animators.push_back(go->AddComponent<Engine::Animator>());
      tweens.push_back(go->AddComponent<Ui::TweenScale>());
    }
    if (withDirector) root->AddComponent<Engine::PlayableDirector>();
    fx = root->AddComponent<SkillFxBase>();
  }
  // Every driven speed equals `speed`.
  void ExpectDriven(float speed) const {
    for (auto* p : particles) EXPECT_FLOAT_EQ(p->simulationSpeed, speed);
    for (auto* a : animators) EXPECT_FLOAT_EQ(a->speed, speed);
    for (auto* t : tweens) EXPECT_FLOAT_EQ(t->timeScale, speed);
  }

  Engine::GameObject* root = nullptr;
  SkillFxBase* fx = nullptr;
  std::vector<Engine::ParticleSystem*> particles;
  std::vector<Engine::Animator*> animators;
  std::vector<Ui::Tweener*> tweens;
};

using SkillFxBaseTest = EngineTest;

TEST_F(SkillFxBaseTest, ANewSpeedReachesEveryParticleAnimatorAndTweenNeverBelowZero) {
  struct Case {
    float speed;
    float stored;
  };
  // A speed of -1 is stored and driven as 0.
  for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{0.5f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed);
    Effect e(false);
    e.fx->ChangeAniAndFxSpeed(c.speed);
    EXPECT_TRUE(e.fx->ifHadReset);
    EXPECT_FLOAT_EQ(e.fx->nowUseSpeed, c.stored);
    e.ExpectDriven(c.stored);
  }
}

TEST_F(SkillFxBaseTest, TheSameSpeedAgainChangesNothing) {
  Effect e(false);
  e.fx->ChangeAniAndFxSpeed(2);
  // The 7 is a marker: a second pass over the parts would overwrite it with 2.
  e.particles[0]->simulationSpeed = 7;
  e.fx->ChangeAniAndFxSpeed(2);
  EXPECT_FLOAT_EQ(e.particles[0]->simulationSpeed, 7);
}

TEST_F(SkillFxBaseTest, AnEffectWithATimelineKeepsItsOtherSpeeds) {
  Effect e(true);
  e.fx->ChangeAniAndFxSpeed(0);
  EXPECT_FLOAT_EQ(e.fx->nowUseSpeed, 0);
  EXPECT_EQ(e.fx->playableDirectors.size(), 1u);
  // The speed of 0 is stored, yet the parts still run at their initial 1.
  e.ExpectDriven(1);
}

TEST_F(SkillFxBaseTest, AGatheredEffectSkipsPartsDestroyedSinceAndKeepsItsArrays) {
  Effect e(false);
  e.fx->ChangeAniAndFxSpeed(2);
  // Destroys the child whose parts were already gathered, so the next change meets dead entries.
  Engine::Object::DestroyImmediate(e.root->transform()->GetChild(0)->gameObject());
  // Added after gathering: a pooled object keeps what it gathered the first time.
  auto* late = e.root->AddComponent<Engine::ParticleSystem>();
  e.fx->ChangeAniAndFxSpeed(3);
  EXPECT_FLOAT_EQ(e.particles[0]->simulationSpeed, 3);
  EXPECT_FLOAT_EQ(late->simulationSpeed, 1);
  // Still two: the destroyed system keeps its place and the late one is not added.
  EXPECT_EQ(e.fx->particles.size(), 2u);
}

}  // namespace
}  // namespace Veyrun::Testing
