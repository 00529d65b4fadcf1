/*
 * Carries one skill of one fighter from the decision to cast to the return to StateDefine::NONE.
 * MakeSkillJudge locks a target and enters USESKILL_START; the frame-driven phase methods then
 * lead through an optional USESKILL_STORAGE to StartToSkillHouYaoOrYinDao, which creates the skill
 * and enters USESKILL_CONTINUE or USESKILL_END. The phase and its frames live in the fighter's
 * StateVo, the last use in boundSkiVo and the lock in targetData. Interruptions test that lock
 * again and may cancel the cast. ZhiJieShengXiao and ExeWhenActorDead create the skill without any
 * phases. Create has to run before all of this.
 */
#include "battle/services/BaseJudgerSkillCast.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::Div;
using BattleMath::ToInt32;
using BattleMath::WrapAdd;
using BattleMath::WrapMul;
using P = PasSkiEftDefine;
using B = BuffTypeDefine;

// Compared with Level(); skills of any other level take the branches between or beside these two.
constexpr int32_t kNormalAttack = 1;
constexpr int32_t kUltimate = 5;
// Written to oldUseFrame to wipe a cooldown: with a CD of 300 the skill counts as ready after
// frame -9699, so even frame 0 passes.
constexpr int64_t kReady = -9999;

// The buff of a passive's own parameters (0 id, 1 duration, 2 chance, 3 coefficient), one layer.
void PassiveBuff(BaseActive* from, BaseActive* to, const BeiDongVo& passive, BattleControl& control) {
  SkillTool::TongYongAddBuff(from, to, passive.Parm(0), passive.Parm(1), passive.Parm(2), passive.Parm(3), 1,
                             passive.fromSkiVo.get(), control);
}

}  // namespace

// The lock exists from the start, as methods such as MakeMuBiaoAnQuan read targetData without a
// null test.
BaseJudgerSkillCast::BaseJudgerSkillCast() : targetData(SkiLockTargetData::New()) {}

// The fighter and the control are kept as bare pointers and have to outlive this object; the skill
// is shared. The other methods use all three unchecked.
void BaseJudgerSkillCast::Create(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill, int32_t index,
                                 BattleControl* control) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::Create, this, actor, skill, index, control);
  ownActive = actor;
  boundSkiVo = std::move(skill);
  mainSkiIndex = index;
  battleControl = control;
}

int32_t BaseJudgerSkillCast::Level() const { return boundSkiVo->battleJudgeLv; }

// Target codes from the given number upwards count as friendly. Callers pass different limits,
// 1000 or 1001.
bool BaseJudgerSkillCast::ForAllies(int32_t from) const { return boundSkiVo->staticSkillVo->relObjType >= from; }

