// Whom or where a skill aims at: a new target lock for a target code and a range. Only codes 14
// and 20 draw from the battle random.

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/services/BlockPool.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Lock = SkiLockTargetData;
using Group = std::vector<BaseActive*>;
using S = SkillDefine;

// An actor lock of `f`: position a copy of its logic position, facing from the caster's cell.
void AimAt(Lock& lock, const BaseActive& caster, BaseActive* f, bool aoe) {
  // A null fighter leaves the lock as it was, so callers can pass a search result straight in; a
  // search that found nobody then sets no field.
  if (!f) return;
  lock.keyActor = f;
  lock.keyTagPos = f->stateVo->nowPosV2->Clone();
  lock.keyTagFow = BatTool::GetForwardByTowPos(*caster.stateVo->nowPos, *f->stateVo->nowPos);
  lock.ifOK = true;
  lock.ifAOE = aoe;
}

// Takes position and facing from AimAt, then drops the actor, so the lock means the place where
// the fighter stood. MakeKeyTargetLost compares against keyActor and so no longer reacts to that
// fighter.
void AimAtPosition(Lock& lock, const BaseActive& caster, BaseActive* f) {
  AimAt(lock, caster, f, true);
  lock.keyActor = nullptr;
}

// As AimAt, but the caster itself keeps its own facing.
void AimAtAlly(Lock& lock, const BaseActive& caster, BaseActive* f, bool aoe) {
  AimAt(lock, caster, f, aoe);
  // A cell seen from itself gives no direction, hence the copy of the present facing.
  if (f && f == &caster) lock.keyTagFow = caster.stateVo->nowForward->Clone();
}

// The cell is not judged here: the lock becomes OK whatever the cell holds, so any test of it
// belongs to the caller.
void AimAtCell(Lock& lock, const BaseActive& caster, const BattleV2& cell) {
  lock.keyActor = nullptr;
  lock.keyTagPos = BatTool::GetVector2ByV2Int(cell);
  lock.keyTagFow = BatTool::GetForwardByTowPos(*caster.stateVo->nowPos, cell);
  lock.ifOK = true;
  lock.ifAOE = true;
}

// The first candidate, replaced by each later one unless that one lies deeper in camp's half.
BaseActive* Foremost(const Group& candidates, int32_t camp) {
  BaseActive* current = nullptr;
  for (BaseActive* c : candidates) {
    // Each candidate is compared with the one kept so far, not with its neighbour in the list. An
    // empty list gives null.
    if (!current || !BatTool::IfBForAMoreLong(*current->stateVo->nowPos, *c->stateVo->nowPos, camp)) current = c;
  }
  return current;
}

// The candidates with the largest key, in list order.
template <class Key>
Group Largest(const Group& from, Key key) {
  Group best;
  int32_t top = 0;
  for (BaseActive* f : from) {
    const int32_t k = key(*f);
    // The empty test lets the first fighter in whatever its key, even one below 0. Keys 2, 5, 5, 1
    // run like this: 2 is kept, the first 5 clears the list and becomes top, the second 5 joins
    // it, and 1 is passed over.
    if (best.empty() || k > top) {
      best.clear();
      top = k;
    }
    if (k == top) best.push_back(f);
  }
  return best;
}

int32_t BeneficialBuffs(const BaseActive& f) { return f.activeBuff->GetNumAboutActorBuff(1); }
int32_t LockedBy(const BaseActive& f) { return f.GetLockThisEnemyNum(); }

