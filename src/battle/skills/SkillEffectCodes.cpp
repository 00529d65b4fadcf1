// One effect entry of a hit on one target: the table from effect code to its handler. A code
// outside the table, or one without a handler in it, does nothing.

#include "battle/skills/SkillEffectCodes.h"

#include <array>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/skills/SkillTakeEffect.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {
namespace EffectCodes {
namespace {

using S = SkillDefine;

// Several codes may share one handler: SkiEft_PhyDmg and SkiEft_NewPhyDmg both run PhyDmg, so a
// change to that handler changes both codes. Row order carries no meaning as long as each code
// appears once; if a code were listed twice, the later row would silently win.
constexpr std::pair<int32_t, Handler> kRows[] = {
    {S::SkiEft_PhyDmg, PhyDmg},
    {S::SkiEft_MagDmg, MagDmg},
    {S::SkiEft_ZhiLiaoByAtk, HealByAtk},
    {S::SkiEft_HaveExcEftZhiLiao, RaceHeal},
    {S::SkiEft_AddBuff, AddBuff},
    {S::SkiEft_HaDiSiShangHai, HaDiSi},
    {S::SkiEft_ShengMingBiWuShang, ShengMingBiWu},
    {S::SkiEft_ShengMingBiFaShang, ShengMingBiFa},
    {S::SkiEft_shengMingBaiFenZhiLiao, HealByMaxHp},
    {S::SkiEft_DuiXueShaoMuBiaoQuFenShangHai, DuiXueShao},
    {S::SkiEft_ZhaoHuanAtFuJin, SummonNearTarget},
    {S::SkiEft_ShenShengGuDingDmg, ShenShengGuDing},
    {S::SkiEft_WuLiShangHaiJianShe, WuLiJianShe},
    {S::SkiEft_MoFaShangHaiJianShe, MoFaJianShe},
    {S::SkiEft_ZhiLiaoByOldEftDmg, HealByOldDmg},
    {S::SkiEft_NuoNuoZhiLiao, NuoNuoHeal},
    {S::SkiEft_ZhuJueWuShang, ZhuJueWu},
    {S::SkiEft_ZhuJueFaShang, ZhuJueFa},
    {S::SkiEft_FuHuoHuiXue, Revive},
    {S::SkiEft_GuDingZhiLiao, FixedHeal},
    {S::SkiEft_HuiFuNuQi, AngerPercent},
    {S::SkiEft_ZhuaBuRemTarget, Grab},
    {S::SkiEft_QingChuShuGeBuff, Dispel},
    {S::SkiEft_ShengMingBiWuShangDiYuAtk, ShengMingBiWu},
    {S::SkiEft_ShengMingBiFaShangDiYuAtk, ShengMingBiFa},
    {S::SkiEft_AddBuffWhenOnlyOneTarget, BuffOnOneTarget},
    {S::SkiEft_AddBuffWhenHaveNuchTarget, BuffOnManyTargets},
    {S::SkiEft_StealPowerAndMakeDmgByEnemyMaxHp, StealPower},
    {S::SkiEft_ZhaoHuanQiangKuiLei, SummonPuppet},
    {S::SkiEft_NowTargetHpPhyDmgAoubtAtk, NowHpPhy},
    {S::SkiEft_NowTargetHpMagDmgAoubtAtk, NowHpMag},
    {S::SkiEft_FairToTargetBul, FlyToTarget},
    {S::SkiEft_ActorTakeEftIdAtSkiPos, EffectAtSkillPos},
    {S::SkiEft_THeroHpByOwnCostHp, HealByOwnHp},
    {S::SkiEft_OnlyCostOwnNowHp, OwnHpCost},
    {S::SkiEft_AddNuQiForLSCostNowHp, SummonerAngerAndHpCost},
    {S::SkiEft_HaveExcEftFaShuShangHai, RaceMagDmg},
    {S::SkiEft_HpPfbZhiLiaoByYueCeng, HealByMoonLayers},
    {S::SkiEft_ShenSuoFeiYaShenQiDmg, ShenSuoFeiYa},
    {S::SkiEft_NewPhyDmg, PhyDmg},
    {S::SkiEft_NewMagDmg, MagDmg},
    {S::SkiEft_NewFlatStallMagDmg, FlatStallMag},
    {S::SkiEft_ZhiSiShangHai, ZhiSi},
    {S::SkiEft_EerDuanShenShengShangHai, ErDuanShenSheng},
    {S::SkiEft_LongHouLingYuBaoPoShang, LongHouBaoPo},
    {S::SkiEft_CutMainActorPower, CutAngerPercent},
    {S::SkiEft_CutMainActorPowerPoint, CutAngerPoints},
    {S::SkiEft_MakeActorJumpToMaxAtkEnemy, JumpToMaxAtkEnemy},
    {S::SkiEft_HuiFuGuDingNuQi, AngerPoints},
    {S::SkiEft_TiHuanXiaoGuo, ArmReplacement},
    {S::SkiEft_PhyDmgByBuffIdNum, PhyByBuffNum},
};

// Must stay the highest code in kRows, since it sizes kByCode and bounds the check before the
// lookup. A row with a higher code would index past the array while the table is built, which a
// constant expression does not allow, so the build stops.
constexpr int32_t kLastCode = S::SkiEft_PhyDmgByBuffIdNum;

// Spreads the rows into an array indexed by code, so a lookup needs no search. The braces start
// every slot at null, and a code without a row keeps that null.
constexpr std::array<Handler, kLastCode + 1> kByCode = [] {
  std::array<Handler, kLastCode + 1> table{};
  for (const auto& [code, handler] : kRows) table[code] = handler;
  return table;
}();

}  // namespace

double Hit::P(size_t i) const { return BeiDongVo::ParmOf(entry.skiParms.get(), i, entry.skiLogType); }
// For percentages, counts and amounts: 2.5 gives 2 and 3.5 gives 4.
int32_t Hit::Near(size_t i) const { return BattleMath::Round32(P(i)); }
// 2.9 gives 2 and -2.9 gives -2. The summon handlers read their row id this way, and RaceMagDmg
// the value it compares with zhongzu.
int32_t Hit::Trunc(size_t i) const { return BattleMath::ToInt32(P(i)); }
// Handlers such as ShengMingBiWu branch on this: when true, the share of attack goes to the
// settlement as a cap, otherwise as an extra amount.
bool Hit::MainSkill() const { return S.ifMainSkill; }

}  // namespace EffectCodes

// `wei` is handed on unchecked; a handler that indexes by it, as LongHouBaoPo does, tests the
// range itself.
void SkillTakeEffect::ExecutreEftToOneTag(BaseActive* eftTarget, const PasSkiEftVo& eftVo, int32_t wei) {
  VEYRUN_HOTFIX(&SkillTakeEffect::ExecutreEftToOneTag, this, eftTarget, eftVo, wei);
  const int32_t code = eftVo.skiLogType;
  // Has to come before the lookup, because operator[] does not check its index. kLastCode itself
  // is valid, as the array has kLastCode + 1 slots.
  if (code < 0 || code > EffectCodes::kLastCode) return;
  const EffectCodes::Handler handler = EffectCodes::kByCode[code];
  // An execution always has its caster and skill; an entry without them has nothing to act for.
  if (!handler || !eftTarget || !ownActive || !skillVo || !battleControl) return;
  // The values fill Hit in the order of its fields. Caster and target have the same type, so
  // swapping them would still compile and turn the effect on the caster. The Hit is a temporary
  // made of references, so a handler must not keep its address after returning.
  handler({*this, *ownActive, *eftTarget, *skillVo, eftVo, wei, *battleControl});
}

}  // namespace Veyrun