// Returns true only if a cast has begun. The use frame and nuqi are touched only after an OK lock
// is found, so a failed try costs nothing and can be repeated on a later frame.
bool BaseJudgerSkillCast::MakeSkillJudge(int64_t nowframe) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::MakeSkillJudge, this, nowframe);
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  StateVo& state = *ownActive->stateVo;
  BattleRoleVo& role = *ownActive->battleRoleVo;
  BattleCenter& centre = *battleControl->battleCenter;
  // Starting only from NONE keeps a fighter to one cast at a time: the first judge to succeed sets
  // USESKILL_START, and the others are refused here.
  if (row.skillType != SkillDefine::Judge_ZhuDongSkill || state.state != StateDefine::NONE) return false;
  // A free charge skips the cooldown and nuqi tests here and the nuqi payment further down.
  const bool freeCharge = state.mianFeiKaiDaTime >= 1;
  const int32_t level = Level();
  if (!freeCharge) {
    // A normal attack has no cooldown test; its pace comes from its phases, which are scaled by
    // showPuGongSpeed.
    if (level == kNormalAttack) {
      ownActive->BuffShowUpdateView();
    } else if (level == kUltimate) {
      // showSkillCDPer is a percentage: a CD of 300 at 80 becomes 240, so after a use at frame 100
      // the ready frame is 340. That frame itself is still refused; 341 passes.
      const int64_t ready =
          WrapAdd(boundSkiVo->oldUseFrame, static_cast<int64_t>(Div(WrapMul(row.CD, state.showSkillCDPer), 100)));
      battleControl->trace().Add(centre.surplusFrame, " nowframe3:", nowframe, " CD:", ready, "\n");
      if (nowframe <= ready || role.nuqi < row.skillNuQi) return false;
    } else {
      // Skills between the two levels ignore showSkillCDPer and need no nuqi.
      const int64_t ready = WrapAdd(boundSkiVo->oldUseFrame, static_cast<int64_t>(row.CD));
      battleControl->trace().Add(centre.surplusFrame, " nowframe4:", nowframe, " CD:", ready, "\n");
      if (nowframe <= ready) return false;
    }
  }
  // The normal attack branch writes the lock only on success, so the result of an earlier cast has
  // to be cleared first.
  targetData->OnClear();
  if (level == kNormalAttack) {
    if (!ownActive->actorLogAsb->GetIfCouldPuGong()) return false;
    BaseActive* enemy = state.targetEnemy;
    // The reach is the skill distance plus both radii: 50 + 100 + 40 lets the attack start at 190.
    if (enemy && enemy->stateVo->state <= StateDefine::MOVING &&
        !BatTool::GetIfGreatToTwoV2(*state.nowPosV2, *enemy->stateVo->nowPosV2,
                                    WrapAdd(WrapAdd(ownActive->excRadiu, row.skilDis), enemy->excRadiu))) {
      targetData->keyActor = enemy;
      targetData->keyTagPos = enemy->stateVo->nowPosV2->Clone();
      targetData->keyTagFow = BatTool::GetForwardByTowPos(*state.nowPos, *enemy->stateVo->nowPos);
      targetData->ifOK = true;
      targetData->ifAOE = false;
    }
  } else {
    if (!ownActive->actorLogAsb->GetIFCouldDaZhao()) return false;
    // No old lock is passed, so target codes that build on one cannot find a target on this path.
    // The caster's radius is already part of the range.
    targetData = SkillTool::GetSkillTargetBuyStaticSkillVo(ownActive, nullptr, row.relObjType,
                                                           WrapAdd(row.skilDis, ownActive->excRadiu), *battleControl);
  }
  if (!targetData->ifOK) return false;
  battleControl->trace().Add(BattleMath::WrapSub(int64_t{1800}, nowframe), "Index", role.index, "OpenSki", row.id,
                             "CDPer", state.showSkillCDPer, "now", role.nuqi, "\n");
  state.useJudege = this;
  boundSkiVo->oldUseFrame = nowframe;
  if (level == kUltimate && !freeCharge) {
    // A trueCostNuQi1207 of 1 or more replaces the row's cost. It is copied first so that the
    // payment and ChuFaYueZhiNiNan get the same amount.
    if (state.trueCostNuQi1207 >= 1) {
      const int32_t cost = state.trueCostNuQi1207;
      ownActive->LoseNuQi(cost);
      state.rember1207NuQi = 0;
      state.rember1210Ceng = 0;
      ownActive->ChuFaYueZhiNiNan(cost);
    } else {
      ownActive->LoseNuQi(row.skillNuQi);
    }
  }
  state.state = StateDefine::USESKILL_START;
  // A copy, so that a later change to the fighter's facing does not alter the lock.
  state.nowForward = targetData->keyTagFow->Clone();
  state.qianYaoStartFrame = nowframe;
  // Values counted per cast start afresh; clearing ifFengNu0 allows this cast its one repeat.
  boundSkiVo->tempOldEftDmg = 0;
  boundSkiVo->quSanBuffNum = 0;
  boundSkiVo->ifFengNu0 = false;
  KaiShiQianYaoAniAddFx();
  return true;
}

