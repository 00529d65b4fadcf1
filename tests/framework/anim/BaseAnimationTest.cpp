/*
 * Checks BaseAnimation on a model built in code, with a real Animator, an attack light and three
 * weapon trails. Requests go in by two doors: ChangeState, which may refuse depending on the clip
 * now playing, and ChangeStateNow, which the tests use to put the model in a given state. Results
 * are read from the state name, from the Animator's start count, speeds and clip times, and from
 * the light's counter. The actor's state reaches the component through a seam that the fixture
 * fills before each test and empties after it. Time passes only when a test runs frames.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/anim/BaseAnimation.h"
#include "framework/anim/StateEnum.h"
#include "framework/effects/AttackLightConfig.h"
#include "framework/effects/IBattleFxReads.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

// Keeps a running total that is not reset between clips, so tests compare it with a value taken
// beforehand.
class CountingLight final : public LightBase {
 public:
  int started = 0;
  void StartPlay() override { ++started; }
};

// The actor's state is the int the handle points at.
class FakeBattleReads final : public IBattleFxReads {
 public:
  std::string GetNumberFxStrById(int32_t) override { return ""; }
  // The handle is untyped, so a test must store a pointer to an int in it; anything else would be
  // misread by the cast. An empty handle reads as -1.
  int32_t ActorState(const BattleActorHandle& actor) override {
    return actor ? *static_cast<const int*>(actor.get()) : -1;
  }
};

// Lengths are in seconds, and the tests calculate with them: Attack02 lasts 1.5 s, which is 90
// frames. Attack09 is absent on purpose, for the lookup of an unknown clip.
const std::vector<Engine::AnimationClip> kAllClips = {
    {"Idle", 1},        {"Run", 0.8f},      {"Attack01", 1}, {"NAttack01", 1}, {"NAttack02", 1},
    {"Attack02", 1.5f}, {"Attack03", 1.5f}, {"Dead01", 2},   {"Boast", 1},
};

class BaseAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleFxReadsSeam::Set(&reads);
  }
  // The seam holds the address of a member of this fixture, so it is emptied before the fixture
  // object goes away.
  void TearDown() override {
    BattleFxReadsSeam::Set(nullptr);
    EngineTest::TearDown();
  }

  // The object stays inactive until its clips, lights and trails are in place, because the
  // component reads its clips and starts Idle on activation. Each call points the fixture's
  // animator, lights and light at the newest model; an older one can no longer be reached through
  // them.
  BaseAnimation* Model(std::vector<Engine::AnimationClip> clips = kAllClips) {
    Engine::GameObject* go = Engine::GameObject::Create("Hero");
    go->SetActive(false);
    animator = go->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController = std::make_shared<Engine::RuntimeAnimatorController>();
    animator->runtimeAnimatorController->animationClips = std::move(clips);
    lights = go->AddComponent<AttackLightConfig>();
    light = Engine::GameObject::Create("Light", go->transform())->AddComponent<CountingLight>();
    lights->animationNames = {"Attack02"};
    lights->lights = {light};
    auto* anim = go->AddComponent<BaseAnimation>();
    // Two names against three trails: the last trail has no matching name, which the trail test
    // relies on.
    anim->animationNames = {"a", "b"};
    for (int i = 0; i < 3; ++i)
      anim->trails.emplace_back(
          Engine::GameObject::Create("Trail", go->transform())->AddComponent<Engine::WeaponTrail>());
    go->SetActive(true);
    return anim;
  }
  // A frame is 1/60 s, so 30 frames are half a second.
  static void Frames(int n) { Engine::Player::RunFrames(n, 1.0 / 60.0); }

  Engine::Animator* animator = nullptr;
  AttackLightConfig* lights = nullptr;
  CountingLight* light = nullptr;
  FakeBattleReads reads;
};

// No frame is run before the checks, so the clip list and the Idle start must be ready as soon as
// the model is activated. The attack list takes Attack01 and the NAttack clips but leaves out
// Attack02 and Attack03, which count as skills.
TEST_F(BaseAnimationTest, CreationTakesTheClipsAndStartsIdle) {
  BaseAnimation* anim = Model();
  EXPECT_EQ(anim->attackList, (std::vector<std::string>{"Attack01", "NAttack01", "NAttack02"}));
  EXPECT_EQ(anim->nowState, "Idle");
  EXPECT_TRUE(animator->IsPlaying("Idle"));
  EXPECT_EQ(anim->attackLightConfig.Get(), lights);
  EXPECT_FLOAT_EQ(anim->GetAnimationTime("Attack02"), 1.5f);
  EXPECT_EQ(anim->GetAnimationTime("Attack09"), 0.0f);
  EXPECT_TRUE(anim->IsIdle());
}

// A normal attack yields to Run, death and a skill, but not to Idle or Boast. A skill yields to
// another skill or a normal attack, and also holds against Idle and Boast. Idle, Run, Boast and
// Dead01 give way in the rows listed for them.
TEST_F(BaseAnimationTest, RequestsWhileAClipPlays) {
  struct Case {
    const char* current;
    const char* requested;
    const char* outcome;
  };
  const Case cases[] = {
      {"Idle", "Run", "Run"},
      {"Idle", "Boast", "Boast"},
      {"Run", "Attack02", "Attack02"},
      {"Dead01", "Idle", "Idle"},
      {"Boast", "Idle", "Idle"},
      {"NAttack01", "Idle", "NAttack01"},
      {"NAttack01", "Run", "Run"},
      {"NAttack01", "Dead01", "Dead01"},
      {"NAttack01", "Attack02", "Attack02"},
      {"NAttack01", "Boast", "NAttack01"},
      {"Attack02", "Idle", "Attack02"},
      {"Attack02", "Attack02", "Attack02"},
      {"Attack02", "Attack03", "Attack03"},
      {"Attack02", "NAttack02", "NAttack02"},
      {"Attack02", "Boast", "Attack02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " then " << c.requested);
    BaseAnimation* anim = Model();
    // The starting clip is set without the rules under test, so that only the second request is
    // judged by them.
    anim->ChangeStateNow(c.current);
    Frames(2);
    // Taken after the starting clip has begun, so a later rise can come only from the request
    // being tested.
    const int starts = animator->startCount;
    anim->ChangeState(c.requested);
    EXPECT_EQ(anim->nowState, c.outcome);
    // A refused request starts nothing.
    if (std::string(c.outcome) == c.current && std::string(c.requested) != c.current) {
      EXPECT_EQ(animator->startCount, starts);
    }
    Engine::Object::Destroy(anim->gameObject());
    Frames(1);
  }
}

// Both clips are 0.5 s in when they are requested again, well before their ends. The skill keeps
// its time, above 0.3 s, while the normal attack is back at exactly 0.
TEST_F(BaseAnimationTest, ASkillIsNotRestartedButANormalAttackIs) {
  BaseAnimation* anim = Model();
  anim->ChangeState("Attack02");
  Frames(30);
  anim->ChangeState("Attack02");
  EXPECT_GT(animator->State("Attack02")->time, 0.3f);
  anim->ChangeStateNow("NAttack01");
  Frames(30);
  anim->ChangeState("NAttack01");
  EXPECT_EQ(animator->State("NAttack01")->time, 0.0f);
  EXPECT_TRUE(animator->IsPlaying("NAttack01"));
}

// Each request names Attack01, yet the state moves along the attack list and wraps after its third
// entry. Without an Attack01 clip the turn is not taken at all: the model stays in Idle although
// it has both NAttack clips.
TEST_F(BaseAnimationTest, NormalAttacksTakeTurnsOnlyWhenAttack01Exists) {
  BaseAnimation* full = Model();
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) {
    full->ChangeStateNow("Attack01");
    played.push_back(full->nowState);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Attack01", "NAttack01", "NAttack02", "Attack01"}));

  BaseAnimation* partial = Model({{"Idle", 1}, {"NAttack01", 1}, {"NAttack02", 1}});
  partial->ChangeState("Attack01");
  EXPECT_EQ(partial->nowState, "Idle");
}

// A missing Attack04 falls back to Attack02, then to Attack01; a missing Dead01 falls back to
// Idle. In the last row even Idle is missing: the state name still becomes Idle, but no clip
// starts.
TEST_F(BaseAnimationTest, MissingClipsFallBack) {
  struct Case {
    std::vector<Engine::AnimationClip> clips;
    const char* requested;
    const char* outcome;
    bool plays;
  };
  const Case cases[] = {
      {{{"Idle", 1}, {"Attack01", 1}, {"Attack02", 1}}, "Attack04", "Attack02", true},
      {{{"Idle", 1}, {"Attack01", 1}}, "Attack04", "Attack01", true},
      {{{"Idle", 1}}, "Dead01", "Idle", true},
      {{{"Run", 1}}, "Dead01", "Idle", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    BaseAnimation* anim = Model(c.clips);
    // Building the model may already have started Idle, so the count is taken after that.
    const int starts = animator->startCount;
    anim->ChangeStateNow(c.requested);
    EXPECT_EQ(anim->nowState, c.outcome);
    EXPECT_EQ(animator->startCount > starts, c.plays);
  }
}

// The attack speed is the time one attack may take, and clips are only ever quickened to fit it.
// NAttack01 lasts 1 s: 0.5 gives 1 / 0.5 = 2, while 2 would give 0.5 but stays at 1, and 0 also
// leaves 1.
TEST_F(BaseAnimationTest, SpeedsOfAttacksRunsAndOtherClips) {
  struct Case {
    float attackSpeed;
    float speed;
  };
  for (const Case& c : {Case{0.5f, 2}, Case{2, 1}, Case{0, 1}, Case{1, 1}}) {
    BaseAnimation* anim = Model();
    anim->attackSpeed = c.attackSpeed;
    anim->ChangeStateNow("NAttack01");
    EXPECT_FLOAT_EQ(animator->State("NAttack01")->speed, c.speed) << c.attackSpeed;
  }
  // The walk speed is held between 0.1 and 2, and the limited value is written back to the field:
  // 5 becomes 2 and 0.01 becomes 0.1.
  for (const auto& [wanted, stored] : {std::pair{5.0f, 2.0f}, {0.01f, 0.1f}, {1.5f, 1.5f}}) {
    BaseAnimation* anim = Model();
    anim->walkSpeed = wanted;
    anim->ChangeStateNow("Run");
    EXPECT_FLOAT_EQ(anim->walkSpeed, stored);
    EXPECT_FLOAT_EQ(animator->State("Run")->speed, stored);
  }
  BaseAnimation* anim = Model();
  anim->forceSpeed = 1.25f;
  anim->ChangeStateNow("Dead01");
  EXPECT_FLOAT_EQ(animator->State("Dead01")->speed, 1.25f);
}

// The steps depend on their order, since the kind of start is decided by the clip being left as
// well as the one entered. Idle is faded in after Run but started outright after Attack01.
TEST_F(BaseAnimationTest, CrossFadesOnlyBetweenIdleAndRun) {
  BaseAnimation* anim = Model();
  anim->ChangeStateNow("Run");
  EXPECT_EQ(animator->lastStart, Engine::Animator::Start::CrossFade);
  anim->ChangeStateNow("Idle");
  EXPECT_EQ(animator->lastStart, Engine::Animator::Start::CrossFade);
  anim->ChangeStateNow("Attack01");
  EXPECT_EQ(animator->lastStart, Engine::Animator::Start::Play);
  anim->ChangeStateNow("Idle");
  EXPECT_EQ(animator->lastStart, Engine::Animator::Start::Play);
}

TEST_F(BaseAnimationTest, AFinishedAttackReturnsToIdleOrRepeatsWhileChannelling) {
  BaseAnimation* anim = Model();
  anim->ChangeState("Attack02");
  Frames(95);  // 1.58 s: the clip ended in the frame before
  EXPECT_EQ(anim->nowState, "Idle");

  // With the actor's state at 3 the finished attack begins again. 200 frames are 3.33 s, more than
  // two lengths of the 1.5 s clip, so staying in Attack02 proves the repeat. The pointer is shared
  // with the component, so the change to 2 below is seen without setting it again, and the next
  // end of the clip leads to Idle.
  auto state = std::make_shared<int>(3);
  anim->baseActive = state;
  anim->ChangeState("Attack02");
  Frames(200);
  EXPECT_EQ(anim->nowState, "Attack02");
  *state = 2;
  Frames(95);
  EXPECT_EQ(anim->nowState, "Idle");
}

TEST_F(BaseAnimationTest, EverySwitchTurnsTrailsOffAndTellsTheLights) {
  BaseAnimation* anim = Model();
  for (auto& trail : anim->trails) trail->emit = true;
  // Only Attack02 has a light entry. Entering it adds one start and records its name; entering Run
  // adds none and leaves the recorded name as it was.
  const int started = light->started;
  anim->ChangeStateNow("Attack02");
  EXPECT_FALSE(anim->trails[0]->emit);
  EXPECT_FALSE(anim->trails[1]->emit);
  EXPECT_TRUE(anim->trails[2]->emit);  // beyond the animation names
  EXPECT_EQ(light->started, started + 1);
  EXPECT_EQ(lights->tempNowAni, "Attack02");
  anim->ChangeStateNow("Run");
  EXPECT_EQ(light->started, started + 1);
  EXPECT_EQ(lights->tempNowAni, "Attack02");
}

// The object has no Animator, so the state name is never set, not even to Idle.
TEST_F(BaseAnimationTest, WithoutAClipPlayerEveryRequestIsIgnored) {
  auto* anim = Engine::GameObject::Create("Plain")->AddComponent<BaseAnimation>();
  anim->ChangeState("Attack01");
  Frames(2);
  EXPECT_EQ(anim->nowState, "");
}

}  // namespace
}  // namespace Veyrun::Testing
