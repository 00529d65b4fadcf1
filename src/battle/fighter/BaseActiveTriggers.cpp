// The passives a fighter fires at particular moments: an ultimate cast anywhere, a hit taken,
// hit points reaching 0, an ally's killing hit, a departure, a marked enemy's death, its own
// summon's death and anger spent. Each casts extra executions, gives buffs or deals damage.

#include <algorithm>
#include <memory>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/BlockPool.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"

namespace Veyrun {
namespace {

using BattleMath::Round32;
using BattleMath::WrapAdd;

constexpr int32_t kTotemExecution = 23;
constexpr int32_t kKill = 5;

// The first of the fighter's summons with an owner link, hit points and level tag `level`.
BaseActive* GuardianOf(const BaseActive& owner, int32_t level) {
  for (BaseActive* summoned : owner.stateVo->ownSummoneds) {
    if (summoned && summoned->stateVo->isWhoZhaoHuanWuActor && summoned->battleRoleVo->hp > 0 &&
        summoned->stateVo->ls_SLTypeActorLv == level)
      return summoned;
  }
  return nullptr;
}

bool Cooling(const BeiDongVo& p, int64_t now) {
  // The passive is ready on the exact frame the cooldown ends: last use 100 and cooldown 30 block
  // frame 129 but not 130. cdFrame must already have been set by TakeTheSkiEftActorAtFirstFrame.
  return now < WrapAdd(p.oldTakeEftTime, static_cast<int64_t>(p.cdFrame));
}

}  // namespace

// The lock is marked valid at once, with no target search. A null key leaves the cast aimed at the
// position alone.
std::shared_ptr<SkiLockTargetData> BaseActive::ExtraLock(BaseActive* key, float x, float y, float fx, float fy) {
  auto lock = SkiLockTargetData::New();
  lock->ifOK = true;
  lock->ifAOE = true;
  lock->keyActor = key;
  lock->keyTagPos = BattleV2::New(x, y);
  lock->keyTagFow = BattleV2::New(fx, fy);
  return lock;
}

void BaseActive::CastEffectOf(const BeiDongVo& passive, int32_t id, std::shared_ptr<SkiLockTargetData> lock) {
  VEYRUN_HOTFIX(&BaseActive::CastEffectOf, this, passive, id, lock);
  // Without a battle control or unit centre the cast is dropped silently; callers that store their
  // cooldown first have spent it all the same.
  if (battleControl && battleControl->battleSkiUnitCenter)
    battleControl->battleSkiUnitCenter->CreateSkillByExcEftId(this, std::move(lock), passive.fromSkiVo,
                                                              passive.fromSkiVo, id);
}

void BaseActive::WhenHeroUseMainSki(int32_t nowCamp, int32_t zhongZu) {
  VEYRUN_HOTFIX(&BaseActive::WhenHeroUseMainSki, this, nowCamp, zhongZu);
  if (battleRoleVo->hp <= 0) return;
  StateVo& s = *stateVo;
  // The camp test guards only the counter. The totem trigger below runs for an ultimate of either
  // camp.
  if (nowCamp == battleRoleVo->now_camp) {
    const std::shared_ptr<BeiDongVo> p = GetOnlyBeiDongByType(1176);
    // The count stops at the cap set on the first frame, so it grows only where passive 1178 left
    // room.
    if (p && Round32(p->Parm(0)) == zhongZu && s.shenQiXianZhiCiShu < s.shenQiShangXianCiShu) s.shenQiXianZhiCiShu += 1;
  }
  ChuFaNiuTouTuTengShenQi();
}

void BaseActive::ChuFaNiuTouTuTengShenQi() {
  VEYRUN_HOTFIX(&BaseActive::ChuFaNiuTouTuTengShenQi, this);
  const std::shared_ptr<BeiDongVo> p = stateVo->beiDong1213;
  const int64_t now = NowFrame();
  if (!p || Cooling(*p, now)) return;
  // The cooldown is spent here, even when the effect id turns out to be 0 or no anchor is found.
  p->oldTakeEftTime = now;
  BattleControl& control = *battleControl;
  if (control.battleSkiUnitCenter) {
    SpareVector<BattleSkiUnitCenter::Executions> totems;
    control.battleSkiUnitCenter->GetOKSkiEffectByAtkIndexInto(battleRoleVo->index, kTotemExecution, *totems);
    // A negative cap is raised to 0 first, since the cast to size_t would turn it into a huge
    // number. With a cap of 3, three running totems are left alone and a fourth makes one end.
    if (totems->size() > static_cast<size_t>(std::max(stateVo->aDaiTuTengMaxNum, 0))) {
      for (const auto& totem : *totems) {
        // Executions of a skill with judge level 5 are passed over. The first other one ends at
        // this frame, and the break limits it to one per call.
        if (totem && (!totem->skillVo || totem->skillVo->battleJudgeLv != 5)) {
          totem->endFrame = now;
          break;
        }
      }
    }
  }
  const int32_t id = Round32(p->Parm(1));
  if (id == 0) return;
  BaseActive* anchor = BatTool::GetInLogicDisEquipCampRandom(BattleV2(0, 0), 9999, battleRoleVo->enemy_camp, control);
  if (!anchor) return;
  int32_t offsets[2];
  for (int32_t& offset : offsets) {
    const int32_t d = Round32(control.battleCenter->GetBattleRandom("ChuFaNiuTouTuTengShenQi", 0) * 10) - 500;
    // Pushing the offset 100 further from zero keeps a gap around the anchor. A draw of 62.3 gives
    // 623 - 500 = 123, then 223, a shift of 1.115; the smallest shift is 0.5 either way.
    offset = d >= 0 ? d + 100 : d - 100;
  }
  control.trace().Add("ChuFaNiuTouTuTen rand1:", offsets[0], " rand2:", offsets[1], "\n");
  // The first offset moves both coordinates; the second is only logged, as the rules have it.
  const float shift = static_cast<float>(offsets[0]) / 200.0f;
  const BattleV2& at = *anchor->stateVo->nowPosV2;
  CastEffectOf(*p, id, ExtraLock(nullptr, at.x + shift, at.y + shift));
}

void BaseActive::ChuFaLuSiShouHu() {
  VEYRUN_HOTFIX(&BaseActive::ChuFaLuSiShouHu, this);
  const std::shared_ptr<BeiDongVo> p = stateVo->beiDong1188;
  const int64_t now = NowFrame();
  // Here the interval must be fully past, unlike in Cooling: last use 100 and Parm(0) = 60 first
  // allow frame 161.
  if (!p || WrapAdd(static_cast<int64_t>(Round32(p->Parm(0))), p->oldTakeEftTime) >= now) return;
  BaseActive* guardian = GuardianOf(*this, 3);
  // Leaving before the time is stored keeps the trigger ready for when a level 3 summon is
  // present.
  if (!guardian) return;
  p->oldTakeEftTime = now;
  guardian->ChuFaShouHuZhaoHuanWuSki();
}

void BaseActive::ChuFaShouHuZhaoHuanWuSki() {
  VEYRUN_HOTFIX(&BaseActive::ChuFaShouHuZhaoHuanWuSki, this);
  // This runs on the summon, so the passive, the caster and the position are the summon's own, not
  // its owner's.
  const std::shared_ptr<BeiDongVo> p = GetOnlyBeiDongByType(1195);
  if (!p) return;
  const BattleV2& at = *stateVo->nowPosV2;
  CastEffectOf(*p, Round32(p->Parm(0)), ExtraLock(this, at.x, at.y));
}

void BaseActive::ChuFaLuSiBuSi() {
  VEYRUN_HOTFIX(&BaseActive::ChuFaLuSiBuSi, this);
  const std::shared_ptr<BeiDongVo> p = stateVo->beiDong1189;
  if (!p) return;
  // The summon is looked up before anything changes, so without a living one of level 4 the
  // fighter keeps its hit points as they are and gets no buff.
  BaseActive* guardian = GuardianOf(*this, 4);
  if (!guardian) return;
  // No test of the fighter's own hit points first, as the rules have it.
  battleRoleVo->hp = 1;
  SkillTool::TongYongAddBuff(this, this, p->Parm(0), p->Parm(1), p->Parm(2), p->Parm(3), 1, p->fromSkiVo.get(),
                             *battleControl);
  // The summon is the price of the rescue. It goes last, after the fighter has its hit point and
  // its buff.
  guardian->ChangeActorHp(kKill, 0, 0, 0, false);
}

// True means the passive went off and its cooldown is spent, even if there was no living target to
// strike. False means it is absent or cooling down.
bool BaseActive::ChuFaShenSFYBeiDong(int64_t dmg, BaseActive* attack, BaseActive* beAtk, int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::ChuFaShenSFYBeiDong, this, dmg, attack, beAtk, nowFrame);
  (void)attack;
  const std::shared_ptr<BeiDongVo> p = stateVo->beiDong1212;
  if (!p || Cooling(*p, nowFrame)) return false;
  p->oldTakeEftTime = nowFrame;
  stateVo->bd1212remberDmg = dmg;
  BattleControl& control = *battleControl;
  // The buff goes to the fighter that was hit, and only if it is currently on this fighter's side.
  if (beAtk && beAtk->battleRoleVo->now_camp == battleRoleVo->now_camp)
    SkillTool::TongYongAddBuff(this, beAtk, 203, Round32(p->Parm(2)), 100, 100, 1, p->fromSkiVo.get(), control);
  BaseActive* target = stateVo->targetEnemy;
  if (!target || target->battleRoleVo->hp <= 0) return true;
  // The position is copied before the damage is settled, so the cast lands where the target stood
  // whatever the settlement does to it.
  const BattleV2 at = *target->stateVo->nowPosV2;
  // A target now on the fighter's own side takes no damage, but the cast at its position still
  // happens.
  if (target->battleRoleVo->now_camp != battleRoleVo->now_camp) {
    // The product is rounded in hundredths, then cut to a whole number: 0.15 × 333 gives 4995
    // hundredths and 49 damage.
    const int64_t extra = BattleMath::Round64(p->Parm(1) * static_cast<double>(dmg) * 100) / 100;
    SkillTool::HurtSettlement(this, target, 3, 100, extra, p->fromSkiVo.get(), false, control);
  }
  CastEffectOf(*p, Round32(p->Parm(3)), ExtraLock(nullptr, at.x, at.y));
  return true;
}