void BaseJudgerSkillCast::WhenActorInQianYao(int64_t nowframe) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::WhenActorInQianYao, this, nowframe);
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  StateVo& state = *ownActive->stateVo;
  if (Level() == kNormalAttack) {
    // Attack speed is a percentage that shortens the phase: 20 frames at 200 take 10. The other
    // levels below use the plain frame count.
    const int64_t end = WrapAdd(state.qianYaoStartFrame,
                                static_cast<int64_t>(Div(WrapMul(row.qianYaoTime, 100), state.showPuGongSpeed)));
    battleControl->trace().Add(" index:", ownActive->battleRoleVo->index, " frame",
                               battleControl->battleCenter->surplusFrame, " QYStartFrame:", state.qianYaoStartFrame,
                               " cd:", end, "\n");
    if (nowframe < end) return;
  } else {
    if (nowframe < WrapAdd(state.qianYaoStartFrame, static_cast<int64_t>(row.qianYaoTime))) return;
    if (Level() == kUltimate) {
      // This buff lets an ultimate play its first phase and stops it at the very end, before any
      // skill is created.
      std::shared_ptr<BuffVo> stun = ownActive->activeBuff->GetOnlyBuffVoByType(B::DaDuanBingXuanYunJiNeng);
      if (stun && stun->ifWorking) {
        // Passes the stopping buff's parm as the duration of buff 136, with chance 100,
        // coefficient 0 and one layer.
        SkillTool::TongYongAddBuff(stun->from_actor, ownActive, 136, stun->parm, 100, 0, 1, stun->from_skiVo.get(),
                                   *battleControl);
        // The stopping buff is used up by one ultimate. The rest mirrors CancelCast with a refund:
        // state back to NONE, cooldown wiped, nuqi returned.
        stun->endFrame = nowframe;
        stun->ifWorking = false;
        state.state = StateDefine::NONE;
        state.houYaoStartFrame = battleControl->battleCenter->nowFrame;
        boundSkiVo->oldUseFrame = kReady;
        ownActive->FanHuanNuQi();
        ownActive->HeroAniChange(0, "");
        EndAniFxMicWhenBeDaDuan();
        return;
      }
    }
    ownActive->activeBuff->ClearSpeNextSkiBuff();
  }
  if (row.xuLiTime != 0) {
    state.state = StateDefine::USESKILL_STORAGE;
    state.xuLiStartFrame = nowframe;
    state.xuLiEndFrame = WrapAdd(nowframe, static_cast<int64_t>(row.xuLiTime));
  } else {
    StartToSkillHouYaoOrYinDao(nowframe);
  }
}

void BaseJudgerSkillCast::WhenActorInXuLi(int64_t nowframe) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::WhenActorInXuLi, this, nowframe);
  StateVo& state = *ownActive->stateVo;
  BaseActive* key = targetData->keyActor;
  if (key && key->stateVo->state <= StateDefine::TUJI) {
    // Follows a moving target while the skill is held. Once the target's state passes TUJI, the
    // last facing stays.
    targetData->keyTagFow = BatTool::GetForwardByTowPos(*state.nowPos, *key->stateVo->nowPos);
    state.nowForward = targetData->keyTagFow;
  }
  if (nowframe >= state.xuLiEndFrame) {
    state.xuLiEndFrame = nowframe;
    StartToSkillHouYaoOrYinDao(nowframe);
    EndXuLiAniAndFxMic();
  }
}

void BaseJudgerSkillCast::StartToSkillHouYaoOrYinDao(int64_t nowframe) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::StartToSkillHouYaoOrYinDao, this, nowframe);
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  StateVo& state = *ownActive->stateVo;
  BattleSkiUnitCenter& centre = *battleControl->battleSkiUnitCenter;
  if (row.yinDaoTime >= 1) {
    state.state = StateDefine::USESKILL_CONTINUE;
    state.yinDaoStartFrame = nowframe;
    // GetExcYinDaoShiJian adds frames to the row's time: from frame 200, 60 + 10 end at 270.
    state.yinDaoEndFrame = WrapAdd(WrapAdd(nowframe, static_cast<int64_t>(row.yinDaoTime)),
                                   static_cast<int64_t>(state.GetExcYinDaoShiJian));
    centre.CreateSkillByAfterJudge(this);
  } else {
    state.state = StateDefine::USESKILL_END;
    state.houYaoStartFrame = nowframe;
    centre.CreateSkillByAfterJudge(this);
    // Has to come after the state is set to USESKILL_END, because a repeat puts it back to
    // USESKILL_START.
    if (Level() == kNormalAttack) TryFengNu(nowframe);
  }
  if (Level() == kUltimate) {
    const BattleRoleVo& role = *ownActive->battleRoleVo;
    const int32_t camp = role.now_camp;
    const int32_t race = role.zhongzu;
    auto& actors = battleControl->battleCenter->GetAllActiveList();
    // The size is read anew at each step, so the walk stays within the list even if a call changes
    // its length.
    for (size_t i = 0; i < actors.size(); ++i) actors[i]->WhenHeroUseMainSki(camp, race);
  }
}

