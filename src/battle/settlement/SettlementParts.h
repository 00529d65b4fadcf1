#pragma once
// What the settlement's translation units share: the notation of the rules (sum n of X, each n
// of X, buff t on X, a draw) as small helpers. Internal to src/battle/settlement.

#include <cstdint>
#include <string_view>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"

namespace Veyrun::Settlement {

inline int32_t JudgeLv(const BattleSkillVo* skill) { return skill ? skill->battleJudgeLv : 0; }

// sum n of X: the first parameters of X's passives of code n.
inline double Sum(const BaseActive& actor, int32_t code) { return actor.GetLeiJiaCanShuBeiDongByType(code); }

// each n of X, in list order, without copying the list.
template <class Fn>
void Each(const BaseActive& actor, int32_t code, Fn&& fn) {
  for (const auto& passive : actor.battleRoleVo->beiDongEfts) {
    if (passive && passive->beiDongType == code) fn(*passive);
  }
}

// first n of X, or null; the record keeps it alive.
inline const BeiDongVo* First(const BaseActive& actor, int32_t code) { return actor.GetOnlyBeiDongByType(code).get(); }

// buff t on X: the summed strength of X's working buffs of type t.
inline double Buff(const BaseActive& actor, int32_t type) { return actor.activeBuff->GetBuffEftParmByType(type); }
inline bool HasBuffType(const BaseActive& actor, int32_t type) { return actor.activeBuff->GetIfHaveByBuffType(type); }
// X has buff id (int)id; a rule that rounds its parameter passes the rounded id.
bool HasBuffId(const BaseActive& actor, double id);
// The id of the skill's row; 0 without one.
int32_t SkillId(const BattleSkillVo* skill);

// The working buffs of one type on a fighter, copied out of its one scratch list: nested
// settlements may query the same fighter again while the copy is walked, and the walk still
// takes every buff the first query gave. The copies come from the battle's pool.
class BuffWalk {
 public:
  BuffWalk(BattleControl& control, BaseActive& actor, int32_t type);
  ~BuffWalk();
  BuffWalk(const BuffWalk&) = delete;
  BuffWalk& operator=(const BuffWalk&) = delete;
  const ActiveBuffComponent::BuffList& list() const { return *list_; }

 private:
  BattleCenter& centre_;
  ActiveBuffComponent::BuffList* list_;
};

inline double HaloParm(const HaloVo& halo, size_t i) { return BeiDongVo::ParmOf(halo.eftParms.get(), i, halo.eftType); }

// One statistic of a settled hit or heal for the record credited, in the battle's model (a bare
// battle has none).
void SaveHit(BattleControl* control, const BattleRoleVo& credited, int32_t code, int64_t parm);
// Event 100068 after a damage record; costs nothing without listeners.
void RaiseDamageShown();

// One draw of the battle random, named by its tag and the fighter it is for.
inline double Draw(BattleControl& control, std::string_view tag, const BaseActive& actor) {
  return control.battleCenter->GetBattleRandom(tag, actor.battleRoleVo->index);
}

}  // namespace Veyrun::Settlement