void BaseActive::ChuFaWhenHaveHeroDead(BaseActive* theActor) {
  VEYRUN_HOTFIX(&BaseActive::ChuFaWhenHaveHeroDead, this, theActor);
  if (!theActor || theActor == this) return;
  // The energy gain is capped by a use count rather than a cooldown, and is independent of passive
  // 1149 below.
  if (const std::shared_ptr<BeiDongVo> p = GetOnlyBeiDongByType(1146); p && p->useCiShu < Round32(p->Parm(1))) {
    p->useCiShu += 1;
    AddExcessEnergyPoint(Round32(p->Parm(0)));
  }
  const std::shared_ptr<BeiDongVo> p = GetOnlyBeiDongByType(1149);
  const int64_t now = NowFrame();
  BattleSkiUnitCenter* centre = battleControl->battleSkiUnitCenter.get();
  // For this passive oldTakeEftTime holds the next permitted frame, so it is compared directly.
  // Passing it to Cooling would add a cooldown on top.
  if (!p || now < p->oldTakeEftTime || !centre || !centre->GetIfOneHeroHaveTuoShouJiNeng(battleRoleVo->index)) return;
  // The position test comes before the time is stored, so a death it rules out does not use up the
  // cooldown.
  if (BatTool::GetIfGreatToTwoV2Int(*theActor->stateVo->nowPos, *stateVo->nowPos, Round32(p->Parm(0)))) return;
  p->oldTakeEftTime = WrapAdd(now, static_cast<int64_t>(Round32(p->Parm(1))));
  const std::shared_ptr<BattleSkillVo> skill = p->fromSkiVo;
  if (!skill) return;
  // The whole list once per entry, as the rules have it.
  for (size_t i = 0; i < skill->skiEffectVos.size(); ++i)
    centre->CreateSkillByExcEffectVo(this, nullptr, skill, skill, skill->skiEffectVos);
}

