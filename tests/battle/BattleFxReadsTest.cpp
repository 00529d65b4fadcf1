/*
 * Checks that installing the battle gives the effects layer its read access to fighters, and that
 * the animation layer acts on what it reads. The fixture holds the install scope for one test. The
 * first test asks the seam directly; the second changes a fighter's state and watches
 * BaseAnimation follow it over simulated frames.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/Seam.h"
#include "battle/BattleFxReads.h"
#include "battle/BattleServices.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "framework/anim/BaseAnimation.h"
#include "framework/effects/IBattleFxReads.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Player.h"
#include "support/EngineFixture.h"

namespace Veyrun::Testing {
namespace {

class BattleFxReadsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    battle = Battle::Install();
  }
  void TearDown() override {
    // Ended by hand because the member's destructor would run only after the whole TearDown, when
    // the engine fixture is already down.
    battle.End();
    EngineTest::TearDown();
  }
  InstallScope battle;
};

TEST_F(BattleFxReadsTest, StateTextsAndActorStatesComeFromTheBattle) {
  ASSERT_TRUE(BattleFxReadsSeam::Installed());
  IBattleFxReads& reads = BattleFxReadsSeam::Get();
  // Compared with BatTool itself, so the test holds the forwarding and not the wording of the
  // texts.
  for (int32_t id : {15, 16, 36, 48, 99}) EXPECT_EQ(reads.GetNumberFxStrById(id), BatTool::GetNumberFxStrById(id));

  auto actor = std::make_shared<BaseActive>();
  EXPECT_EQ(reads.ActorState(Battle::AnimationActorOf(actor)), -1);  // no state yet
  actor->stateVo = std::make_shared<StateVo>();
  actor->stateVo->state = 3;
  EXPECT_EQ(reads.ActorState(Battle::AnimationActorOf(actor)), 3);
  EXPECT_EQ(reads.ActorState(nullptr), -1);
}

TEST_F(BattleFxReadsTest, AModelRepeatsItsAttackWhileItsActorChannels) {
  Engine::GameObject* go = Engine::GameObject::Create("Hero");
  // Kept inactive until the controller and its clips are in place, so the animation component is
  // activated on a complete animator.
  go->SetActive(false);
  auto* animator = go->AddComponent<Engine::Animator>();
  animator->runtimeAnimatorController = std::make_shared<Engine::RuntimeAnimatorController>();
  animator->runtimeAnimatorController->animationClips = {{"Idle", 1}, {"Attack02", 0.5f}};
  auto* anim = go->AddComponent<BaseAnimation>();
  go->SetActive(true);

  auto actor = std::make_shared<BaseActive>();
  actor->stateVo = std::make_shared<StateVo>();
  actor->stateVo->state = 3;
  anim->baseActive = Battle::AnimationActorOf(actor);
  anim->ChangeState("Attack02");
  // Taken after ChangeState, so only starts made during the frames below are counted.
  const int starts = animator->startCount;
  // 100 frames at 1/60 s are about 1.67 s, more than three lengths of the 0.5 s clip.
  Engine::Player::RunFrames(100, 1.0 / 60.0);
  EXPECT_EQ(anim->nowState, "Attack02");
  EXPECT_GE(animator->startCount, starts + 6);  // replayed after each 0.5 s clip
  actor->stateVo->state = 0;
  // 40 frames are about 0.67 s, enough for a clip already under way to run out before Idle is
  // expected.
  Engine::Player::RunFrames(40, 1.0 / 60.0);
  EXPECT_EQ(anim->nowState, "Idle");
}

}  // namespace
}  // namespace Veyrun::Testing
