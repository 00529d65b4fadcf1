/*
 * Carries one skill execution from start to end and fires the caster's passives around it.
 * StandardStart locks the target and binds the skill record, TakeTheSkillEffect applies the effect
 * row and remembers who was hit, and OnDestroy runs the end passives before letting go of caster
 * and skill. The remembered targets and the kill flag decide which end passives act, so the end
 * step depends on the takes before it. A null ownActive marks an execution that failed to start or
 * has finished, and the main steps return at once on it. Follow-up executions are created through
 * BattleSkiUnitCenter.
 */
#include "battle/services/BaseSkillExecute.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::Div;
using BattleMath::Round32;
using BattleMath::Round64;
using BattleMath::ToInt32;
using BattleMath::ToInt64;
using BattleMath::WrapMul;
using P = PasSkiEftDefine;

// Tag passed to GetBattleRandom by the end passives. The number beside it keeps their rolls apart:
// 0 for the ultimate's free cast, 1 for the extra execution after a normal attack, 2 for the buff
// put on the attacker.
constexpr const char* kEndTag = "ZhiXingJiNengJieShuShiBeiDong";
constexpr int32_t kGuDingWuShang = DmgTypeDefine::GuDingWuShang;
constexpr int32_t kShengMingBiWuShang = DmgTypeDefine::ShengMingBiWuShang;
constexpr int32_t kNewWuShang = DmgTypeDefine::NewWuShang;
constexpr int32_t kFixedShenShengDmg = DmgTypeDefine::FixedShenShengDmg;

// Null counts as not alive, so an optional target or summoner can be passed straight in.
bool Alive(const BaseActive* actor) { return actor && actor->battleRoleVo->hp > 0; }

// Reads four consecutive parameters starting at first: with first = 1 they are Parm(1) to Parm(4),
// which leaves Parm(0) free for a trigger count. from and to may be different actors.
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
  // A failed lock empties caster and skill and sets endFrame to 0, so the centre's sweep drops the
  // execution and OnDestroy returns without end passives. RecordCast has not run yet, so the skill
  // record's counters keep their values.
  if (!targetData->ifOK) {
    unitWorking = false;
    endFrame = 0;
    ownActive = nullptr;
    skillVo = nullptr;
    return false;
  }
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  RecordCast(nowframe);
  nowSkiTarget = targetData->keyActor;
  // Values into the execution's own vectors.
  *nowSkillForward = *targetData->keyTagFow;
  *startPos = *targetData->keyTagPos;
  *nowSkiPos = *targetData->keyTagPos;
  return true;
}

// Needs skillVo and ownActive to be bound already. The frames since xuLiStartFrame are stored: a
// start at 100 and a cast at 130 give 30. Both camps are kept as they are now, for later steps
// that must not see a camp change.
void BaseSkillExecute::RecordCast(int64_t nowframe) {
  BattleSkillVo& skill = *skillVo;
  skill.tempXuLi = static_cast<int32_t>(BattleMath::WrapSub(nowframe, ownActive->stateVo->xuLiStartFrame));
  skill.allDmgInThisUnit = 0;
  skill.nowUnitHadTakeTime = 0;
  skill.tempEft_actorCamp = ownActive->battleRoleVo->now_camp;
  skill.tempEft_enemyCamp = ownActive->battleRoleVo->enemy_camp;
}

int32_t BaseSkillExecute::GetSkiEftType() const { return skiEffectVo ? skiEffectVo->eftType : 0; }

// The Veyrun:: prefix is needed because this member hides the free function of the same name.
// Without a row the id is 0.
void BaseSkillExecute::LogRowFaultOnce(const char* what) const {
  Veyrun::LogRowFaultOnce(battleControl, "Config/SkillEffect", skiEffectVo ? skiEffectVo->id : 0,
                          std::string(" ") + what);
}

int64_t BaseSkillExecute::ReturnXiShouDmg(BaseActive*, BaseActive*, int64_t) { return 0; }

