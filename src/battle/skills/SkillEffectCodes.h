#pragma once
// The handlers of the effect codes, one per code, each in the file of its family; the table from
// code to handler is in SkillEffectCodes.cpp. A handler applies one effect entry of one hit to one
// target and reads nothing the entry does not name.

#include <cstddef>
#include <cstdint>

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleSkillVo;
class PasSkiEftVo;
class SkillTakeEffect;

namespace EffectCodes {

// One entry on one target: the applier of the hit, its caster A and skill S, the target T and
// the target's place `wei` in the hit's target list.
struct Hit {
  SkillTakeEffect& applier;
  BaseActive& A;
  BaseActive& T;
  BattleSkillVo& S;
  const PasSkiEftVo& entry;
  int32_t wei;
  BattleControl& control;

  // Parameter i; one the entry lacks reads 0, logged once per entry and code.
  double P(size_t i) const;
  // Parameter i rounded half to even, and truncated toward zero.
  int32_t Near(size_t i) const;
  int32_t Trunc(size_t i) const;
  bool MainSkill() const;
};

using Handler = void (*)(const Hit&);

// Damage (SkillEffectCodesDamage.cpp).
void PhyDmg(const Hit& h);
void MagDmg(const Hit& h);
void HaDiSi(const Hit& h);
void ShengMingBiWu(const Hit& h);
void ShengMingBiFa(const Hit& h);
void DuiXueShao(const Hit& h);
void ShenShengGuDing(const Hit& h);
void WuLiJianShe(const Hit& h);
void MoFaJianShe(const Hit& h);
void ZhuJueWu(const Hit& h);
void ZhuJueFa(const Hit& h);
void StealPower(const Hit& h);
void NowHpPhy(const Hit& h);
void NowHpMag(const Hit& h);
void OwnHpCost(const Hit& h);
void SummonerAngerAndHpCost(const Hit& h);
void RaceMagDmg(const Hit& h);
void ShenSuoFeiYa(const Hit& h);
void FlatStallMag(const Hit& h);
void ZhiSi(const Hit& h);
void ErDuanShenSheng(const Hit& h);
void LongHouBaoPo(const Hit& h);
void PhyByBuffNum(const Hit& h);

// Heals, buffs, anger, revival and follow-up executions (SkillEffectCodesSupport.cpp).
void HealByAtk(const Hit& h);
void RaceHeal(const Hit& h);
void AddBuff(const Hit& h);
void HealByMaxHp(const Hit& h);
void HealByOldDmg(const Hit& h);
void NuoNuoHeal(const Hit& h);
void Revive(const Hit& h);
void FixedHeal(const Hit& h);
void AngerPercent(const Hit& h);
void Grab(const Hit& h);
void Dispel(const Hit& h);
void BuffOnOneTarget(const Hit& h);
void BuffOnManyTargets(const Hit& h);
void FlyToTarget(const Hit& h);
void EffectAtSkillPos(const Hit& h);
void HealByOwnHp(const Hit& h);
void HealByMoonLayers(const Hit& h);
void CutAngerPercent(const Hit& h);
void CutAngerPoints(const Hit& h);
void JumpToMaxAtkEnemy(const Hit& h);
void AngerPoints(const Hit& h);
void ArmReplacement(const Hit& h);

// Summons (SkillEffectCodesSummon.cpp).
void SummonNearTarget(const Hit& h);
void SummonPuppet(const Hit& h);

}  // namespace EffectCodes
}  // namespace Veyrun