// Decides whether a normal attack is repeated at once. Three sources are asked in turn and the
// first success ends the search, so a random number is drawn only when the earlier sources failed.
void BaseJudgerSkillCast::TryFengNu(int64_t nowframe) {
  BattleSkillVo& skill = *boundSkiVo;
  // ifFengNu0 is set by a repeat, so a repeat cannot lead to another. A lost target also rules it
  // out.
  if (skill.ifFengNu0 || !MakeMuBiaoAnQuan()) return;
  bool repeat = false;
  if (const auto p1024 = ownActive->GetOnlyBeiDongByType(P::XueShiFengNuExcDmg)) {
    const int32_t every = ToInt32(p1024->Parm(0));
    // With every = 3 the counts 3, 6 and 9 repeat. Zero has to be excluded as it divides evenly
    // too, and a zero interval would break the remainder.
    repeat = skill.useNumForFengNu > 0 && every != 0 && skill.useNumForFengNu % every == 0;
  }
  BattleCenter& centre = *battleControl->battleCenter;
  if (!repeat) {
    const auto p1076 = ownActive->GetOnlyBeiDongByType(P::PuGongQuXiaoHouYao);
    if (p1076 && skill.couldFengNuFrame < nowframe) {
      const double r = centre.GetBattleRandom("StartToSkillHouYaoOrYinDao", 0);
      if (r <= p1076->Parm(0)) {
        repeat = true;
        // Starts a pause for this passive alone: a success at frame 200 with 90 frames blocks it
        // up to and including 290.
        skill.couldFengNuFrame = WrapAdd(nowframe, static_cast<int64_t>(ToInt32(p1076->Parm(1))));
      }
    }
  }
  if (!repeat) {
    const int32_t chance = ownActive->actorLogAsb->GetFengNuGaiLv();
    const double r = centre.GetBattleRandom("StartToSkillHouYaoOrYinDao", 0);
    if (r <= chance) {
      repeat = true;
      skill.couldFengNuFrame = nowframe;
    }
  }
  if (!repeat) return;
  StateVo& state = *ownActive->stateVo;
  skill.useNumForFengNu = 0;
  skill.tempOldEftDmg = 0;
  skill.quSanBuffNum = 0;
  // The attack re-enters its first phase without MakeSkillJudge, so it keeps the same lock.
  state.state = StateDefine::USESKILL_START;
  state.qianYaoStartFrame = nowframe;
  skill.ifFengNu0 = true;
  ownActive->HeroAniChange(4, "");
  BaseActive* key = targetData->keyActor;
  // Without an actor the repeat still stands; only the buffs of the two passives are left out.
  if (!key) return;
  for (const auto& passive : ownActive->GetKeDieJiaBeiDongByType(P::XueShiAddBuffToEnemyWhenBJLZ))
    PassiveBuff(ownActive, key, *passive, *battleControl);
  for (const auto& passive : ownActive->GetKeDieJiaBeiDongByType(P::XueShiAddBuffToOwnWhenBJLZ))
    PassiveBuff(ownActive, ownActive, *passive, *battleControl);
}

void BaseJudgerSkillCast::WhenActorInYinDao(int64_t nowframe) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::WhenActorInYinDao, this, nowframe);
  StateVo& state = *ownActive->stateVo;
  if (nowframe < state.yinDaoEndFrame) return;
  // There is no USESKILL_END phase after USESKILL_CONTINUE; the fighter is free at once.
  state.state = StateDefine::NONE;
  ownActive->HeroAniChange(1, "");
  if (Level() == kUltimate && ownActive->GetOnlyBeiDongByType(P::QuXiaoBeiSuoDingWhenSki))
    ownActive->ChangShangYinShen(false, false);
}

