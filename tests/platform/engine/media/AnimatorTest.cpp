#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "support/EngineFixture.h"

namespace Veyrun::Engine {
namespace {

using Mode = AnimatorCondition::Mode;
using Type = AnimatorControllerParameterType;

constexpr double kFrame = 0.125;  // exact in binary, so clip times compare exactly

// Idle <-> Run on "Speed", any state -> Hit on its trigger, Hit back to Idle at its end.
std::shared_ptr<RuntimeAnimatorController> WalkerController() {
  auto controller = std::make_shared<RuntimeAnimatorController>();
  controller->animationClips = {{"Idle", 1}, {"Run", 1}, {"Hit", 0.5f}};
  controller->parameters = {{"Speed", Type::Float, 0}, {"Hit", Type::Trigger, 0}};
  controller->transitions = {
      {"Idle", "Run", {{Mode::Greater, "Speed", 0.1f}}, false, 1, 0.25f},
      {"Run", "Idle", {{Mode::Less, "Speed", 0.1f}}, false, 1, 0},
      {"", "Hit", {{Mode::If, "Hit", 0}}, false, 1, 0.25f},
      {"Hit", "Idle", {}, true, 1, 0},
  };
  controller->defaultState = "Idle";
  return controller;
}

class AnimatorTest : public Testing::EngineTest {
 protected:
  Animator* Make(std::shared_ptr<RuntimeAnimatorController> controller = WalkerController()) {
    auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
    animator->runtimeAnimatorController = std::move(controller);
    return animator;
  }
  static std::string Current(Animator* a) {
    const AnimationClip* clip = a->GetCurrentAnimatorClip(0);
    return clip ? clip->name : "(none)";
  }
  static std::string Next(Animator* a) {
    const AnimatorStateInfo next = a->GetNextAnimatorStateInfo(0);
    if (next.fullPathHash == 0) return "(none)";
    for (const char* name : {"Idle", "Run", "Hit"})
      if (next.IsName(name)) return name;
    return "(other)";
  }
  static void Frames(int n) { Player::RunFrames(n, kFrame); }
};

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndTakeTheirTime) {
  Animator* a = Make();
  EXPECT_EQ(Current(a), "Idle");
  EXPECT_EQ(Next(a), "(none)");

  a->SetFloat("Speed", 2);
  Frames(1);  // the transition starts; its source stays current
  EXPECT_EQ(Current(a), "Idle");
  EXPECT_EQ(Next(a), "Run");
  EXPECT_TRUE(a->IsInTransition());
  Frames(2);  // 0.25 s into it: done
  EXPECT_EQ(Current(a), "Run");
  EXPECT_EQ(Next(a), "(none)");

  // A reset trigger takes nothing; a set one waits for its transition and is used up by it.
  a->SetTrigger("Hit");
  a->ResetTrigger("Hit");
  Frames(1);
  EXPECT_EQ(Current(a), "Run");
  a->SetTrigger("Hit");
  a->SetFloat("Speed", 0);  // Run -> Idle holds too, but any-state transitions come first
  Frames(1);
  EXPECT_EQ(Next(a), "Hit");
  EXPECT_FALSE(a->GetTrigger("Hit"));
  Frames(2);
  EXPECT_EQ(Current(a), "Hit");
  EXPECT_EQ(a->State("Hit")->time, 0.25f);  // it played through the transition

  // Back to Idle at the clip's end, at once.
  Frames(1);
  EXPECT_EQ(Current(a), "Hit");
  Frames(1);
  EXPECT_EQ(Current(a), "Idle");
}

TEST_F(AnimatorTest, ThePhysicsModeMovesOnFixedStepsAndUpdateMovesByHandAtTheSpeed) {
  Time::SetFixedDeltaTime(0.125f);
  Animator* physics = Make();
  physics->updateMode = AnimatorUpdateMode::AnimatePhysics;
  Animator* frames = Make();
  for (Animator* a : {physics, frames}) {
    a->SetFloat("Speed", 2);
    a->Play("Run");
  }
  Frames(2);
  EXPECT_EQ(physics->State("Run")->time, 0.25f);
  EXPECT_EQ(frames->State("Run")->time, 0.25f);

  Time::SetFixedDeltaTime(1.0f);  // no fixed step in the next frames
  Frames(3);
  EXPECT_EQ(physics->State("Run")->time, 0.25f);
  EXPECT_EQ(frames->State("Run")->time, 0.625f);

  physics->SetSpeed(2);
  physics->Update(0.125f);
  EXPECT_EQ(physics->State("Run")->time, 0.5f);

  // A transition of no length is taken by an update of no time.
  auto controller = WalkerController();
  controller->transitions[2].duration = 0;
  Animator* b = Make(controller);
  b->SetTrigger("Hit");
  b->Update(0);
  EXPECT_EQ(Current(b), "Hit");
}

TEST_F(AnimatorTest, PlayIsAtOnceOnLayerZeroAndEndsATransition) {
  Animator* a = Make();
  a->SetFloat("Speed", 2);
  Frames(1);
  ASSERT_TRUE(a->IsInTransition());
  a->SetFloat("Speed", 0);

  EXPECT_FALSE(a->Play("Hit", 1));
  EXPECT_FALSE(a->Play("Missing"));
  EXPECT_TRUE(a->IsInTransition());

  ASSERT_TRUE(a->Play("Hit", 0, 0.5f));
  EXPECT_EQ(Current(a), "Hit");
  EXPECT_FALSE(a->IsInTransition());
  EXPECT_EQ(a->State("Hit")->time, 0.25f);
  // Without a time, a playing state goes on where it is.
  a->Play("Hit");
  EXPECT_EQ(a->State("Hit")->time, 0.25f);
}

// A bool reads as 0 or 1 in conditions; a name of another type is warned about and ignored.
TEST_F(AnimatorTest, BoolParametersHoldTheirValueAndDriveConditionsAsNumbers) {
  auto controller = std::make_shared<RuntimeAnimatorController>();
  controller->animationClips = {{"Idle", 1}, {"Happy", 1}};
  controller->parameters = {{"Happy", Type::Bool, 0}, {"Speed", Type::Float, 0}};
  controller->transitions = {{"Idle", "Happy", {{Mode::Greater, "Happy", 0.5f}}, false, 1, 0}};
  controller->defaultState = "Idle";
  Animator* a = Make(controller);
  EXPECT_FALSE(a->GetBool("Happy"));
  a->SetBool("Happy", true);
  EXPECT_TRUE(a->GetBool("Happy"));
  EXPECT_EQ(a->GetFloat("Happy"), 1.0f);
  Frames(1);
  EXPECT_EQ(Current(a), "Happy");

  LogRecorder log;
  a->SetBool("Speed", true);
  EXPECT_TRUE(log.Contains("\"Hero\" has no bool parameter \"Speed\""));
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(a->GetBool("Missing"));
}

TEST_F(AnimatorTest, ParametersComeFromTheControllerAndGoBackToTheirDefaultsWhenSwitchedOff) {
  Animator* a = Make();
  ASSERT_EQ(a->parameters().size(), 2u);
  EXPECT_EQ(a->parameters()[1].name, "Hit");
  EXPECT_EQ(a->runtimeAnimatorController->FindClip("Hit")->length, 0.5f);

  LogRecorder log;
  a->SetFloat("Hit", 3);  // a trigger, not a float
  a->SetTrigger("Jump");
  EXPECT_EQ(log.CountOf(LogType::Warning), 2u);
  EXPECT_TRUE(log.Contains("\"Hero\" has no trigger parameter \"Jump\""));
  EXPECT_FALSE(a->GetTrigger("Hit"));

  a->SetFloat("Speed", 2.5f);
  a->SetTrigger("Hit");
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(a->GetTrigger("Hit"));

  // Without a controller nothing is there and nothing is said.
  Animator* bare = Make(nullptr);
  log.Clear();
  bare->SetFloat("Speed", 1);
  bare->Update(0.1f);
  EXPECT_TRUE(bare->parameters().empty());
  EXPECT_EQ(bare->GetCurrentAnimatorClip(0), nullptr);
  EXPECT_EQ(bare->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
  EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AnimatorTest, TheJournalNotesEveryChangingCallOnTheEngineClocks) {
  Animator* a = Make();
  Frames(3);
  Journal::Clear();
  a->SetFloat("Speed", 2.5f);
  a->SetTrigger("Hit");
  a->ResetTrigger("Hit");
  a->GetFloat("Speed");
  a->IsInTransition();
  a->Play("Run", 0, 0);
  a->Update(0.125f);
  a->SetSpeed(0.5f);
  Frames(1);  // the engine's own updates are not calls
  a->CrossFade("Idle");
  a->Stop();

  const std::vector<AnimatorCall>& calls = Journal::AnimatorCalls();
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[0].object.Get(), a->gameObject());
  EXPECT_EQ(calls[0].time, 0.375);
  EXPECT_EQ(Journal::AnimatorLines(),
            "3 0.3750 Hero SetFloat Speed 2.5\n"
            "3 0.3750 Hero SetTrigger Hit 0\n"
            "3 0.3750 Hero ResetTrigger Hit 0\n"
            "3 0.3750 Hero Play Run 0\n"
            "3 0.3750 Hero Update 0.125\n"
            "3 0.3750 Hero SetSpeed 0.5\n"
            "4 0.5000 Hero CrossFade Idle 0.3\n"
            "4 0.5000 Hero Stop 0\n");

  // Switched off, nothing more is noted, and clearing keeps it off.
  Journal::SetEnabled(false);
  Journal::Clear();
  a->SetTrigger("Hit");
  EXPECT_TRUE(Journal::AnimatorCalls().empty());
  EXPECT_TRUE(a->GetTrigger("Hit"));
}

}  // namespace
}  // namespace Veyrun::Engine
