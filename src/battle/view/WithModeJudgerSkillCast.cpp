/*
 * Drives the model's animation, the wind-up effect and the wind-up sound from the hooks of a cast.
 * The start hook asks the view centre for both; the effect comes back through a callback, while
 * the sound's source is returned directly. Both are kept in members, and the interrupt, charge-end
 * and death hooks stop them through those references after running the base hook.
 */
#include "battle/view/WithModeJudgerSkillCast.h"

#include "base/HotFix.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/LifetimeEffects.h"
#include "platform/engine/media/Audio.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

constexpr int32_t kNormalAttackLevel = 1;
constexpr int32_t kAniInterrupt = 1;
constexpr int32_t kAniSkillCast = 3;
constexpr int32_t kAniNormalAttack = 4;

DeleteEft* DeleteEftOf(const Engine::Ref<Engine::GameObject>& obj) {
  // Null covers both an empty reference and an object without a DeleteEft, so callers need one
  // test.
  Engine::GameObject* fx = obj.Get();
  return fx ? fx->GetComponent<DeleteEft>() : nullptr;
}

}  // namespace

WithModeJudgerSkillCast::WithModeJudgerSkillCast() : alive_(std::make_shared<bool>(true)) {}

bool WithModeJudgerSkillCast::ZhiJieShengXiao() {
  VEYRUN_HOTFIX(&WithModeJudgerSkillCast::ZhiJieShengXiao, this);
  inImmediateCast_ = true;
  const bool handled = BaseJudgerSkillCast::ZhiJieShengXiao();
  // Lowered right after the base call; left set, later ordinary casts would skip the base wind-up
  // hook.
  inImmediateCast_ = false;
  return handled;
}

void WithModeJudgerSkillCast::KaiShiQianYaoAniAddFx() {
  VEYRUN_HOTFIX(&WithModeJudgerSkillCast::KaiShiQianYaoAniAddFx, this);
  if (!inImmediateCast_) BaseJudgerSkillCast::KaiShiQianYaoAniAddFx();
  // boundSkiVo, its row and ownActive must be set here; only targetData may be null, which drops
  // the effect but keeps the sound.
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  // Level 1 plays the attack animation even when ifCanMove is false; other levels leave the
  // animation alone in that case.
  if (boundSkiVo->battleJudgeLv == kNormalAttackLevel)
    ownActive->HeroAniChange(kAniNormalAttack, "");
  else if (ownActive->battleRoleVo->ifCanMove)
    ownActive->HeroAniChange(kAniSkillCast, "");
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (!centre) return;
  if (!row.skillFxUrl.empty() && targetData) {
    const BattleV2& tagPos = *targetData->keyTagPos;
    // The callback captures a raw `this`, which it may touch only while alive_ exists, so the
    // check has to come first.
    std::weak_ptr<bool> alive = alive_;
    centre->GetFxObjBySkillTypeAndPos(row.skillFxUrl, row.skillFxStayPos, ownActive, targetData->keyActor,
                                      *ownActive->stateVo->nowPosV2, tagPos, tagPos, *targetData->keyTagFow, 0,
                                      boundSkiVo->ifMainSkill, [this, alive](Engine::GameObject* objfx) {
                                        if (!alive.expired()) TheCallBackObjFxEffect(objfx);
                                      });
  }
  if (!row.soundEffect.empty()) {
    remSoundEffect = centre->GetAduioWhenInBattle(row.soundEffect);
    remSoundName = row.soundEffect;
  }
}

void WithModeJudgerSkillCast::TheCallBackObjFxEffect(Engine::GameObject* objfx) {
  VEYRUN_HOTFIX(&WithModeJudgerSkillCast::TheCallBackObjFxEffect, this, objfx);
  // A null spawn keeps the earlier reference.
  if (objfx) objFxBeforEffect = objfx;
}

void WithModeJudgerSkillCast::EndAniFxMicWhenBeDaDuan() {
  VEYRUN_HOTFIX(&WithModeJudgerSkillCast::EndAniFxMicWhenBeDaDuan, this);
  BaseJudgerSkillCast::EndAniFxMicWhenBeDaDuan();
  ownActive->HeroAniChange(kAniInterrupt, "");
  StopWindUpFx();
  StopWindUpSound();
}

void WithModeJudgerSkillCast::EndXuLiAniAndFxMic() {
  VEYRUN_HOTFIX(&WithModeJudgerSkillCast::EndXuLiAniAndFxMic, this);
  BaseJudgerSkillCast::EndXuLiAniAndFxMic();
  ownActive->HeroAniChange(kAniInterrupt, "");
  // A charge that ends uses its own stop call, unlike interrupt and death, which destroy the
  // effect through StopWindUpFx.
  if (DeleteEft* fx = DeleteEftOf(objFxBeforEffect)) fx->StopFxWhenXuLiJieShu();
  StopWindUpSound();
}

void WithModeJudgerSkillCast::ClearAllRemFxWhenDead() {
  VEYRUN_HOTFIX(&WithModeJudgerSkillCast::ClearAllRemFxWhenDead, this);
  BaseJudgerSkillCast::ClearAllRemFxWhenDead();
  StopWindUpFx();
  StopWindUpSound();
}

void WithModeJudgerSkillCast::StopWindUpFx() {
  if (DeleteEft* fx = DeleteEftOf(objFxBeforEffect)) fx->StopAndDestoryThisFx();
}

void WithModeJudgerSkillCast::StopWindUpSound() { StopKeptSound(remSoundEffect, remSoundName); }

}  // namespace Veyrun