void BaseJudgerSkillCast::WhenActorInHouYao(int64_t nowframe) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::WhenActorInHouYao, this, nowframe);
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  StateVo& state = *ownActive->stateVo;
  if (Level() == kNormalAttack) {
    const int64_t end = WrapAdd(state.houYaoStartFrame,
                                static_cast<int64_t>(Div(WrapMul(row.houYaoFrame, 100), state.showPuGongSpeed)));
    if (nowframe < end) return;
    state.state = StateDefine::NONE;
    // The count goes up only when the last phase ends. An attack and its repeat therefore count
    // once, since the repeat leaves that phase before it can finish. The second count switches the
    // buff off.
    const auto& twice = ownActive->activeBuff->GetBuffVoByType(B::GongSuGaiBianTwoTimes);
    for (size_t i = 0; i < twice.size(); ++i) {
      BuffVo& buff = *twice[i];
      if (!buff.ifWorking) continue;
      buff.hadUseCiShu = WrapAdd(buff.hadUseCiShu, 1);
      if (buff.hadUseCiShu >= 2) buff.ifWorking = false;
    }
    return;
  }
  if (nowframe < WrapAdd(state.houYaoStartFrame, static_cast<int64_t>(row.houYaoFrame))) return;
  state.state = StateDefine::NONE;
  if (Level() == kUltimate && ownActive->GetOnlyBeiDongByType(P::QuXiaoBeiSuoDingWhenSki))
    ownActive->ChangShangYinShen(false, false);
}

// The result tells whether the skill was still unused, not whether it worked: too little nuqi or
// no target also returns true, with nothing paid.
bool BaseJudgerSkillCast::ZhiJieShengXiao() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::ZhiJieShengXiao, this);
  if (boundSkiVo->allUseNum > 0) return false;
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  if (ownActive->battleRoleVo->nuqi < row.skillNuQi) return true;
  // Passes the previous lock, so target codes that build on it can be used. The range is the bare
  // skilDis, without the caster's radius.
  targetData = SkillTool::GetSkillTargetBuyStaticSkillVo(ownActive, targetData.get(), row.relObjType, row.skilDis,
                                                         *battleControl);
  if (!targetData->ifOK) return true;
  ownActive->LoseNuQi(row.skillNuQi);
  ownActive->stateVo->useJudege = this;
  battleControl->battleCenter->AddAndSaveOperationRecords(mainSkiIndex);
  battleControl->battleSkiUnitCenter->CreateSkillByAfterJudge(this);
  if (battleControl->battleModel && battleControl->battleModel->ifHavePfb) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::BattleUpdateBattleUI);
    KaiShiQianYaoAniAddFx();
  }
  return true;
}

// Takes no nuqi and sets no phase. As in ZhiJieShengXiao, false means that the skill had been used
// before.
bool BaseJudgerSkillCast::ExeWhenActorDead() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::ExeWhenActorDead, this);
  if (boundSkiVo->allUseNum > 0) return false;
  const StaticSkillVo& row = *boundSkiVo->staticSkillVo;
  targetData = SkillTool::GetSkillTargetBuyStaticSkillVo(ownActive, targetData.get(), row.relObjType, row.skilDis,
                                                         *battleControl);
  if (targetData->ifOK) battleControl->battleSkiUnitCenter->CreateSkillByAfterJudge(this);
  return true;
}

// More than a test: a failed check also clears the actor and ifOK, so later readers see the lock
// as lost. An OK AOE lock passes without looking at its actor. Otherwise the actor's state must be
// below REVIVE, and skills with codes below 1000 also refuse one with ifYinShen.
bool BaseJudgerSkillCast::MakeMuBiaoAnQuan() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::MakeMuBiaoAnQuan, this);
  if (targetData->ifAOE && targetData->ifOK) return true;
  BaseActive* key = targetData->keyActor;
  if (key && key->stateVo->state < StateDefine::REVIVE && (ForAllies(1000) || !key->stateVo->ifYinShen())) return true;
  targetData->keyActor = nullptr;
  targetData->ifOK = false;
  return false;
}

