// The cast judge of a presented fighter: its wind-up animation, effect and sound, their
// clean-up on an interrupt, a charge end and death, and the main player's immediate cast.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BattleV2.h"
#include "battle/view/ViewTestSupport.h"
#include "battle/view/WithModeJudgerSkillCast.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::Testing {
namespace {

constexpr const char* kWindUp = "Effects/Skills/WindUp";
constexpr int32_t kCasterBody = 1;  // a position code queued under the caster's body

// A caster in camp 1 and a target in camp 2, with a wind-up effect that can be loaded. The two
// methods that end an effect are replaced by recorders, so `ends` shows which of them a clean-up
// called and how often.
class WithModeJudgerSkillCastTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    Show();
    caster = Presented(1, 1, 1, 1);
    target = Presented(2, 2, 3, 6);
    caster->stateVo->nowForward = std::make_shared<BattleV2>(0, 1);
    loads->Prefab(kWindUp, [](Engine::Transform* p) {
      Engine::GameObject* obj = Engine::GameObject::Create("WindUp", p);
      obj->AddComponent<DeleteEft>();
      return obj;
    });
    HotFix::MethodSlot<&DeleteEft::StopAndDestoryThisFx>().Fill([this](DeleteEft*) { ends.push_back("end"); });
    HotFix::MethodSlot<&DeleteEft::StopFxWhenXuLiJieShu>().Fill([this](DeleteEft*) { ends.push_back("charge"); });
  }
  void TearDown() override {
    // The slots outlast the fixture and their functions write to its `ends`, so they are emptied
    // before the base class destroys the scene.
    HotFix::MethodSlot<&DeleteEft::StopAndDestoryThisFx>().Clear();
    HotFix::MethodSlot<&DeleteEft::StopFxWhenXuLiJieShu>().Clear();
    ViewTest::TearDown();
  }

  std::shared_ptr<WithModeJudgerSkillCast> Judge(int32_t level, bool mainSkill = false) {
    auto row = std::make_shared<StaticSkillVo>();
    // Gives each level its own id: level 5 becomes 50001.
    row->id = level * 10000 + 1;
    row->skillType = SkillDefine::Judge_ZhuDongSkill;
    row->skillFxUrl = kWindUp;
    row->skillFxStayPos = kCasterBody;
    row->relObjType = SkillDefine::JudgeTarget_OwnPosAndOwnFoward;
    auto skill = std::make_shared<BattleSkillVo>(row);
    skill->battleJudgeLv = level;
    skill->ifMainSkill = mainSkill;
    auto judge = std::make_shared<WithModeJudgerSkillCast>();
    // The judge is given plain pointers to the caster here and to the target below, so the
    // fixture's shared pointers must outlive it.
    judge->Create(caster.get(), skill, 0, control);
    judge->targetData->keyActor = target.get();
    return judge;
  }
  // The cast starts and its queued wind-up effect arrives.
  void Start(WithModeJudgerSkillCast& judge) {
    judge.KaiShiQianYaoAniAddFx();
    // The effect is only queued until this update requests it. `holdPooled` is off, so the pooled
    // load finishes inside the call and the judge can hold the effect on return. The frame number
    // is a member, so it keeps rising over several starts in one test.
    view->UpdateTheLogFrame(++frame);
  }
  // The source is already playing on return, so a later stop shows as `isPlaying` turning false.
  Engine::AudioSource* Sound(const std::string& clip) {
    auto* source = Engine::GameObject::Create("Source")->AddComponent<Engine::AudioSource>();
    source->SetClip(std::make_shared<Engine::AudioClip>(Engine::AudioClip{clip, 1}));
    source->Play();
    return source;
  }

  std::shared_ptr<NormalActive> caster, target;
  std::vector<std::string> ends;
  int64_t frame = 0;
};

TEST_F(WithModeJudgerSkillCastTest, ANormalAttackAlwaysAnimatesOtherSkillsOnlyWhenTheFighterCanMove) {
  struct Case {
    int32_t level;
    bool canMove;
    int32_t kind;  // 6 (the idle kind set before) for none
  };
  // Level 1 plays kind 4 whether mobile or not; level 5 plays kind 3 only when mobile.
  for (const Case c : {Case{1, true, 4}, Case{1, false, 4}, Case{5, true, 3}, Case{5, false, 6}, Case{2, false, 6}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.canMove ? " mobile" : " immobile"));
    caster->battleRoleVo->ifCanMove = c.canMove;
    // All cases share one caster, so the kind is reset each time. Without this the immobile level
    // 5 case would still read the 3 left by the mobile one before it.
    caster->HeroAniChange(6, "");
    Judge(c.level)->KaiShiQianYaoAniAddFx();
    EXPECT_EQ(caster->oldAniType, c.kind);
  }
}