// The n-th fighter (from the front or the back) of the weakest-first list other than the old
// lock's actor; null when the old lock has no actor or is not OK.
BaseActive* OtherThanOld(const Lock* old, int32_t camp, const BatTool::Fighters& all, size_t n, bool fromBack) {
  if (!old || !old->ifOK || !old->keyActor) return nullptr;
  const Group list = BatTool::GetMinHpPaiXuEnemyList(camp, all);
  // Fighters are matched by battleRoleVo index, not by pointer.
  const int32_t oldIndex = old->keyActor->battleRoleVo->index;
  size_t seen = 0;
  for (size_t k = 0; k < list.size(); ++k) {
    // Walking from the back mirrors the index: in a list of 4, k = 0 reads entry 3.
    BaseActive* f = list[fromBack ? list.size() - 1 - k : k];
    if (f->battleRoleVo->index == oldIndex) continue;
    // n counts from 0 and skips the old actor. With indexes 7, 3, 5 and old actor 3, n = 1 from
    // the front passes 7 and returns 5; n = 0 from the back returns 5 at once. Too few others
    // gives null.
    if (seen++ == n) return f;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<SkiLockTargetData> SkillTool::GetSkillTargetBuyStaticSkillVo(BaseActive* ownActive,
                                                                             const SkiLockTargetData* oldData,
                                                                             int32_t relObjType, int32_t skillDis,
                                                                             BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::GetSkillTargetBuyStaticSkillVo, ownActive, oldData, relObjType, skillDis, battleControl);
  // Every path returns this object, so a caller learns of success from ifOK and not from a null
  // pointer.
  auto lock = SkiLockTargetData::New();
  if (!ownActive) return lock;
  BaseActive& me = *ownActive;
  const StateVo& state = *me.stateVo;
  const int32_t enemy = me.battleRoleVo->enemy_camp;
  const int32_t own = me.battleRoleVo->now_camp;
  BattleCenter& centre = *battleControl.battleCenter;
  const BatTool::Fighters& all = centre.GetAllActiveList();
  // Says nothing about the fighter's state; a case that cares about the state adds its own test.
  auto visible = [](const BaseActive* f) { return f && f->battleRoleVo->hp >= 1 && !f->stateVo->ifYinShen(); };
  switch (relObjType) {
    case S::JudgeTarget_MoRen: lock->UpdateByData(oldData); break;
    case S::JudgeTarget_MinDisEnemy: {
      // An old lock that is OK wins over the search, even if it has no actor; in that case nobody
      // is searched for and nothing is locked.
      BaseActive* f = oldData && oldData->ifOK ? oldData->keyActor : BatTool::GetMinDisEnemy(me, battleControl);
      // The target's own radius widens the range: skillDis 300 with excRadiu 50 reaches 350. A
      // target beyond that is not replaced by another one.
      if (f && !BatTool::GetIfGreatToTwoV2(*state.nowPosV2, *f->stateVo->nowPosV2,
                                           BattleMath::WrapAdd(skillDis, f->excRadiu)))
        AimAt(*lock, me, f, false);
      break;
    }
    case S::JudgeTarget_MinHpEnemy: AimAt(*lock, me, BatTool::GetMinHpEnemyActor(enemy, all), false); break;
    case S::JudgeTarget_MaxAtkEnemy:
      AimAt(*lock, me, BatTool::GetMaxAtkActorEquipCamp(enemy, false, battleControl), false);
      break;
    case S::JudgeTarget_EnemyKuiLeiMaxBuff: {
      Group candidates = BatTool::GetAllEnemyCampSum(enemy, all);
      // The fallback is used only when the first list is empty. Largest then keeps those with the
      // top buff count, and Foremost settles ties by position.
      if (candidates.empty()) candidates = Largest(BatTool::GetEquipCampLifeHero(enemy, false, all), BeneficialBuffs);
      AimAt(*lock, me, Foremost(candidates, enemy), false);
      break;
    }
    case S::JudgeTarget_OwnPosAndTargetLine: {
      BaseActive* t = state.targetEnemy;
      // Relies on the numeric order of the StateDefine constants: USESKILL_END is the last state
      // accepted.
      if (t && t->stateVo->state <= StateDefine::USESKILL_END) {
        lock->keyActor = t;
        // The position is the caster's own, and only the facing comes from the target, so the lock
        // describes a line that starts at the caster.
        lock->keyTagPos = state.nowPosV2->Clone();
        lock->keyTagFow = BatTool::GetForwardByTowPos(*state.nowPos, *t->stateVo->nowPos);
        lock->ifOK = true;
        lock->ifAOE = true;
      }
      break;
    }
    case S::JudgeTarget_MaxNeighborEmyPos: {
      if (!battleControl.battleMapModel) break;
      const std::shared_ptr<BattleV2> cell = battleControl.battleMapModel->GetPosMaxNeighborNumByCamp(enemy);
      // left() serves as the marker for no cell found. It is compared by value, as the map model
      // may hand back another object with the same coordinates.
      const BattleV2& none = *BattleV2::left();
      if (cell && !(cell->x == none.x && cell->y == none.y)) AimAtCell(*lock, me, *cell);
      break;
    }
    case S::JudgeTarget_MaxDisEnemy: AimAt(*lock, me, BatTool::GetMaxDisEnemy(me, battleControl), false); break;
    case S::JudgeTarget_LockEnemy: {
      BaseActive* t = state.targetEnemy;
      // skillDis plays no part here: the present target is locked at whatever distance it stands.
      if (visible(t) && t->stateVo->state != StateDefine::TUJI) AimAt(*lock, me, t, false);
      break;
    }
    case S::JudgeTarget_YouXianDanTiDaDuan: {
      const Group enemies = BatTool::GetEquipCampLifeHero(enemy, false, all);
      auto firstIn = [&](int32_t wanted) -> BaseActive* {
        for (BaseActive* f : enemies) {
          if (f->stateVo->state == wanted) return f;
        }
        return nullptr;
      };
      // The order of choice is the rule: a fighter in USESKILL_CONTINUE first, then one in
      // USESKILL_STORAGE, and only then the highest attack. Within a state the first in the list
      // is taken.
      BaseActive* pick = firstIn(StateDefine::USESKILL_CONTINUE);
      if (!pick) pick = firstIn(StateDefine::USESKILL_STORAGE);
      if (!pick) {
        for (BaseActive* f : enemies) {
          // The strict comparison keeps the earlier fighter on a tie: attacks 80, 120, 120 pick
          // the second.
          if (!pick || f->battleRoleVo->GetShuXingAtk() > pick->battleRoleVo->GetShuXingAtk()) pick = f;
        }
      }
      AimAt(*lock, me, pick, true);
      break;
    }
    case S::JudgeTarget_MainAllEnemy:
    case S::JudgeTarget_MainAllFirend: {
      // One flag picks both the camp and the matching argument, so the two codes cannot mix them
      // up.
      const bool friends = relObjType == S::JudgeTarget_MainAllFirend;
      if (BatTool::GetIfHaveEquipCampLifeHero(friends ? own : enemy, friends, battleControl)) {
        // The lock needs no place or actor, only proof that somebody lives. The vectors must still
        // exist, because MakeSkillJudge clones keyTagFow of an OK lock.
        lock->keyTagPos = BattleV2::New();
        lock->keyTagFow = BattleV2::New();
        lock->ifOK = true;
        lock->ifAOE = true;
      }
      break;
    }
    case S::JudgeTarget_OwnPosAndNeedCanAtk:
      // The skill lands on the caster, but only while an enemy stands within skillDis; otherwise
      // it would be spent on nobody.
      if (BatTool::GetIfHaveEnemy(*state.nowPosV2, skillDis, enemy, battleControl)) {
        lock->keyTagPos = state.nowPosV2->Clone();
        lock->keyTagFow = state.nowForward->Clone();
        lock->ifOK = true;
        lock->ifAOE = true;
      }
      break;
    // The AOE flag makes MakeMuBiaoAnQuan accept this lock without testing the actor's state.
    case S::JudgeTarget_CurrentDeadEnemy: AimAt(*lock, me, centre.GetWantResActor(enemy), true); break;
    case S::JudgeTarget_EnemyMaxBeLock:
      AimAt(*lock, me, Foremost(Largest(BatTool::GetEquipCampLifeHero(enemy, false, all), LockedBy), enemy), false);
      break;
    case S::JudgeTarget_LongWangEnemyMinDis: {
      // Any old lock ends the case here, OK or not. This exit and the one for an empty list come
      // before the draw, so neither takes a number from the battle random.
      if (oldData) {
        lock->UpdateByData(oldData);
        break;
      }
      const Group near = BatTool::GetInLogicDisSelfs(*state.nowPos, skillDis, enemy, false, battleControl);
      if (near.empty()) break;
      const auto n = static_cast<int32_t>(near.size());
      const double r = centre.GetBattleRandom("SkiLockTargetData", me.battleRoleVo->index);
      // The draw is read as a percentage of the list. With 4 fighters a draw of 50 gives index 2;
      // a draw of 100 gives 4, which the limit brings back to the last index, 3.
      int32_t i = std::min(BattleMath::ToInt32(r * n / 100), n - 1);
      if (i < 0) {
        // Only a negative seed draws below 0; the first candidate stands in for an index off the list.
        Engine::Debug::LogError("target code 14: index " + std::to_string(i) + " from a negative draw; using 0");
        i = 0;
      }
      AimAt(*lock, me, near[static_cast<size_t>(i)], false);
      break;
    }
    case S::JudgeTarget_EnemyMaxNumPos: {
      std::shared_ptr<BattleV2> cell;
      if (battleControl.battleMapModel)
        cell = battleControl.battleMapModel->GetGreatAOEPosByEnemyCamp(enemy, *state.nowPos, skillDis);
      // left() also stands in when there is no map model or no cell, and the lock is OK then too.
      AimAtCell(*lock, me, cell ? *cell : *BattleV2::left());
      break;
    }
    case S::JudgeTarget_LockTargetPos: {
      BaseActive* t = state.targetEnemy;
      // The actor is stored before the test, so a lock that is not OK can still carry one; check
      // ifOK before using it.
      lock->keyActor = t;
      if (visible(t)) {
        lock->keyTagPos = t->stateVo->nowPosV2->Clone();
        lock->keyTagFow = BatTool::GetForwardByTowPos(*state.nowPosV2, *t->stateVo->nowPosV2);
        lock->ifOK = true;
        lock->ifAOE = true;
      }
      break;
    }
    case S::JudgeTarget_LockMaxDisTargetPos:
      AimAtPosition(*lock, me, BatTool::GetMaxDisEnemy(me, battleControl));
      break;
    case S::JudgeTarget_LockMinHpEnemyOutMinDis:
      // Depends on the old lock: without an OK one that has an actor, OtherThanOld gives null and
      // nothing is locked. The three similar codes below follow the same rule.
      AimAtPosition(*lock, me, OtherThanOld(oldData, enemy, all, 0, false));
      break;
    case S::JudgeTarget_LockSecHpEnemyOutMinDis:
      AimAtPosition(*lock, me, OtherThanOld(oldData, enemy, all, 1, false));
      break;
    case S::JudgeTarget_LockSuiJiEnemy:
      AimAt(*lock, me, BatTool::GetInLogicDisEquipCampRandom(*state.nowPosV2, skillDis, enemy, battleControl), false);
      break;
    case S::JudgeTarget_LockMaxHpPfbEnemyOutMinDis:
      // Read from the back of the weakest-first list, so 0 means the last fighter that is not the
      // old actor.
      AimAt(*lock, me, OtherThanOld(oldData, enemy, all, 0, true), false);
      break;
    case S::JudgeTarget_LockSecMaxHpPfbEnemyOutMinDis:
      AimAt(*lock, me, OtherThanOld(oldData, enemy, all, 1, true), false);
      break;
    case S::JudgeTarget_InitHpMinEnemy: AimAt(*lock, me, BatTool::GetMinInitHpEnemyActor(enemy, all), false); break;
    case S::JudgeTarget_MinHpFriend: {
      BaseActive* pick = nullptr;
      int32_t best = 0;
      SpareVector<Group> healable;
      BatTool::GetCampAllCanGetHpHeroInto(own, all, *healable);
      for (BaseActive* f : *healable) {
        const int32_t pfb = f->GetHealthPercentage();
        // Lowest health percentage wins, and higher attack breaks a tie: 40% with attack 100 loses
        // to 40% with attack 150, whatever their order in the list.
        if (!pick || pfb < best ||
            (pfb == best && f->battleRoleVo->GetShuXingAtk() > pick->battleRoleVo->GetShuXingAtk())) {
          pick = f;
          best = pfb;
        }
      }
      AimAtAlly(*lock, me, pick, false);
      break;
    }
    case S::JudgeTarget_MaxAtkFriend:
      AimAtAlly(*lock, me, BatTool::GetMaxAtkActorEquipCamp(own, true, battleControl), false);
      break;
    case S::JudgeTarget_MaxBuffFirend: {
      Group candidates = BatTool::GetEqualCampSum(own, battleControl);
      if (candidates.empty()) candidates = Largest(BatTool::GetEquipCampLifeHero(own, true, all), BeneficialBuffs);
      AimAtAlly(*lock, me, Foremost(candidates, own), false);
      break;
    }
    case S::JudgeTarget_OwnPosAndOwnFoward:
    case S::JudgeTarget_MaxDisFirend:
      lock->keyActor = &me;
      lock->keyTagPos = state.nowPosV2->Clone();
      lock->keyTagFow = state.nowForward->Clone();
      lock->ifOK = true;
      // The two codes differ in this flag alone; both lock the caster where it stands.
      lock->ifAOE = relObjType == S::JudgeTarget_OwnPosAndOwnFoward;
      break;
    case S::JudgeTarget_CanXueYouJun: {
      // This passive supplies the health limit, so a caster without it finds nobody.
      const auto passive = me.GetOnlyBeiDongByType(PasSkiEftDefine::SaiRenGaiBianSuoDiCanShu);
      if (!passive) break;
      const double limit = passive->Parm(0);
      BaseActive* pick = nullptr;
      int32_t best = 0;
      SpareVector<Group> healable;
      BatTool::GetCampAllCanGetHpHeroInto(own, all, *healable);
      for (BaseActive* f : *healable) {
        if (f->stateVo->ifZhaoHuanWu || f->stateVo->ifKuiLei) continue;
        const int32_t pfb = f->GetHealthPercentage();
        // The limit itself is excluded: with 60, a fighter at 59 qualifies and one at 60 does not.
        // Full health is refused even if the limit is above 100.
        if (pfb <= 0 || pfb >= limit || pfb >= 100) continue;
        // No tie-break by attack here: on equal percentages the earlier fighter stays.
        if (!pick || pfb < best) {
          pick = f;
          best = pfb;
        }
      }
      AimAtAlly(*lock, me, pick, false);
      break;
    }
    case S::JudgeTarget_CurrentDeadFriend: AimAtAlly(*lock, me, centre.GetWantResActor(own), true); break;
    case S::JudgeTarget_BeLockFriend:
      AimAtAlly(*lock, me, Foremost(Largest(BatTool::GetEquipCampLifeHero(own, true, all), LockedBy), own), false);
      break;
    // 1001, 1006, 1009, 1011, 1014 and codes outside the tables find nothing.
    default: break;
  }
  return lock;
}

}  // namespace Veyrun
