/*
 * Checks HeroAnimator, which drives an Animator state machine through the Speed parameter,
 * triggers and direct plays. The main evidence is the engine's journal of animator calls: a test
 * notes its length, acts, and compares the calls added since, order included. Helpers first bring
 * the model into a situation such as running, casting or dying, and tables then state which calls
 * an action makes there. Clips, turn counters and light counters are checked beside the calls.
 * Frames are run by hand, so a check straight after an action sees its immediate effect.
 */
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/anim/HeroAnimator.h"
#include "framework/anim/HeroController.h"
#include "framework/effects/AttackLightConfig.h"
#include "framework/effects/CountingLight.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

using Calls = std::vector<std::string>;

// The members are public because the tables take pointers such as &HeroAnimatorTest::Standing; C++
// does not allow a derived test class to form these from protected members.
class HeroAnimatorTest : public EngineTest {
 public:
  // A model "Hero" with its animator, lights for "Attack01", "Attack02" and "Attack03", and the
  // driver, started.
  HeroAnimator* Model(HeroControllerShape shape = {}, bool controller = true, const std::string& pose = "") {
    // The object is inactive while its parts are added, so the driver finds its animator and
    // default pose already set when it starts.
    Engine::GameObject* go = Engine::GameObject::Create("Hero");
    go->SetActive(false);
    animator = go->AddComponent<Engine::Animator>();
    if (controller) animator->runtimeAnimatorController = HeroController(shape);
    lights = go->AddComponent<AttackLightConfig>();
    lights->animationNames = {"Attack01", "Attack02", "Attack03"};
    for (int i = 0; i < 3; ++i) {
      light[i] = Engine::GameObject::Create("Light", go->transform())->AddComponent<CountingLight>();
      lights->lights.emplace_back(light[i]);
    }
    hero = go->AddComponent<HeroAnimator>();
    hero->animator = animator;
    hero->defaultPose = pose;
    go->SetActive(true);
    // The driver makes calls of its own while starting. They are run and then wiped from the
    // journal, so that Since(0) begins with the test's own actions.
    Frames(1);
    Engine::Journal::Clear();
    return hero;
  }

  // A frame is 0.02 s here, the same step that appears in the journal as Update 0.02 after a
  // forced attack.
  static void Frames(int n) { Engine::Player::RunFrames(n, 0.02); }
  std::string Clip() const {
    const Engine::AnimationClip* clip = animator->GetCurrentAnimatorClip(0);
    return clip ? clip->name : "(none)";
  }
  // Runs until the model shows `clip` with no transition under way.
  void Until(const std::string& clip) {
    // Gives up after 500 frames, which is 10 s, so a clip that never comes fails the test instead
    // of hanging it. The assertions leave only this helper: the calling test carries on after a
    // failure.
    for (int i = 0; i < 500 && (Clip() != clip || animator->IsInTransition()); ++i) Frames(1);
    ASSERT_EQ(Clip(), clip);
    ASSERT_FALSE(animator->IsInTransition());
  }
  // The animator calls since `from`, as "call text value".
  static Calls Since(size_t from) {
    Calls out;
    const auto& calls = Engine::Journal::AnimatorCalls();
    for (size_t i = from; i < calls.size(); ++i) {
      std::string line = calls[i].call;
      if (!calls[i].text.empty()) line += " " + calls[i].text;
      // Just these three calls have their number written out; the others show the name and text
      // alone. The %g format drops trailing zeros, so a speed of 1 reads "SetSpeed 1".
      if (calls[i].call == "SetFloat" || calls[i].call == "Update" || calls[i].call == "SetSpeed") {
        char number[32];
        std::snprintf(number, sizeof number, " %g", static_cast<double>(calls[i].value));
        line += number;
      }
      out.push_back(line);
    }
    return out;
  }
  // The journal's present length: pass it to Since or Started to get only the calls made
  // afterwards.
  static size_t Mark() { return Engine::Journal::AnimatorCalls().size(); }

