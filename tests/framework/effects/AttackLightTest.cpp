/*
 * Plays attack lights by animation name through AttackLightConfig and checks when they show, hide
 * or drop an effect. Most tests build a model, call PlayLight, then advance frames of one 0.02 s
 * fixed step and count game seconds until a condition holds. Battle speed and effect root come
 * from a fake that tests change while a light is running. The fake is put in place after booting
 * and taken out before the base teardown.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/effects/AttackLightConfig.h"
#include "framework/effects/CountingLight.h"
#include "framework/effects/EffectTestSteps.h"
#include "framework/effects/IBattleViewReads.h"
#include "framework/effects/WithEffect.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

// Both values are read through virtual calls, so a test can change the speed between two steps.
// The root stays null except in the test that drops an effect under the ships.
class FakeBattleView final : public IBattleViewReads {
 public:
  float speed = 1;
  Engine::Transform* root = nullptr;
  float PlaySpeed() override { return speed; }
  Engine::Transform* EffectRoot() override { return root; }
};

class AttackLightTest : public EntryTest, protected EffectTestSteps {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    // The address is handed over, not a copy, so later writes to battle.speed reach the code under
    // test. TearDown resets the seam because the fake dies with the fixture.
    BattleViewReadsSeam::Set(&battle);
  }
  void TearDown() override {
    BattleViewReadsSeam::Set(nullptr);
    EntryTest::TearDown();
  }

  // A model whose "Attack01" light (delay 0.2 s, light time 0.5 s) glows with two particle
  // systems, started as a template copy is.
  LightBase* Model() {
    model = Engine::GameObject::Create("Hero");
    // The object stays inactive until delays, names and lights are filled in, so nothing wakes
    // with half its fields set.
    model->SetActive(false);
    config = model->AddComponent<AttackLightConfig>();
    Engine::GameObject* glow = Engine::GameObject::Create("Glow", model->transform());
    auto* light = glow->AddComponent<LightBase>();
    light->delayTime = 0.2f;
    light->lightTime = 0.5f;
    outer = glow->AddComponent<Engine::ParticleSystem>();
    inner = Engine::GameObject::Create("Spark", glow->transform())->AddComponent<Engine::ParticleSystem>();
    config->animationNames = {"Attack01"};
    config->lights = {light};
    model->SetActive(true);
    Steps(1);
    return light;
  }
  bool Shown() const { return config->lights[0]->gameObject()->activeSelf(); }

  // Game seconds from now until the light shows, and from then until it hides again.
  std::pair<double, double> ShowAndHide() {
    // The second wait starts where the first ended, so the sum counts from the call as well. With
    // a delay of 0.2 s and a light time of 0.5 s the result is about {0.2, 0.5}: the light time
    // includes the delay, and the light is visible for 0.3 s.
    const double shown = SecondsUntil([&] { return Shown(); }, 3);
    const double hidden = SecondsUntil([&] { return !Shown(); }, 3);
    return {shown, shown + hidden};
  }

  FakeBattleView battle;
  Engine::GameObject* model = nullptr;
  AttackLightConfig* config = nullptr;
  Engine::ParticleSystem* outer = nullptr;
  Engine::ParticleSystem* inner = nullptr;
};

TEST_F(AttackLightTest, ALightShowsFromTheFirstStepAfterItsDelayAndHidesAfterItsTimeAtThePlaySpeed) {
  struct Case {
    float speed;
    double show, hide;
  };
  // Both times are divided by the play speed: at speed 2, 0.2 / 2 = 0.1 s and 0.5 / 2 = 0.25 s.
  for (const Case& c : {Case{1, 0.2, 0.5}, Case{2, 0.1, 0.25}}) {
    SCOPED_TRACE(c.speed);
    LightBase* light = Model();
    EXPECT_FALSE(Shown());  // hidden until played
    battle.speed = c.speed;
    config->PlayLight("Attack01");
    EXPECT_EQ(config->tempNowAni, "Attack01");
    EXPECT_EQ(outer->simulationSpeed, c.speed);
    EXPECT_EQ(inner->simulationSpeed, c.speed);

    const auto [shown, hidden] = ShowAndHide();
    EXPECT_GE(shown, c.show - 1e-6);
    // The state changes on a step, so it may come up to one step late: between 0.2 and 0.22 s at
    // speed 1. The small margin absorbs rounding.
    EXPECT_LE(shown, c.show + kStep + 1e-6);
    EXPECT_GE(hidden, c.hide - 1e-6);
    EXPECT_LE(hidden, c.hide + kStep + 1e-6);
    EXPECT_EQ(outer->playCount, 1);
    EXPECT_EQ(inner->playCount, 1);
    EXPECT_EQ(inner->stopCount, 1);
    EXPECT_EQ(light->nowBfState, LightBase::kEnded);
    EXPECT_EQ(light->tempTime, 0.0f);

    // Unhooked: it stays as it is.
    Steps(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(inner->stopCount, 1);
    Engine::Object::Destroy(model);
    Steps(1);
  }
}

TEST_F(AttackLightTest, AnInterruptDuringTheDelayHidesTheLightForGood) {
  LightBase* light = Model();
  config->PlayLight("Attack01");
  Steps(3);
  config->InterruptLight();
  EXPECT_EQ(light->tempTime, 0.0f);
  // One second is past both the delay and the light time. A light still running would have shown
  // and hidden again by now, so the play count of 0 is what proves it never started.
  Steps(50);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(outer->playCount, 0);
  // Stopping reaches the particle systems even though the delay was not over and they never
  // played.
  EXPECT_EQ(outer->stopCount, 1);

  // Interrupting a light that does not play changes nothing.
  config->InterruptLight();
  EXPECT_EQ(outer->stopCount, 1);

  // A light that shows is cut at once.
  config->PlayLight("Attack01");
  SecondsUntil([&] { return Shown(); }, 1);
  ASSERT_TRUE(Shown());
  config->InterruptLight();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(outer->stopCount, 2);
}

TEST_F(AttackLightTest, ALightStartedWhilePausedWaitsForTheBattleToGoOnAndAShowingOneFollowsTheSpeed) {
  LightBase* light = Model();
  battle.speed = 0;
  config->PlayLight("Attack01");
  // Two seconds of game time pass at speed 0, ten times the delay, and none of it counts towards
  // the delay.
  Steps(100);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(light->nowBfState, LightBase::kWaiting);

  battle.speed = 1;
  const double shown = SecondsUntil([&] { return Shown(); }, 3);
  EXPECT_GE(shown, 0.2 - 1e-6);
  // The window is one step wider than for a light played at a running speed.
  EXPECT_LE(shown, 0.2 + 2 * kStep + 1e-6);
  EXPECT_EQ(outer->simulationSpeed, 1.0f);

  battle.speed = 2;
  Steps(1);
  EXPECT_EQ(outer->simulationSpeed, 2.0f);
  EXPECT_EQ(inner->simulationSpeed, 2.0f);
  // The remaining 0.3 s or so of light time pass at twice the speed.
  const double rest = SecondsUntil([&] { return !Shown(); }, 3);
  EXPECT_LE(rest, 0.15 + kStep + 1e-6);
}

TEST_F(AttackLightTest, DestroyingTheModelTakesItsLightsOffTheFixedStep) {
  LightBase* light = Model();
  config->PlayLight("Attack01");
  // 0.04 s is well inside the 0.2 s delay, so the model is destroyed while its light is still
  // waiting.
  Steps(2);
  Engine::Ref<LightBase> ref(light);
  Engine::Object::Destroy(model);
  Steps(40);  // a step on a destroyed light would be caught by the sanitizer
  EXPECT_FALSE(ref);
}

TEST_F(AttackLightTest, AWithEffectDropsItsEffectOnceAfterItsDelayOnGameTimeEvenWhenInterrupted) {
  Engine::GameObject* ships = Engine::GameObject::Create("Ships");
  ships->transform()->SetPosition({5, 0, 0});
  battle.root = ships->transform();
  battle.speed = 2;  // not followed: the delay is game time

  Engine::GameObject* spark = Engine::GameObject::Create("Spark");
  Engine::MarkTemplate(spark, [](Engine::Transform* parent) { return Engine::GameObject::Create("Spark", parent); });

  model = Engine::GameObject::Create("Hero");
  model->SetActive(false);
  model->transform()->SetPosition({10, 0, 0});
  config = model->AddComponent<AttackLightConfig>();
  Engine::GameObject* drop = Engine::GameObject::Create("Drop", model->transform());
  drop->transform()->SetLocalPosition({1, 0, 2});
  auto* light = drop->AddComponent<WithEffect>();
  light->delayTime = 0.3f;
  light->withEffect = spark;
  config->animationNames = {"Attack01"};
  config->lights = {light};
  model->SetActive(true);
  Steps(1);
  EXPECT_FALSE(drop->activeSelf());

  config->PlayLight("Attack01");
  // Unlike a LightBase, which stays hidden through its delay, this one activates its object as
  // soon as it is played.
  EXPECT_TRUE(drop->activeSelf());
  Steps(5);
  config->PlayLight("Attack01");  // starts the delay again, not a second drop
  Steps(2);
  config->InterruptLight();
  const double dropped = SecondsUntil([] { return !Engine::Journal::Spawns().empty(); }, 2);
  // Two steps passed between the second play and this measurement, so the drop is due after 0.3 -
  // 0.04 = 0.26 s. Counting from the first play would give 0.16 s, and following speed 2 would
  // give less still.
  EXPECT_GE(dropped, 0.3 - 2 * kStep - 1e-6);
  EXPECT_LE(dropped, 0.3 + kStep + 1e-6);
  Steps(50);
  ASSERT_EQ(Engine::Journal::Spawns().size(), 1u);
  const Engine::SpawnRecord& spawn = Engine::Journal::Spawns()[0];
  EXPECT_EQ(spawn.templateName, "Spark");
  EXPECT_EQ(spawn.parent.Get(), ships->transform());
  // The drop stands at (10, 0, 0) + (1, 0, 2) = (11, 0, 2) in the world. Relative to the ships at
  // (5, 0, 0) that is (6, 0, 2).
  EXPECT_EQ(spawn.localPosition, (Engine::Vector3{6, 0, 2}));
  EXPECT_EQ(spawn.localScale, Engine::Vector3::one());
  EXPECT_FALSE(drop->activeSelf());

  // Gone before its delay: nothing is dropped.
  config->PlayLight("Attack01");
  Steps(2);
  Engine::Object::Destroy(model);
  Steps(30);
  EXPECT_EQ(Engine::Journal::Spawns().size(), 1u);
}

TEST_F(AttackLightTest, NamesAndLightsOfUnequalLengthPairOnlyTheirCommonEntriesAndSaySoOnce) {
  model = Engine::GameObject::Create("Hero");
  config = model->AddComponent<AttackLightConfig>();
  auto* a = Engine::GameObject::Create("A", model->transform())->AddComponent<CountingLight>();
  auto* b = Engine::GameObject::Create("B", model->transform())->AddComponent<CountingLight>();
  config->animationNames = {"Attack01", "Attack02", "Attack01"};
  config->lights = {a, nullptr};
  config->tempNowAni = "Attack03";

  Engine::LogRecorder log;
  config->PlayLight("Attack02");  // a name without a light
  // The second entry pairs with a null light, so nothing starts and the current name is left
  // alone.
  EXPECT_EQ(config->tempNowAni, "Attack03");
  config->PlayLight("Attack01");
  // The name is listed twice, but its second entry lies beyond the end of the lights, so the light
  // starts only once.
  EXPECT_EQ(a->started, 1);
  EXPECT_EQ(config->tempNowAni, "Attack01");
  config->InterruptLight();
  EXPECT_EQ(a->stopped, 1);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  EXPECT_TRUE(log.Contains("\"Hero\": 3 animation names but 2 lights"));

  config->animationNames = {"Attack01"};
  // The lists are now longer on the other side: only b has a name, so a keeps its count of 1.
  config->lights = {b, a};
  config->PlayLight("Attack01");
  EXPECT_EQ(b->started, 1);
  EXPECT_EQ(a->started, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