// Only passives whose Parm(0) equals the running skill's id take part. The centre starts their
// executions with the passive flag off, so TakeTheSkillEffect does not come back here for them and
// the chain ends.
void BaseSkillExecute::ExtraExecutionsOf(int32_t code) {
  const int32_t id = skillVo->staticSkillVo ? skillVo->staticSkillVo->id : 0;
  for (const auto& passive : ownActive->GetKeDieJiaBeiDongByType(code)) {
    if (ToInt32(passive->Parm(0)) != id || !passive->fromSkiVo) continue;
    battleControl->battleSkiUnitCenter->CreateSkillByExcEffectVo(ownActive, targetData, skillVo, passive->fromSkiVo,
                                                                 passive->fromSkiVo->skiEffectVos);
  }
}

void BaseSkillExecute::SourceRowsOf(int32_t code) {
  for (const auto& passive : ownActive->GetKeDieJiaBeiDongByType(code)) {
    if (!passive->fromSkiVo) continue;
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
  // Hits are appended without removing repeats, so an actor hit by two takes stands in the list
  // twice. The whole list is checked again each time, so a target hit earlier that has only now
  // reached REVIVE still counts as a kill.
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
      // Every Parm(0)-th normal attack gives the buff: with Parm(0) = 3, counts 1 and 2 pass and 3
      // and 6 fire. Zero is tested first because a remainder by zero is undefined.
      p->useCiShu = BattleMath::WrapAdd(p->useCiShu, 1);
      const int32_t every = ToInt32(p->Parm(0));
      if (every != 0 && p->useCiShu % every == 0) SelfBuff(caster, caster, *p, 1, control);
    }
    return;
  }
  if (level != 5) return;
  SourceRowsOf(P::JiNengKaiShiShiZhiXing);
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
  // Limits the stored count to the summed passive value: with a cap of 5, a count of 7 becomes 5
  // and a count of 3 stays.
  const int32_t cap = ToInt32(caster->GetLeiJiaCanShuBeiDongByType(P::LongZengShangNoLose));
  StateVo& state = *caster->stateVo;
  if (cap < 1)
    state.beiDong1141Ceng = 0;
  else if (state.beiDong1141Ceng > cap)
    state.beiDong1141Ceng = cap;
}

// Runs from OnDestroy while caster and skill are still bound. The recasts at level 6 only follow
// passives that belong to this very skill record.
void BaseSkillExecute::ZhiXingJiNengJieShuShiBeiDong() {
  VEYRUN_HOTFIX(&BaseSkillExecute::ZhiXingJiNengJieShuShiBeiDong, this);
  if (!keYiChuFaBeiDong || !ownActive || !skillVo) return;
  switch (skillVo->battleJudgeLv) {
    case 1: NormalAttackEndPassives(); break;
    case 5: UltimateEndPassives(); break;
    case 6: {
      BattleSkiUnitCenter& centre = *battleControl->battleSkiUnitCenter;
      // After a kill the 1121 passives, else (never under PVP rules) the 1120 ones.
      int32_t code = P::OnlySkiToEnemy_YouJiShaZaiCiShiFang;
      if (!ifHaveKill) {
        if (battleControl->battleCenter->GetIfPVP()) break;
        code = P::OnlySkiToEnemy_ZaiCiShiFang;
      }
      for (const auto& p : ownActive->GetKeDieJiaBeiDongByType(code)) {
        if (p->fromSkiVo != skillVo) continue;
        centre.CreateSkillByExcEftId(ownActive, targetData, skillVo, skillVo, ToInt32(p->Parm(0)));
      }
      break;
    }
    default: break;
  }
}