TEST_F(WithModeJudgerSkillCastTest, AnInterruptStopsTheWindUpSoundOnlyWhileItsSourceStillPlaysIt) {
  struct Case {
    const char* playing;
    bool stopped;
  };
  for (const Case c : {Case{"whoosh", true}, Case{"clang", false}}) {
    SCOPED_TRACE(c.playing);
    auto judge = Judge(5);
    Engine::AudioSource* source = Sound(c.playing);
    judge->remSoundEffect = source;
    // The remembered name is "whoosh" in both cases. In the second the source has moved on to
    // "clang", so the names differ and the interrupt leaves the source and the remembered values
    // alone.
    judge->remSoundName = "whoosh";
    judge->EndAniFxMicWhenBeDaDuan();
    EXPECT_EQ(source->isPlaying(), !c.stopped);
    EXPECT_EQ(judge->remSoundName, c.stopped ? "" : "whoosh");
    EXPECT_EQ(static_cast<bool>(judge->remSoundEffect), !c.stopped);
    // The fighter goes to kind 1 either way; only the sound depends on the name.
    EXPECT_EQ(caster->oldAniType, 1);
  }
}

TEST_F(WithModeJudgerSkillCastTest, EachCleanUpTreatsTheRememberedWindUpEffectByItsOwnRule) {
  struct Case {
    const char* name;
    // A pointer to the clean-up method lets three different methods share one test body.
    void (WithModeJudgerSkillCast::*cleanUp)();
    const char* told;
    int32_t kind;  // 6 (set before) when the clean-up plays no animation
  };
  const std::vector<Case> cases = {
      {"interrupt", &WithModeJudgerSkillCast::EndAniFxMicWhenBeDaDuan, "end", 1},
      {"charge end", &WithModeJudgerSkillCast::EndXuLiAniAndFxMic, "charge", 1},
      {"death", &WithModeJudgerSkillCast::ClearAllRemFxWhenDead, "end", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ends.clear();
    auto judge = Judge(5);
    Start(*judge);
    // Without an arrived effect the clean-up would have nothing to tell, and the check on `ends`
    // would fail for the wrong reason.
    ASSERT_TRUE(judge->objFxBeforEffect);
    Engine::AudioSource* source = Sound("whoosh");
    judge->remSoundEffect = source;
    judge->remSoundName = "whoosh";
    // Set after Start, because the wind-up plays an animation of its own and would overwrite the
    // 6.
    caster->HeroAniChange(6, "");
    ((*judge).*c.cleanUp)();
    // Comparing the whole list proves one call, to the right method, with no second one.
    EXPECT_EQ(ends, std::vector<std::string>{c.told});
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(caster->oldAniType, c.kind);
  }
}

TEST_F(WithModeJudgerSkillCastTest, AMainSkillsAnchoredWindUpIsNeverRememberedSoAnInterruptLeavesIt) {
  for (const bool mainSkill : {true, false}) {
    SCOPED_TRACE(mainSkill ? "main skill" : "other skill");
    ends.clear();
    auto judge = Judge(5, mainSkill);
    Start(*judge);
    // The interrupt reaches the effect through this reference, so an empty one for the main skill
    // means no end call below.
    EXPECT_EQ(static_cast<bool>(judge->objFxBeforEffect), !mainSkill);
    judge->EndAniFxMicWhenBeDaDuan();
    EXPECT_EQ(ends.size(), mainSkill ? 0u : 1u);
  }
}

TEST_F(WithModeJudgerSkillCastTest, AnEffectDestroyedMeanwhileMakesTheCleanUpANoOp) {
  auto judge = Judge(1);
  Start(*judge);
  ASSERT_TRUE(judge->objFxBeforEffect);
  // The judge is not told of this. Its reference reads as empty afterwards, and both clean-ups
  // must find that out before calling the effect.
  Engine::Object::DestroyImmediate(judge->objFxBeforEffect.Get());
  judge->EndAniFxMicWhenBeDaDuan();
  judge->ClearAllRemFxWhenDead();
  EXPECT_TRUE(ends.empty());
}

TEST_F(WithModeJudgerSkillCastTest, WithoutViewCentreOnlyTheAnimationPlays) {
  auto judge = Judge(1);
  // The instance is shared state, so it is null for this one call only and put back before
  // anything else needs the view.
  BattleFxCenter::instance = nullptr;
  judge->KaiShiQianYaoAniAddFx();
  BattleFxCenter::instance = view;
  EXPECT_EQ(caster->oldAniType, 4);
  EXPECT_TRUE(loads->pooledRequests.empty());
  EXPECT_TRUE(loads->pending.empty());
}

// A battle without models never runs the wind-up hook on an immediate cast, so a shown one
// must not run its logic step (the invisibility of passive 1160) there either.
TEST_F(WithModeJudgerSkillCastTest, AnImmediateCastRunsOnlyTheViewPartOfTheWindUp) {
  AddPassive(*caster->battleRoleVo, PasSkiEftDefine::QuXiaoBeiSuoDingWhenSki, {0});
  control->battleModel->ifHavePfb = true;
  caster->battleRoleVo->nuqi = 1000;
  auto judge = Judge(5);
  EXPECT_TRUE(judge->ZhiJieShengXiao());
  // Must be checked before the ordinary start below, which hides this same caster.
  EXPECT_FALSE(caster->stateVo->ifYinShen());
  // Kind 3 is the level 5 wind-up, which proves that the view part did run.
  EXPECT_EQ(caster->oldAniType, 3);
  // An ordinary cast start still hides the caster.
  Judge(5)->KaiShiQianYaoAniAddFx();
  EXPECT_TRUE(caster->stateVo->ifYinShen());
}

}  // namespace
}  // namespace Veyrun::Testing
