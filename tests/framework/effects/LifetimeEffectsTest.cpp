/*
 * Checks that effects which remove, hide, show or move themselves do so after the right amount of
 * game time, and that ending them early works. Each effect is authored on an inactive object,
 * activated, then stepped in 0.02 s frames until a condition holds. Objects expected to disappear
 * are watched through an Engine::Ref, which reads false once its object is destroyed. Tolerances
 * of a few hundredths of a second cover the frame on which a change lands.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/TimeLine.h"
#include "framework/effects/BattleTextEffects.h"
#include "framework/effects/EffectTestSteps.h"
#include "framework/effects/FlyEffect.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

class LifetimeEffectsTest : public EntryTest, protected EffectTestSteps {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
  }

  // An unnamed effect object carrying T.
  template <class T>
  T* Make(const std::function<void(T&)>& author = {}) {
    // Hides the helper of the same name in the base, so tests can pass the authoring function as
    // the only argument.
    return EffectTestSteps::Make<T>("Fx", author);
  }
};

TEST_F(LifetimeEffectsTest, DeleteEftLivesItsTimeAtTheBattleSpeed) {
  struct Case {
    float deleteTime;
    float speed;
    double lifetime;
  };
  // A deleteTime of 0 falls back to 2 s. The speed divides the lifetime, so the same default lasts
  // 2 / 2 = 1 s at speed 2.
  for (const Case& c : {Case{0, 1, 2.0}, Case{0, 2, 1.0}, Case{0.5f, 1, 0.5}}) {
    SCOPED_TRACE(testing::Message() << "deleteTime " << c.deleteTime << " speed " << c.speed);
    DeleteEft* fx = Make<DeleteEft>([&](DeleteEft& e) {
      e.deleteTime = c.deleteTime;
      e.ChangeAniAndFxSpeed(c.speed);
    });
    Engine::Ref<Engine::GameObject> go(fx->gameObject());
    const double lived = SecondsUntil([&] { return !go; });
    EXPECT_NEAR(lived, c.lifetime, 0.05);
  }
}

TEST_F(LifetimeEffectsTest, DeleteEftAtSpeedZeroKeepsItsTimeAndAPooledOneIsOnlyDeactivated) {
  // A negative speed is raised to 0. The 200 steps make 4 s, twice the default lifetime, and the
  // remaining time still reads 2.
  DeleteEft* paused = Make<DeleteEft>([](DeleteEft& e) { e.ChangeAniAndFxSpeed(-3); });
  EXPECT_EQ(paused->nowUseSpeed, 0.0f);
  Steps(200);
  EXPECT_FLOAT_EQ(paused->tempTime, 2.0f);
  EXPECT_EQ(paused->deleteTime, 2.0f);  // the default is stored back

  DeleteEft* pooled = Make<DeleteEft>([](DeleteEft& e) {
    e.deleteTime = 0.1f;
    // Having a url marks the effect as pooled: when its 0.1 s are over it is switched off and
    // stays alive for reuse.
    e.oldUrl = "Effects/BattleFX/Hit";
  });
  Steps(10);
  ASSERT_TRUE(Engine::Ref<DeleteEft>(pooled));
  EXPECT_FALSE(pooled->gameObject()->activeSelf());
  EXPECT_FALSE(pooled->ifWorking);
}

TEST_F(LifetimeEffectsTest, DeleteEftTimelinesFollowAndAnEarlyEndJumpsToItsLastSeconds) {
  DeleteEft* fx = Make<DeleteEft>([](DeleteEft& e) {
    auto* director = Engine::GameObject::Create("Timeline", e.transform())->AddComponent<Engine::PlayableDirector>();
    (void)director;
    e.deleteTime = 4;
    e.whenLogEndDelTime = 0.5f;
    e.ChangeAniAndFxSpeed(2);
    // The reset runs during authoring, before the object is activated, and the director must still
    // be listed only once afterwards.
    e.HandReset();
  });
  ASSERT_EQ(fx->playableDirectors.size(), 1u);
  Engine::PlayableDirector* director = fx->playableDirectors[0].Get();
  Steps(25);  // 0.5 s at speed 2
  // 25 steps are 0.5 s, or 1 s at speed 2. The countdown goes from 4 to 3 while the timeline's own
  // time goes from 0 to 1.
  EXPECT_NEAR(fx->tempTime, 3.0f, 1e-3f);
  EXPECT_NEAR(director->time, 1.0, 1e-3);
  const int evaluated = director->evaluateCount;

  fx->StopAndDestoryThisFx();
  // The timeline jumps to where 0.5 s remain, 4 - 0.5 = 3.5, and is evaluated once there. A second
  // call changes neither its time nor its evaluation count.
  EXPECT_NEAR(director->time, 3.5, 1e-3);
  EXPECT_EQ(director->evaluateCount, evaluated + 1);
  EXPECT_FLOAT_EQ(fx->tempTime, 0.5f);
  fx->StopAndDestoryThisFx();
  EXPECT_NEAR(director->time, 3.5, 1e-3);
  EXPECT_EQ(director->evaluateCount, evaluated + 1);
}

TEST_F(LifetimeEffectsTest, EarlyEndsThatDestroyAtOnceOrWaitForTheirOwnTime) {
  struct Case {
    bool ownTime;
    float logEnd;
    bool goneAtOnce;
  };
  // Only an effect with neither its own time nor a log end time goes at once. Using its own time
  // keeps it alive in both other cases.
  for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 0.5f, false}}) {
    SCOPED_TRACE(testing::Message() << "own time " << c.ownTime << " log end " << c.logEnd);
    DeleteEft* fx = Make<DeleteEft>([&](DeleteEft& e) {
      e.ifUseFxOwnTime = c.ownTime;
      e.whenLogEndDelTime = c.logEnd;
    });
    Steps(1);
    Engine::Ref<Engine::GameObject> go(fx->gameObject());
    fx->StopAndDestoryThisFx();
    // The object is switched off within the call, but its destruction is seen only after the next
    // step.
    EXPECT_EQ(!go->activeSelf(), c.goneAtOnce);
    Steps(1);
    EXPECT_EQ(!go, c.goneAtOnce);
    Engine::Object::Destroy(go.Get());
    Steps(1);
  }
}

TEST_F(LifetimeEffectsTest, ChargingEffectEndsOnlyOnceItsTimeIsUp) {
  DeleteEft* fx = Make<DeleteEft>([](DeleteEft& e) { e.deleteTime = 0.1f; });
  Steps(1);
  Engine::Ref<Engine::GameObject> go(fx->gameObject());
  // Two of the five steps in 0.1 s have passed at most, so time remains and the call is ignored.
  fx->StopFxWhenXuLiJieShu();
  Steps(1);
  EXPECT_TRUE(go);
  fx->tempTime = 0;
  fx->StopFxWhenXuLiJieShu();
  Steps(1);
  EXPECT_FALSE(go);
}

TEST_F(LifetimeEffectsTest, DelayShowFollowsTheBattleSpeed) {
  Engine::GameObject* holder = Engine::GameObject::Create("Shown");
  auto* shown = holder->AddComponent<Ui::Sprite>();
  DelayShow* fx = Make<DelayShow>([&](DelayShow& e) {
    e.showObj = shown;
    e.delay = 1;
    e.ChangeAniAndFxSpeed(2);
  });
  EXPECT_FALSE(shown->enabled());
  EXPECT_NEAR(SecondsUntil([&] { return shown->enabled(); }), 0.5, 0.03);
  EXPECT_FALSE(fx->ifWorking);
}

TEST_F(LifetimeEffectsTest, FlightArrivesThenCallsBackAfterItsWait) {
  struct Case {
    float duration;
    double arrives;
  };
  // A duration of zero or less puts the object at its target at once. The callback still waits its
  // 0.1 s after arrival.
  for (const Case& c : {Case{1, 1.0}, Case{0, 0.0}, Case{-1, 0.0}}) {
    SCOPED_TRACE(testing::Message() << "duration " << c.duration);
    auto* tex = Engine::GameObject::Create("Coin")->AddComponent<Ui::Texture>();
    FlyEffect* fly = Make<FlyEffect>([&](FlyEffect& e) { e.tex = tex; });
    Engine::Ref<Engine::GameObject> go(fly->gameObject());
    std::string called;
    const Engine::Vector3 to{10, -5, 0};
    fly->Create(
        "Textures/coin", c.duration, {0, 0, 0}, to, [&](const Payload& p) { called = p.AsString(); }, Payload("done"));
    EXPECT_EQ(tex->mainTexture, "Textures/coin");
    const double arrived = SecondsUntil([&] { return (go->transform()->position() - to).magnitude() < 1e-3f; });
    EXPECT_NEAR(arrived, c.arrives, 0.05);
    EXPECT_TRUE(called.empty());
    const double calledAfter = SecondsUntil([&] { return !called.empty(); });
    EXPECT_NEAR(calledAfter, 0.1, 0.05);
    EXPECT_EQ(called, "done");
    Steps(1);
    EXPECT_FALSE(go);
  }
}

TEST_F(LifetimeEffectsTest, HideEftHidesAgainAfterEachActivation) {
  Engine::GameObject* other = Engine::GameObject::Create("Other");
  HideEft* fx = Make<HideEft>([&](HideEft& e) {
    e.hideTime = 0.5f;
    e.obj = other;
  });
  Engine::GameObject* go = fx->gameObject();
  EXPECT_NEAR(SecondsUntil([&] { return !go->activeSelf(); }), 0.5, 0.05);
  EXPECT_FALSE(other->activeSelf());
  // A second spent hidden must not count towards the next activation, which gets its full 0.5 s.
  Steps(50);
  go->SetActive(true);
  EXPECT_NEAR(SecondsUntil([&] { return !go->activeSelf(); }), 0.5, 0.05);
}

TEST_F(LifetimeEffectsTest, TimedSelfRemovalAndItsCancellation) {
  TimeLine* timeline = TimeLine::GetInstance();
  ASSERT_NE(timeline, nullptr);
  const size_t before = timeline->Count();
  BaseEffect* base = Make<BaseEffect>([](BaseEffect& e) { e.eftTime = 0.3f; });
  GetGold* gold = Make<GetGold>();
  gold->txtGold = Engine::GameObject::Create("Txt", gold->transform())->AddComponent<Ui::Label>();
  gold->Create(1250);
  EXPECT_EQ(gold->txtGold->text, "1250");
  SimpleDeleteEft* simple = Make<SimpleDeleteEft>([](SimpleDeleteEft& e) { e.deleteTime = 0.7f; });
  Engine::Ref<Engine::GameObject> a(base->gameObject()), b(gold->gameObject()), c(simple->gameObject());
  Steps(1);
  // Three effects were made but only two calls were added, so one of them keeps its time without
  // the timeline.
  EXPECT_EQ(timeline->Count(), before + 2);
  EXPECT_NEAR(SecondsUntil([&] { return !a; }), 0.3, 0.05);
  // Each wait starts where the last one ended: 0.3 s, then 0.5 s in total for the gold, then 0.7 s
  // for the last effect.
  EXPECT_NEAR(SecondsUntil([&] { return !b; }), 0.2, 0.05);
  EXPECT_NEAR(SecondsUntil([&] { return !c; }), 0.2, 0.05);

  // Gone before its time: the pending call goes with it.
  GetGold* early = Make<GetGold>();
  Steps(1);
  EXPECT_EQ(timeline->Count(), before + 1);
  Engine::Object::Destroy(early->gameObject());
  Steps(1);
  EXPECT_EQ(timeline->Count(), before);
}

TEST_F(LifetimeEffectsTest, DelayShowAnimShowsItsObjectAndRestartsTheAnimation) {
  DelayShowAnim* fx = Make<DelayShowAnim>([](DelayShowAnim& e) {
    e.delay = 0.4f;
    auto* frames = e.gameObject()->AddComponent<Engine::SpriteFrameAnimation>();
    // A frame other than 0, so that the reset on showing can be seen.
    frames->frameIndex = 3;
    e.anim = frames;
  });
  Engine::GameObject* go = fx->gameObject();
  EXPECT_FALSE(go->activeSelf());
  EXPECT_NEAR(SecondsUntil([&] { return go->activeSelf(); }), 0.4, 0.05);
  EXPECT_EQ(fx->anim->frameIndex, 0);
  EXPECT_EQ(fx->anim->resetCount, 1);
}

}  // namespace
}  // namespace Veyrun::Testing