// Works in a fixed order: buffs for caster and summoner, extras on the first remembered target,
// reactions of each target, then gains for other fighters linked to the attack. Any step may
// change hp, so life is tested again before the next one.
void BaseSkillExecute::NormalAttackEndPassives() {
  BattleControl& control = *battleControl;
  BattleCenter& battle = *control.battleCenter;
  BaseActive* caster = ownActive;
  StateVo& state = *caster->stateVo;
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::AddBuffToOwnWhenPuGongEnd))
    SelfBuff(caster, caster, *p, 0, control);
  BaseActive* summoner = state.ifZhaoHuanWu ? state.isWhoZhaoHuanWuActor : nullptr;
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::EndNormalAtkAddBuffToZhaoHuanZhe)) {
    if (Alive(summoner)) SelfBuff(caster, summoner, *p, 0, control);
  }
  BaseActive* first = remberTargets.empty() ? nullptr : remberTargets[0];
  if (Alive(first)) {
    for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::YuRenShenQiPuGongExcEft)) {
      const double r = battle.GetBattleRandom(kEndTag, 1);
      // Each extra execution makes its own lock.
      if (r < p->Parm(0) && p->fromSkiVo)
        control.battleSkiUnitCenter->CreateSkillByExcEffectVo(caster, nullptr, skillVo, p->fromSkiVo,
                                                              p->fromSkiVo->skiEffectVos);
    }
    // The list may grow while its halos act.
    const auto halos = control.battleSkiUnitCenter->GetHalosByType(P::GH_MS_HaveBuffId_LoseDefWhenBeAtk);
    // Halos of the caster's own camp act here, whoever owns them. Parm(0) is the buff id a target
    // must carry, and Parm(1) to Parm(4) describe the buff it then gets.
    for (const auto& halo : halos) {
      if (!halo->ownVo || halo->ownVo->now_camp != caster->battleRoleVo->now_camp) continue;
      const auto parm = [&](size_t i) { return BeiDongVo::ParmOf(halo->eftParms.get(), i, halo->eftType); };
      for (size_t i = 0; i < remberTargets.size(); ++i) {
        BaseActive* t = remberTargets[i];
        if (!Alive(t) || !t->activeBuff->GetIfHaveOneBuffID(ToInt32(parm(0)))) continue;
        SkillTool::TongYongAddBuff(halo->ownActor(), t, parm(1), parm(2), parm(3), parm(4), 1, halo->frmoeSkiVo.get(),
                                   control);
      }
    }
    if (const auto p = caster->GetOnlyBeiDongByType(P::XueShiPuGongWithPFbHpPhyDmg); p && Alive(first))
      SkillTool::CappedPassiveHurt(caster, first, kGuDingWuShang, *p, control);
    // Marks are kept on the target, so attacks by different fighters with this passive add to one
    // count. With Parm(0) = 3 the first two attacks leave 1 and 2; the third sets the count to 0
    // and deals the damage, with the summoner as its source when there is one.
    if (const auto p = caster->GetOnlyBeiDongByType(P::QiangWeiDuoCengBiaoJiShangHai); p && Alive(first)) {
      if (summoner || caster->GetOwnIfHaveZHW()) {
        StateVo& marks = *first->stateVo;
        marks.qiangWeiBiaoJi1164 = BattleMath::WrapAdd(marks.qiangWeiBiaoJi1164, 1);
        if (Round32(p->Parm(0)) <= marks.qiangWeiBiaoJi1164) {
          marks.qiangWeiBiaoJi1164 = 0;
          SkillTool::HurtSettlement(summoner ? summoner : caster, first, kNewWuShang, p->Parm(1), 0, p->fromSkiVo.get(),
                                    false, control);
        }
      }
    }
  }
  const int32_t casterIndex = caster->battleRoleVo->index;
  for (size_t i = 0; i < remberTargets.size(); ++i) {
    BaseActive* t = remberTargets[i];
    if (!Alive(t)) continue;
    for (const auto& p : t->GetKeDieJiaBeiDongByType(P::WhenBeiPuGongGiveBuffToOwn)) SelfBuff(t, t, *p, 0, control);
    if (!Alive(t)) continue;
    for (const auto& p : t->GetKeDieJiaBeiDongByType(P::WhenBeiPuGongXianZhiGiveBuffToAtk)) {
      // The wait is strict: a last use at frame 100 with Parm(0) = 60 still blocks frame 160 and
      // opens at 161. The stamp is written only after the roll succeeds, so a failed roll does not
      // start a new wait.
      if (BattleMath::WrapAdd(p->oldTakeEftTime, ToInt64(p->Parm(0))) >= battle.nowFrame) continue;
      if (battle.GetBattleRandom(kEndTag, 2) > p->Parm(3)) continue;
      p->oldTakeEftTime = battle.nowFrame;
      SkillTool::TongYongAddBuff(t, caster, p->Parm(1), p->Parm(2), 100, p->Parm(4), 1, p->fromSkiVo.get(), control);
    }
    if (!Alive(t)) continue;
    for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::BePuGongZheHaveBuffIDFormAtkWhileMakeInitHpDmg)) {
      if (!Alive(t) || !t->activeBuff->GetIfHaveOneBuffIDFromOneHero(ToInt32(p->Parm(0)), casterIndex)) continue;
      // Upper limit as a percentage of the shown attack: 200 with 1500 attack gives 3000. The
      // factor is widened to 64 bits before the multiplication.
      const int64_t cap =
          Div(WrapMul(static_cast<int64_t>(state.liuXueBuffUpperLimitParm), caster->actorLogAsb->GetShowAtk()),
              int64_t{100});
      SkillTool::HurtSettlement(caster, t, kShengMingBiWuShang, p->Parm(1), cap, p->fromSkiVo.get(), false, control);
    }
    if (!Alive(t)) continue;
    for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::PuGongWhileWithTakeInitHpDmg)) {
      if (!Alive(t)) continue;
      // Rounded to a whole number before the division: Parm(1) = 12.5 with 1000 attack gives
      // 12500, then a limit of 125.
      const int64_t cap =
          Div(Round64(p->Parm(1) * static_cast<double>(caster->actorLogAsb->GetShowAtk())), int64_t{100});
      SkillTool::HurtSettlement(caster, t, kShengMingBiWuShang, p->Parm(0), cap, p->fromSkiVo.get(), false, control);
    }
  }
  // A copy: the buff list is a scratch list the next query refills.
  const std::vector<std::shared_ptr<BuffVo>> forged =
      caster->activeBuff->GetBuffVoByType(BuffTypeDefine::DuanZaoQiangLiFuMoBuff);
  // Pays once per buff, so a source with two such buffs on the caster gains twice. The amount
  // comes from the source's passives, not the caster's.
  for (const auto& buff : forged) {
    BaseActive* source = buff->from_actor;
    if (!Alive(source)) continue;
    const double n = source->GetLeiJiaCanShuBeiDongByType(P::DuanZaoBuffGuanLianPower);
    if (n > 0) source->AddExcessEnergyPoint(ToInt32(n));
  }
  // A target may name a fighter in WZLYFromActor. While alive, that fighter gains a count and may
  // hurt the target as the attacker itself.
  if (caster->battleRoleVo->zhongzu == 2 || state.ifKuiLei) {
    for (size_t i = 0; i < remberTargets.size(); ++i) {
      BaseActive* t = remberTargets[i];
      BaseActive* f = t ? t->stateVo->WZLYFromActor : nullptr;
      if (!Alive(f)) continue;
      StateVo& owner = *f->stateVo;
      if (owner.beiDong1171) owner.beiDong1171Ceng = BattleMath::WrapAdd(owner.beiDong1171Ceng, 1);
      if (const auto p = owner.beiDong1173) SkillTool::CappedPassiveHurt(f, t, kGuDingWuShang, *p, control);
    }
  }
  if (state.ifHaveBeiDong1191) caster->BaoNuAngerPointChange(1);
}

