#include "battle/services/BaseSkillExecute.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "tables/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::ToInt32;
using P = PasSkiEftDefine;

void SelfBuff(BaseActive* from, BaseActive* to, const BeiDongVo& p, size_t first, BattleControl& control) {
  SkillTool::TongYongAddBuff(from, to, p.Parm(first), p.Parm(first + 1), p.Parm(first + 2), p.Parm(first + 3), 1,
                             p.fromSkiVo.get(), control);
}

}  // namespace

BaseSkillExecute::BaseSkillExecute()
    : nowSkillForward(BattleV2::New()),
      nowSkiPos(BattleV2::New()),
      fxEndPos(BattleV2::New()),
      startPos(BattleV2::New()) {}

void BaseSkillExecute::Create(BaseActive*, std::shared_ptr<SkiLockTargetData>, std::shared_ptr<BattleSkillVo>,
                              const StaticEffectVo*, int64_t, bool, BattleControl* batControl) {
  battleControl = batControl;
}

bool BaseSkillExecute::StandardStart(BaseActive* atkActor, const std::shared_ptr<SkiLockTargetData>& sendData,
                                     std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                     int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  ownActive = atkActor;
  battleControl = batControl;
  unitWorking = true;
  skiEffectVo = effectVo;
  keYiChuFaBeiDong = chuFaBeiDong;
  ifFengNu = tmpSkiVo->ifFengNu0;
  targetData = SkillTool::GetSkillTargetBuyStaticSkillVo(atkActor, sendData.get(), effectVo->targetType,
                                                         effectVo->findTargetDis, *batControl);
  if (!targetData->ifOK) {
    unitWorking = false;
    endFrame = 0;
    ownActive = nullptr;
    skillVo = nullptr;
    return false;
  }
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  BattleSkillVo& skill = *skillVo;
  skill.tempXuLi = static_cast<int32_t>(BattleMath::WrapSub(nowframe, atkActor->stateVo->xuLiStartFrame));
  skill.allDmgInThisUnit = 0;
  skill.nowUnitHadTakeTime = 0;
  skill.tempEft_actorCamp = atkActor->battleRoleVo->now_camp;
  skill.tempEft_enemyCamp = atkActor->battleRoleVo->enemy_camp;
  nowSkiTarget = targetData->keyActor;
  // Values into the execution's own vectors.
  *nowSkillForward = *targetData->keyTagFow;
  *startPos = *targetData->keyTagPos;
  *nowSkiPos = *targetData->keyTagPos;
  return true;
}

int32_t BaseSkillExecute::GetSkiEftType() const { return skiEffectVo ? skiEffectVo->eftType : 0; }

int64_t BaseSkillExecute::ReturnXiShouDmg(BaseActive*, BaseActive*, int64_t) { return 0; }

void BaseSkillExecute::ExtraExecutionsOf(int32_t code) {
  const int32_t id = skillVo->staticSkillVo ? skillVo->staticSkillVo->id : 0;
  for (const auto& passive : ownActive->GetKeDieJiaBeiDongByType(code)) {
    if (ToInt32(passive->Parm(0)) != id || !passive->fromSkiVo) continue;
    battleControl->battleSkiUnitCenter->CreateSkillByExcEffectVo(ownActive, targetData, skillVo, passive->fromSkiVo,
                                                                 passive->fromSkiVo->skiEffectVos);
  }
}

void BaseSkillExecute::TakeTheSkillEffect() {
  VEYRUN_HOTFIX(&BaseSkillExecute::TakeTheSkillEffect, this);
  if (!ownActive || !skillVo) return;
  // The passives may end this execution's owner; the skill record stays held here.
  const std::shared_ptr<BattleSkillVo> skill = skillVo;
  if (keYiChuFaBeiDong) ExtraExecutionsOf(P::TeDingIDExcOnStart);
  const bool flag = keYiChuFaBeiDong || skill->ifPuGongQiangHua;
  const PasSkiEftVo* find = skiEffectVo->findParm ? &*skiEffectVo->findParm : nullptr;
  const std::vector<BaseActive*>& hit =
      battleControl->battleSkiUnitCenter->MakeTakeOnlySkiEffect(this, find, skiEffectVo->eftsParms, flag);
  if (flag) {
    remberTargets.insert(remberTargets.end(), hit.begin(), hit.end());
    for (BaseActive* target : remberTargets) {
      if (target && target->stateVo->state >= StateDefine::REVIVE) ifHaveKill = true;
    }
  }
  skill->nowUnitHadTakeTime = BattleMath::WrapAdd(skill->nowUnitHadTakeTime, 1);
  if (keYiChuFaBeiDong && ownActive) ExtraExecutionsOf(P::TeDingIDExcOnEnd);
  TianJiaBaoDianTeXiao(hit);
}