void BaseActive::ChuFaXueZhuaShenQi() {
  VEYRUN_HOTFIX(&BaseActive::ChuFaXueZhuaShenQi, this);
  const std::shared_ptr<BeiDongVo> p = stateVo->beiDong1134;
  // The test allows two uses: counts 0 and 1 pass, 2 stops.
  if (!p || p->useCiShu > 1) return;
  p->useCiShu += 1;
  SkillTool::TongYongAddBuff(this, this, p->Parm(0), p->Parm(1), p->Parm(2), p->Parm(3), 1, p->fromSkiVo.get(),
                             *battleControl);
}

// Call it while the dead summon is still in ownSummoneds: its place and facing are read from
// there, and without the entry nothing is cast.
void BaseActive::WhenOwnOneSummonedDead(int32_t summonIndex) {
  VEYRUN_HOTFIX(&BaseActive::WhenOwnOneSummonedDead, this, summonIndex);
  if (battleRoleVo->hp < 1) return;
  BaseActive* summon = nullptr;
  for (BaseActive* s : stateVo->ownSummoneds)
    if (s && s->battleRoleVo->index == summonIndex) summon = s;
  const std::shared_ptr<BeiDongVo> p = GetOnlyBeiDongByType(1107);
  BattleSkiUnitCenter* centre = battleControl->battleSkiUnitCenter.get();
  if (!summon || !p || !p->fromSkiVo || !centre) return;
  const BattleV2& at = *summon->stateVo->nowPosV2;
  const BattleV2& facing = *summon->stateVo->nowForward;
  centre->CreateSkillByExcEffectVo(this, ExtraLock(nullptr, at.x, at.y, facing.x, facing.y), p->fromSkiVo, p->fromSkiVo,
                                   p->fromSkiVo->skiEffectVos);
}

void BaseActive::ChuFaYueZhiNiNan(int32_t loseNuQi) {
  VEYRUN_HOTFIX(&BaseActive::ChuFaYueZhiNiNan, this, loseNuQi);
  const std::shared_ptr<BeiDongVo> p = GetOnlyBeiDongByType(1210);
  if (!p) return;
  StateVo& s = *stateVo;
  // Anger spent is banked only while the passive is present, and the remainder carries over
  // between calls.
  s.rember1207NuQi = WrapAdd(s.rember1207NuQi, loseNuQi);
  // A bank of exactly 100 does not fire yet; it waits for the next spending.
  if (s.rember1207NuQi <= 100) return;
  // The full hundreds are stored as a number and one cast is made, not one per hundred: a bank of
  // 250 stores 2, keeps 50 and casts once.
  s.rember1210Ceng = s.rember1207NuQi / 100;
  s.rember1207NuQi %= 100;
  CastEffectOf(*p, BattleMath::ToInt32(p->Parm(0)), ExtraLock(nullptr, 0, 0));
}

}  // namespace Veyrun