void BaseJudgerSkillCast::MakeKeyTargetLost(BaseActive* target) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::MakeKeyTargetLost, this, target);
  if (target != targetData->keyActor) return;
  // A friendly skill keeps an ally that has merely gone into ifYinShen.
  if (ForAllies(1001) && target->stateVo->ifYinShen()) return;
  targetData->keyActor = nullptr;
  // An OK AOE lock carries on at its stored place. For others the actor is already cleared, so the
  // target test in the phase handlers fails.
  if (!(targetData->ifAOE && targetData->ifOK)) MakeJudgeInterrupt();
}

// Only a request: each phase handler can still let the cast go on. In USESKILL_END nothing is
// interrupted, as the skill has already been created.
void BaseJudgerSkillCast::MakeJudgeInterrupt() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::MakeJudgeInterrupt, this);
  switch (ownActive->stateVo->state) {
    case StateDefine::USESKILL_START: DaDuanWhenStateQianYao(); return;
    case StateDefine::USESKILL_STORAGE: DaDuanWhenStateXuLi(); return;
    case StateDefine::USESKILL_CONTINUE: DaDuanWhenStateYinDao(); return;
    default: return;
  }
}

// Resetting the use frame makes the skill ready again at once, so an interrupted cast does not
// cost its cooldown.
void BaseJudgerSkillCast::CancelCast(bool refund) {
  StateVo& state = *ownActive->stateVo;
  state.state = StateDefine::NONE;
  state.houYaoStartFrame = battleControl->battleCenter->nowFrame;
  boundSkiVo->oldUseFrame = kReady;
  if (refund) ownActive->FanHuanNuQi();
}

void BaseJudgerSkillCast::DaDuanWhenStateQianYao() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::DaDuanWhenStateQianYao, this);
  const bool mayAct = Level() == kNormalAttack ? ownActive->actorLogAsb->GetIfCouldPuGong()
                                               : ownActive->actorLogAsb->GetIFCouldDaZhao();
  // Goes on only if the target still holds and the fighter may still act.
  if (MakeMuBiaoAnQuan() && mayAct) return;
  // Only an ultimate has paid nuqi in MakeSkillJudge, so only an ultimate gets it back.
  CancelCast(Level() == kUltimate);
  if (Level() == kUltimate) ownActive->HeroAniChange(0, "");
  EndAniFxMicWhenBeDaDuan();
}

void BaseJudgerSkillCast::DaDuanWhenStateXuLi() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::DaDuanWhenStateXuLi, this);
  if (ownActive->actorLogAsb->GetIFCouldDaZhao() && MakeMuBiaoAnQuan()) return;
  EndAniFxMicWhenBeDaDuan();
  const int64_t now = battleControl->battleCenter->nowFrame;
  ownActive->stateVo->xuLiEndFrame = now;
  // Reached when either condition failed, so the target is tested again. If it still holds, only
  // the ability to act was lost and the held skill goes off early; otherwise the cast is cancelled
  // with a refund.
  if (MakeMuBiaoAnQuan())
    StartToSkillHouYaoOrYinDao(now);
  else
    CancelCast(true);
}

// The skill was created when this phase began, so neither nuqi nor cooldown is given back, and the
// target is not tested.
void BaseJudgerSkillCast::DaDuanWhenStateYinDao() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::DaDuanWhenStateYinDao, this);
  if (ownActive->actorLogAsb->GetIFCouldDaZhao()) return;
  EndAniFxMicWhenBeDaDuan();
  ownActive->stateVo->state = StateDefine::NONE;
  ownActive->HeroAniChange(1, "");
}

// Switches ChangShangYinShen on for an ultimate with this passive. The phase ends and
// EndAniFxMicWhenBeDaDuan switch it off under the same condition, so keep the conditions alike.
void BaseJudgerSkillCast::KaiShiQianYaoAniAddFx() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::KaiShiQianYaoAniAddFx, this);
  if (Level() == kUltimate && ownActive->GetOnlyBeiDongByType(P::QuXiaoBeiSuoDingWhenSki))
    ownActive->ChangShangYinShen(true, false);
}

void BaseJudgerSkillCast::EndAniFxMicWhenBeDaDuan() {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::EndAniFxMicWhenBeDaDuan, this);
  if (Level() == kUltimate && ownActive->GetOnlyBeiDongByType(P::QuXiaoBeiSuoDingWhenSki))
    ownActive->ChangShangYinShen(false, false);
}

}  // namespace Veyrun