  // Situations of the model, for the tables below.
  void Standing() {}
  // One frame is enough to begin the change to running but not to finish it, so the clip is still
  // Idle01 and a transition is under way.
  void LeavingIdle() {
    hero->Walk(1);
    Frames(1);
  }
  void Running() {
    hero->Walk(1);
    Until("Run01");
  }
  void Attacking() {
    hero->NormalAttack(false);
    Until("Attack01");
  }
  void Casting() {
    hero->SkillAttack(false);
    Until("Skill01");
  }
  // No frames are run: the forced clip counts as current straight away.
  void Releasing() { hero->ForcePlayAnimation("Shifang01"); }
  void Dying() {
    hero->Dead();
    Until("Dead01");
  }
  // The attacks and skills started since `from`.
  static Calls Started(size_t from) {
    // The interrupt trigger is filtered out because setting it is also a SetTrigger call but
    // starts no attack or skill.
    Calls out;
    for (const std::string& call : Since(from))
      if ((call.starts_with("SetTrigger") || call.starts_with("Play")) && call.find("Interrapt") == std::string::npos)
        out.push_back(call);
    return out;
  }

  Engine::Animator* animator = nullptr;
  AttackLightConfig* lights = nullptr;
  CountingLight* light[3] = {};
  HeroAnimator* hero = nullptr;
};

// The model is built by hand because Model wipes the journal and adds lights, while here the
// start-up calls are the subject and the absence of lights is checked. Of three attack parameters
// only two are counted, but all three skills are. The final Update 0 makes the pose show without
// moving time on.
TEST_F(HeroAnimatorTest, StartCountsTheParametersAndShowsTheDefaultPoseAtOnce) {
  Engine::GameObject* go = Engine::GameObject::Create("Hero");
  go->SetActive(false);
  animator = go->AddComponent<Engine::Animator>();
  animator->runtimeAnimatorController = HeroController({.attacks = 3, .skills = 3});
  hero = go->AddComponent<HeroAnimator>();
  hero->animator = animator;
  hero->defaultPose = "Shifang01";
  go->SetActive(true);
  Frames(1);
  EXPECT_EQ(hero->attackNum, 2);
  EXPECT_EQ(hero->skillNum, 3);
  EXPECT_EQ(animator->updateMode, Engine::AnimatorUpdateMode::AnimatePhysics);
  EXPECT_FALSE(hero->attackLightConfig);
  EXPECT_EQ(Clip(), "Shifang01");
  EXPECT_EQ(Since(0), (Calls{"SetFloat Speed 0", "Play Shifang01", "Update 0"}));

  EXPECT_FLOAT_EQ(hero->GetAnimationTime("Skill02"), 1.2f);
  EXPECT_EQ(hero->GetAnimationTime("Skill09"), 0.0f);
}

// With one attack parameter all four attacks are Attack01; with two or three they alternate, so
// Attack03 never gets a turn. The lights follow the same split, 4 and 0 or 2 and 2.
TEST_F(HeroAnimatorTest, NormalAttacksTakeTurnsOverAtMostTwoAttackParameters) {
  struct Case {
    int attacks;
    Calls started;
    int lights01, lights02;
  };
  const Calls alternate = {"SetTrigger Attack01", "SetTrigger Attack02", "SetTrigger Attack01", "SetTrigger Attack02"};
  for (const Case& c :
       {Case{1, Calls(4, "SetTrigger Attack01"), 4, 0}, Case{2, alternate, 2, 2}, Case{3, alternate, 2, 2}}) {
    SCOPED_TRACE(c.attacks);
    Engine::Player::ResetEngine();
    Model({.attacks = c.attacks});
    for (int i = 0; i < 4; ++i) {
      const size_t mark = Mark();
      hero->NormalAttack(false);
      const Calls started = Started(mark);
      ASSERT_EQ(started.size(), 1u);
      // The state has the name of its trigger, so cutting off "SetTrigger " gives the clip to wait
      // for. Waiting for Idle01 afterwards lets each attack start from rest.
      Until(started[0].substr(std::string("SetTrigger ").size()));
      Until("Idle01");
    }
    EXPECT_EQ(Started(0), c.started);
    EXPECT_EQ(light[0]->started, c.lights01);
    EXPECT_EQ(light[1]->started, c.lights02);
  }
}