// The repeat counters live on the skill record, so they carry over from one ultimate to the next.
// The free casts they grant go to the caster's state and are used up in CreateSkillByAfterJudge.
void BaseSkillExecute::UltimateEndPassives() {
  BattleControl& control = *battleControl;
  BattleCenter& battle = *control.battleCenter;
  BaseActive* caster = ownActive;
  StateVo& state = *caster->stateVo;
  BattleSkillVo& skill = *skillVo;
  SourceRowsOf(P::JiNengJieShuShiZhiXing);
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::AddBuffToOwnWhenSkiEnd))
    SelfBuff(caster, caster, *p, 0, control);
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::XueShiAddBuffToOwnEndDaZhao))
    SelfBuff(caster, caster, *p, 0, control);
  const double energy = caster->GetLeiJiaCanShuBeiDongByType(P::JiaoRouJiGetExcNuQi);
  if (energy > 0) caster->AddExcessEnergy(ToInt32(energy));
  const int32_t id = skill.staticSkillVo ? skill.staticSkillVo->id : 0;
  for (const auto& p : caster->GetKeDieJiaBeiDongByType(P::jiNengJieShuShiXiXue)) {
    if (ToInt32(p->Parm(0)) != id) continue;
    // Cut to 32 bits before the division; beyond them it saturates.
    const int32_t amount = BattleMath::Div(ToInt32(p->Parm(1) * static_cast<double>(skill.allDmgInThisUnit)), 100);
    SkillTool::TreatSettlement(caster, caster, 2, 0, amount, p->fromSkiVo.get(), control);
  }
  if (const auto p = caster->GetOnlyBeiDongByType(P::BuLuSiLianXuKaiDa)) {
    // With Parm(1) = 2 and nothing else moving the count, it runs 0, 1, 2; at 2 the test fails and
    // it returns to 0, so a chain grants two free casts at most. The limit is tested first, so a
    // full chain makes no roll.
    if (p->Parm(1) > skill.buLuSiLianXuCiShu && battle.GetBattleRandom(kEndTag, 0) < p->Parm(0)) {
      state.mianFeiKaiDaTime = BattleMath::WrapAdd(state.mianFeiKaiDaTime, 1);
      skill.buLuSiLianXuCiShu = BattleMath::WrapAdd(skill.buLuSiLianXuCiShu, 1);
    } else {
      skill.buLuSiLianXuCiShu = 0;
    }
  }
  BaseActive* key = targetData ? targetData->keyActor : nullptr;
  if (const auto p = caster->GetOnlyBeiDongByType(P::LuoJieLianXuKaiDa)) {
    // No roll here: the chain goes on while the count is below Parm(0) and the key target has not
    // reached REVIVE. A missing key target ends it.
    if (p->Parm(0) > skill.luoJieLianXuCiShu && key && key->stateVo->state < StateDefine::REVIVE) {
      state.mianFeiKaiDaTime = BattleMath::WrapAdd(state.mianFeiKaiDaTime, 1);
      skill.luoJieLianXuCiShu = BattleMath::WrapAdd(skill.luoJieLianXuCiShu, 1);
    } else {
      skill.luoJieLianXuCiShu = 0;
    }
  }
  if (ifHaveKill) {
    if (caster->GetOnlyBeiDongByType(P::DaZhaoShaAddExcCiShu))
      skill.buLuSiLianXuCiShu = BattleMath::WrapAdd(skill.buLuSiLianXuCiShu, 1);
    if (const auto p = caster->GetOnlyBeiDongByType(P::YaSeJiShaKuiLei)) {
      if (key && key->battleRoleVo->ifBuZhenHero && key->stateVo->state > StateDefine::REVIVE) {
        const BattleRoleVo& role = *caster->battleRoleVo;
        // Passes the camp recorded at the cast, not the current one, since a fighter's camp may
        // change in between.
        key->ReviveTothePuppet(ToInt32(p->Parm(0)), skill.tempEft_actorCamp, ToInt32(p->Parm(1)), 60, role.infoIndex,
                               role.infoHeroId, caster);
      }
    }
  }
  if (const auto p = state.beiDong1190) {
    if (Alive(key)) {
      caster->BaoNuAngerPointChange(BatTool::GetEqualCampMouZuNum(caster->battleRoleVo->initCamp, 3, control));
      // Attack times points times Parm(0), divided by 100: 1000 attack, 50 points and Parm(0) = 2
      // give 100000, then 1000.
      const int64_t amount =
          Div(WrapMul(WrapMul(caster->actorLogAsb->GetShowAtk(), static_cast<int64_t>(state.baoNuPointData[0])),
                      static_cast<int64_t>(Round32(p->Parm(0)))),
              int64_t{100});
      SkillTool::HurtSettlement(caster, key, kFixedShenShengDmg, 100, amount, p->fromSkiVo.get(), false, control);
    }
    // Applied even when the key target is dead or missing. It follows the damage because the
    // amount above reads the points first.
    caster->BaoNuAngerPointChange(-100);
  }
}

// The end passives must run first, since they return at once without caster or skill. Clearing
// ownActive makes a second call do nothing, so the damage is not added to the game total twice.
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

// Unlike OnDestroy, this runs no end passives and leaves the game total alone, so closing a battle
// does not start follow-up executions from here.
void BaseSkillExecute::ClearFxWhenBattleEnd() {
  VEYRUN_HOTFIX(&BaseSkillExecute::ClearFxWhenBattleEnd, this);
  if (!ownActive) return;
  ownActive = nullptr;
  skillVo = nullptr;
  if (targetData) targetData->OnClear();
  endFrame = 0;
}

}  // namespace Veyrun