void BaseSkillExecute::ZhiXingJiNengKaiShiShiBeiDong() {
  VEYRUN_HOTFIX(&BaseSkillExecute::ZhiXingJiNengKaiShiShiBeiDong, this);
  if (!keYiChuFaBeiDong || !ownActive || !skillVo) return;
  BattleControl& control = *battleControl;
  BaseActive* caster = ownActive;
  const int32_t level = skillVo->battleJudgeLv;
  if (level == 1) {
    if (const auto p = caster->GetOnlyBeiDongByType(P::WhielAddBuffWhenMakeNNorAtk)) {
      p->useCiShu = BattleMath::WrapAdd(p->useCiShu, 1);
      const int32_t every = ToInt32(p->Parm(0));
      if (every != 0 && p->useCiShu % every == 0) SelfBuff(caster, caster, *p, 1, control);
    }
    return;
  }
  if (level != 5) return;
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::JiNengKaiShiShiZhiXing)) {
    if (!p->fromSkiVo) continue;
    control.battleSkiUnitCenter->CreateSkillByExcEffectVo(caster, targetData, skillVo, p->fromSkiVo,
                                                          p->fromSkiVo->skiEffectVos);
  }
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::AddBuffToOwnWhenQianYaoJieShu))
    SelfBuff(caster, caster, *p, 0, control);
  caster->stateVo->beiDong1205LoseHp = 0;
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::DaZhaoShiFaShiHuiXue))
    SkillTool::TreatSettlement(caster, caster, 4, p->Parm(0), 0, p->fromSkiVo.get(), control);
  const int32_t energy = ToInt32(caster->activeBuff->GetBuffEftParmByType(BuffTypeDefine::BuffShiFaHouHuiNeng));
  if (energy > 0) caster->AddExcessEnergy(energy);
  if (BaseActive* key = targetData->keyActor) {
    for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::SkiQianYaoEndAddBuffToMainTarget))
      SelfBuff(caster, key, *p, 0, control);
  }
  const int32_t cap = ToInt32(caster->GetLeiJiaCanShuBeiDongByType(P::LongZengShangNoLose));
  StateVo& state = *caster->stateVo;
  if (cap < 1)
    state.beiDong1141Ceng = 0;
  else if (state.beiDong1141Ceng > cap)
    state.beiDong1141Ceng = cap;
}

// The end passives come with their own rules; until then an execution ends without them.
void BaseSkillExecute::ZhiXingJiNengJieShuShiBeiDong() {}

void BaseSkillExecute::OnDestroy() {
  VEYRUN_HOTFIX(&BaseSkillExecute::OnDestroy, this);
  if (!ownActive) return;
  ZhiXingJiNengJieShuShiBeiDong();
  if (skillVo) skillVo->allDmgInThisGame = BattleMath::WrapAdd(skillVo->allDmgInThisGame, skillVo->allDmgInThisUnit);
  ownActive = nullptr;
  skillVo = nullptr;
  if (targetData) targetData->OnClear();
  endFrame = 0;
}

void BaseSkillExecute::ClearFxWhenBattleEnd() {
  VEYRUN_HOTFIX(&BaseSkillExecute::ClearFxWhenBattleEnd, this);
  if (!ownActive) return;
  ownActive = nullptr;
  skillVo = nullptr;
  if (targetData) targetData->OnClear();
  endFrame = 0;
}

}  // namespace Veyrun