// What a normal attack does in each situation of the model.
TEST_F(HeroAnimatorTest, ANormalAttackStartsByTriggerByPlayOrNotAtAllAsTheModelStands) {
  // The counters hold the next and the latest attack. With two attacks, the first leaves 2 and 1,
  // and the second leaves 3 and 2. The 3 is past the end and goes back to 1 at the next request:
  // with a single attack, a counter of 2 likewise returns to Attack01 and ends at 2 and 1 again.
  struct Case {
    const char* situation;
    int attacks;
    std::function<void(HeroAnimatorTest&)> bring;
    bool force;
    Calls calls;
    int nowAttackNum, lastAttackNum;
    std::string clipAfter;  // at once
  };
  const Calls trigger1 = {"SetFloat Speed 0", "ResetTrigger Interrapt", "SetTrigger Attack01"};
  const Calls play1 = {"SetFloat Speed 0", "ResetTrigger Interrapt", "Play Attack01"};
  // The extra Update 0.02 carries the state machine into the attack at once, so the clip has
  // changed before any frame is run.
  const Calls forced1 = {"SetFloat Speed 0", "ResetTrigger Interrapt", "Play Attack01", "Update 0.02"};
  // A refused attack still stops the walk, and the counters still advance.
  const Calls nothing = {"SetFloat Speed 0"};
  const std::vector<Case> cases = {
      {"idle", 2, &HeroAnimatorTest::Standing, false, trigger1, 2, 1, "Idle01"},
      {"idle, leaving", 2, &HeroAnimatorTest::LeavingIdle, false, nothing, 2, 1, "Idle01"},
      {"idle, leaving, forced", 2, &HeroAnimatorTest::LeavingIdle, true, forced1, 2, 1, "Attack01"},
      {"run", 2, &HeroAnimatorTest::Running, false, trigger1, 2, 1, "Run01"},
      {"attack 1 of 2",
       2,
       &HeroAnimatorTest::Attacking,
       false,
       {"SetFloat Speed 0", "ResetTrigger Interrapt", "SetTrigger Attack02"},
       3,
       2,
       "Attack01"},
      {"attack 1 of 1", 1, &HeroAnimatorTest::Attacking, false, nothing, 2, 1, "Attack01"},
      {"attack 1 of 1, forced", 1, &HeroAnimatorTest::Attacking, true, forced1, 2, 1, "Attack01"},
      {"skill", 2, &HeroAnimatorTest::Casting, false, play1, 2, 1, "Attack01"},
      {"release", 2, &HeroAnimatorTest::Releasing, false, play1, 2, 1, "Attack01"},
      {"dead", 2, &HeroAnimatorTest::Dying, false, nothing, 2, 1, "Dead01"},
      {"dead, forced", 2, &HeroAnimatorTest::Dying, true, forced1, 2, 1, "Attack01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Engine::Player::ResetEngine();
    Model({.attacks = c.attacks});
    c.bring(*this);
    // Both lights are added up because the row decides which attack is in turn.
    const int lightsBefore = light[0]->started + light[1]->started;
    const size_t mark = Mark();
    hero->NormalAttack(c.force);
    EXPECT_EQ(Since(mark), c.calls);
    EXPECT_EQ(hero->nowAttackNum, c.nowAttackNum);
    EXPECT_EQ(hero->lastAttackNum, c.lastAttackNum);
    EXPECT_EQ(hero->walkSpeed, 0.0f);
    EXPECT_EQ(Clip(), c.clipAfter);
    // The light of the attack in turn plays whether or not the attack started.
    EXPECT_EQ(light[0]->started + light[1]->started, lightsBefore + 1);
  }
}

// Unlike a normal attack, a skill sets Speed last, and forcing it adds no Update. The skill
// counter advances even when nothing starts, and with one skill it returns from 2 to Skill01.
TEST_F(HeroAnimatorTest, ASkillStartsByTriggerByPlayOrNotAtAllAndRestartsTheAttackCycle) {
  struct Case {
    const char* situation;
    int skills;
    std::function<void(HeroAnimatorTest&)> bring;
    bool force;
    Calls calls;
    int nowSkillNum;
  };
  const std::vector<Case> cases = {
      {"idle",
       2,
       &HeroAnimatorTest::Standing,
       false,
       {"ResetTrigger Interrapt", "SetTrigger Skill01", "SetFloat Speed 0"},
       2},
      {"idle, leaving", 2, &HeroAnimatorTest::LeavingIdle, false, {"SetFloat Speed 0"}, 2},
      {"idle, leaving, forced",
       2,
       &HeroAnimatorTest::LeavingIdle,
       true,
       {"ResetTrigger Interrapt", "Play Skill01", "SetFloat Speed 0"},
       2},
      // An attack is cut at once, leaving the interrupt trigger as it is.
      {"attack", 2, &HeroAnimatorTest::Attacking, false, {"Play Skill01", "SetFloat Speed 0"}, 2},
      {"skill 1 of 2",
       2,
       &HeroAnimatorTest::Casting,
       false,
       {"ResetTrigger Interrapt", "SetTrigger Skill02", "SetFloat Speed 0"},
       3},
      {"skill 1 of 1", 1, &HeroAnimatorTest::Casting, false, {"SetFloat Speed 0"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Engine::Player::ResetEngine();
    Model({.skills = c.skills});
    c.bring(*this);
    // Moved off its starting value so that the return to 1 shows, also in the rows where the skill
    // itself is refused.
    hero->nowAttackNum = 2;
    const size_t mark = Mark();
    hero->SkillAttack(c.force);
    EXPECT_EQ(Since(mark), c.calls);
    EXPECT_EQ(hero->nowSkillNum, c.nowSkillNum);
    EXPECT_EQ(hero->nowAttackNum, 1);
    EXPECT_EQ(hero->walkSpeed, 0.0f);
  }
}

// After one attack the next in turn would be Attack02; the skill in between sends the cycle back
// to Attack01.
TEST_F(HeroAnimatorTest, AfterASkillTheNextNormalAttackIsAttack01) {
  Model();
  hero->NormalAttack(false);
  Until("Attack01");
  Until("Idle01");
  hero->SkillAttack(false);
  Until("Skill01");
  Until("Idle01");
  const size_t mark = Mark();
  hero->NormalAttack(false);
  EXPECT_EQ(Started(mark), (Calls{"SetTrigger Attack01"}));
  Until("Attack01");
}

// The driver keeps the walk speed itself and hands it to the animator again when the model is
// switched on. Idle clears the kept value too, so the second switch brings back 0 and not the old
// 2.5.
TEST_F(HeroAnimatorTest, AWalkSurvivesSwitchingTheModelOffAndOn) {
  Model();
  hero->Walk(2.5f);
  EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
  Until("Run01");
  hero->gameObject()->SetActive(false);
  hero->gameObject()->SetActive(true);
  EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);

  hero->Idle();
  hero->gameObject()->SetActive(false);
  hero->gameObject()->SetActive(true);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
  Until("Idle01");

  // Resume walks at the speed last set.
  hero->Walk(1.5f);
  // Changes the animator behind the driver's back, so the 1.5 after Resume can only come from the
  // driver's own walk speed.
  animator->SetFloat("Speed", 0);
  hero->Resume();
  EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
}

TEST_F(HeroAnimatorTest, TheSameSpeedTwiceIsOneCall) {
  Model();
  hero->WhenBattleAniSpeedChange(1.0);  // already so
  hero->WhenBattleAniSpeedChange(1.1);
  hero->WhenBattleAniSpeedChange(1.1);  // the same once narrowed to the animator's float
  hero->Stop();
  hero->GoOn();
  EXPECT_EQ(Since(0), (Calls{"SetSpeed 1.1", "SetSpeed 0", "SetSpeed 1"}));
}

// Even forced actions must stop before touching anything: no animator call, no turn used, no
// light, and the walk speed of 3 kept. Exactly one error is logged per action.
TEST_F(HeroAnimatorTest, WithoutAControllerAttacksAndSkillsLogAndDoNothing) {
  const std::vector<std::pair<const char*, std::function<void(HeroAnimator&)>>> actions = {
      {"attack", [](HeroAnimator& h) { h.NormalAttack(true); }},
      {"skill", [](HeroAnimator& h) { h.SkillAttack(true); }},
      {"third attack", [](HeroAnimator& h) { h.SpecialAttack03(); }},
  };
  for (const auto& [name, act] : actions) {
    SCOPED_TRACE(name);
    Engine::Player::ResetEngine();
    Model({}, false);
    hero->walkSpeed = 3;
    Engine::LogRecorder log;
    act(*hero);
    EXPECT_EQ(log.Count("Hero状态机没拖"), 1u);
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
    EXPECT_TRUE(Since(0).empty());
    EXPECT_EQ(hero->nowAttackNum, 1);
    EXPECT_EQ(hero->nowSkillNum, 1);
    EXPECT_EQ(hero->walkSpeed, 3.0f);
    EXPECT_EQ(light[0]->started + light[2]->started, 0);
  }
}

// The clip is checked with no frame in between, so the attack must break straight out of the run;
// its Update step brings that about.
TEST_F(HeroAnimatorTest, TheThirdAttackPlaysAtOnceWithItsLight) {
  Model();
  hero->Walk(2);
  Until("Run01");
  const size_t mark = Mark();
  hero->SpecialAttack03();
  EXPECT_EQ(Since(mark), (Calls{"SetFloat Speed 0", "ResetTrigger Interrapt", "Play Attack03", "Update 0.02"}));
  EXPECT_EQ(Clip(), "Attack03");
  EXPECT_EQ(light[2]->started, 1);
  EXPECT_EQ(hero->walkSpeed, 0.0f);
}

// The trigger is skipped only when idle is at rest. One frame into a walk the clip is still
// Idle01, yet the interrupt has a transition to break off. Every row ends in Idle01.
TEST_F(HeroAnimatorTest, AnInterruptTriggersUnlessTheModelStandsStillInIdle) {
  struct Case {
    const char* situation;
    std::function<void(HeroAnimatorTest&)> bring;
    Calls calls;
  };
  const std::vector<Case> cases = {
      {"idle", &HeroAnimatorTest::Standing, {"SetFloat Speed 0"}},
      {"idle, leaving", &HeroAnimatorTest::LeavingIdle, {"SetTrigger Interrapt", "SetFloat Speed 0"}},
      {"attack", &HeroAnimatorTest::Attacking, {"SetTrigger Interrapt", "SetFloat Speed 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    Engine::Player::ResetEngine();
    Model();
    c.bring(*this);
    const size_t mark = Mark();
    hero->Interrapt();
    EXPECT_EQ(Since(mark), c.calls);
    EXPECT_EQ(hero->walkSpeed, 0.0f);
    Until("Idle01");
  }
}

// The second attack request takes Attack02, so cutting the light must stop the light at index 1
// and not the first one. Reviving shows Idle01 with no frame run and puts the attack cycle back to
// 1.
TEST_F(HeroAnimatorTest, DeathRevivalAndTheLightCut) {
  Model();
  hero->NormalAttack(false);
  hero->NormalAttack(false);
  hero->InterruptLight();
  EXPECT_EQ(light[1]->stopped, 1);  // the lights of the state started last

  hero->Dead();
  Until("Dead01");
  hero->Resurrection();
  EXPECT_EQ(Clip(), "Idle01");
  EXPECT_EQ(hero->nowAttackNum, 1);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);

  // Three frames move the clip on, so a time of 0 after the second call proves a restart of the
  // same clip.
  hero->ForcePlayAnimation("Skill02");
  Frames(3);
  hero->ForcePlayAnimation("Skill02");
  EXPECT_EQ(animator->State("Skill02")->time, 0.0f);  // from its start again
}

}  // namespace
}  // namespace Veyrun::Testing
