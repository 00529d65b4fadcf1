/*
 * Holds the steps that three views add to the shared styles: two show the attacker's own effect
 * for a plain normal attack, and the totem places its effects itself. Each step reads the state
 * its logic class has set, so it runs after the logic, and it shows nothing while no
 * BattleFxCenter exists.
 */
#include "battle/view/executions/HitUnits.h"

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillPuTongUnit::AfterStartEffect() {
  VEYRUN_HOTFIX(&SkillPuTongUnit::AfterStartEffect, this);
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (centre && ViewStyles::PlainNormalAttack(*this))
    centre->AddPuGongBaoDianFx(ownActive, targetData ? targetData->keyActor : nullptr, needFrame);
}

void SkillZiDanUnit::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                            std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
                            bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillZiDanUnit::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  // The logic runs first because it fills ownActive and targetData. The arguments are moved into
  // it, so only the members may be read afterwards.
  SkillZiDanServer::Create(atkActor, std::move(sendData), std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong,
                           batControl);
  // A failed lock leaves no caster.
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (centre && ownActive && targetData && ViewStyles::PlainNormalAttack(*this))
    centre->AddPuGongZiDanFx(ownActive, targetData->keyActor, needFrame);
}

void SkillTuTengZhuUnit::TianJiaJiBenTeXiao() {
  VEYRUN_HOTFIX(&SkillTuTengZhuUnit::TianJiaJiBenTeXiao, this);
  // False leaves the sound out: only the effect object is kept, for OnDestroy or
  // ClearFxWhenBattleEnd to release.
  ViewStyles::StartKept(*this, *this, ViewStyles::MainSkill(*this), false);
}

// The list of actors is not read, since the effect belongs to the totem and not to those it hits;
// this is why the resonance below can pass an empty one.
void SkillTuTengZhuUnit::TianJiaBaoDianTeXiao(const std::vector<BaseActive*>& allEftActors) {
  VEYRUN_HOTFIX(&SkillTuTengZhuUnit::TianJiaBaoDianTeXiao, this, allEftActors);
  BattleFxCenter* centre = BattleFxCenter::instance;
  const StaticEffectVo* row = skiEffectVo;
  // The table may hold the word "null" for no effect. Such a row, like an empty one, also skips
  // the sound.
  if (!centre || !row || row->baoDianFxUrl.empty() || row->baoDianFxUrl == "null") return;
  const BattleV2 up(0, 1);
  // The caster stands in for both actors, and a missing direction falls back to (0, 1).
  centre->GetFxObjBySkillTypeAndPos(
      row->baoDianFxUrl, SkillDefine::SkiFxStay_SkillNowPos, ownActive, ownActive, ViewStyles::PointOf(startPos),
      ViewStyles::PointOf(fxEndPos), ViewStyles::PointOf(nowSkiPos),
      targetData && targetData->keyTagFow ? *targetData->keyTagFow : up, needFrame, false, nullptr);
  ViewStyles::PlaySound(*this);
}

void SkillTuTengZhuUnit::TakeTheGongZhenXiaoGuo() {
  VEYRUN_HOTFIX(&SkillTuTengZhuUnit::TakeTheGongZhenXiaoGuo, this);
  // The logic's own resonance, its end-frame test included: a totem still listed after its end
  // frame applies nothing, shown or not, and so shows nothing either.
  const bool resonates =
      battleControl && battleControl->battleCenter && endFrame >= battleControl->battleCenter->nowFrame;
  // The test above is taken before this call, so nothing the logic changes can alter it. With
  // endFrame 100, frame 100 still resonates and frame 101 does not.
  SkillTuTengZhuServer::TakeTheGongZhenXiaoGuo();
  if (resonates) TianJiaBaoDianTeXiao({});
}

}  // namespace Veyrun
