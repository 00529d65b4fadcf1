// The damage codes: which settlement each calls, with which kind, coefficient and extra amount or
// cap. Integer amounts multiply first and divide with truncation: a product with an attack value
// (the attribute attack, the shown attack, a main player's summed attack), hit points or a damage
// sum in 64 bits, anger in 32.

#include <algorithm>

#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillEffectCodes.h"
#include "battle/skills/SkillTakeEffect.h"
#include "core/defines/BattleDefine.h"

namespace Veyrun::EffectCodes {
namespace {

using BattleMath::Div;
using BattleMath::Percent;
using BattleMath::WrapMul;
using D = DmgTypeDefine;

void Hurt(const Hit& h, BaseActive& on, int32_t kind, double xiShu, int64_t extra) {
  SkillTool::HurtSettlement(&h.A, &on, kind, xiShu, extra, &h.S, false, h.control);
}

void MainHurt(const Hit& h, int32_t kind, double xiShu, int32_t atk, double wuShi, double zengShang, int64_t cap) {
  SkillTool::MainSkillHurtSettlement(&h.A, &h.T, kind, xiShu, atk, wuShi, zengShang, cap, &h.S, false, h.control);
}

// 32-bit x × y / 100, for anger. Attack shares are products with an attack value: 64-bit
// (`Percent`), as every product with an attack, hit points or a damage sum.
int32_t Percent32(int32_t x, int32_t y) { return Div(WrapMul(x, y), int32_t{100}); }

// Codes 7, 8, 25, 26, 31, 32: a main player's skill caps by its summed attack, any other adds a
// share of the attribute attack.
void ByAttackShare(const Hit& h, int32_t kind) {
  if (h.MainSkill())
    MainHurt(h, kind, h.P(0), 0, 0, 0, Percent(h.A.battleRoleVo->allInitAtk, h.Near(1)));
  else
    Hurt(h, h.T, kind, h.P(0), Percent(h.A.battleRoleVo->GetShuXingAtk(), h.Near(1)));
}

// The caster pays `amount` of its own hit points.
void CostOwnHp(const Hit& h, int64_t amount) { Hurt(h, h.A, D::FixedShenShengDmg, 100, amount); }

void OldDmgShare(const Hit& h, int32_t kind) {
  if (h.S.tempOldEftDmg > 0 && h.P(0) > 0) Hurt(h, h.T, kind, 100, Percent(h.S.tempOldEftDmg, h.Near(0)));
}

}  // namespace

void PhyDmg(const Hit& h) { Hurt(h, h.T, D::NewWuShang, h.P(0), 0); }

void MagDmg(const Hit& h) { Hurt(h, h.T, D::NewFaShang, h.P(0), 0); }

void HaDiSi(const Hit& h) {
  const int64_t atk = WrapMul(h.A.actorLogAsb->GetShowAtk(), int64_t{h.Near(0)});
  const bool weaker = atk < WrapMul(h.T.battleRoleVo->hp, int64_t{100});
  Hurt(h, h.T, D::NewFaShang, weaker ? h.P(1) : h.P(2), 0);
}

void ShengMingBiWu(const Hit& h) { ByAttackShare(h, D::ShengMingBiWuShang); }

void ShengMingBiFa(const Hit& h) { ByAttackShare(h, D::ShengMingBiFaShang); }

void DuiXueShao(const Hit& h) {
  Hurt(h, h.T, D::NewFaShang, h.Near(0) < h.T.GetHealthPercentage() ? h.P(1) : h.P(2), 0);
}

void ShenShengGuDing(const Hit& h) { MainHurt(h, D::FixedShenShengDmg, 0, 0, 0, 0, BattleMath::Round64(h.P(0))); }

void WuLiJianShe(const Hit& h) { OldDmgShare(h, D::GuDingWuShang); }

void MoFaJianShe(const Hit& h) { OldDmgShare(h, D::GuDingFaShang); }

void ZhuJueWu(const Hit& h) { MainHurt(h, D::ZhuJueWuShang, h.P(0), h.Near(1), h.P(2), h.P(3), 0); }

void ZhuJueFa(const Hit& h) { MainHurt(h, D::ZhuJueFaShang, h.P(0), h.Near(1), h.P(2), h.P(3), 0); }

void StealPower(const Hit& h) {
  BattleRoleVo& t = *h.T.battleRoleVo;
  // A target without an anger bar has no anger to take (the rules would divide by zero).
  const int32_t pct = Div(WrapMul(t.nuqi, int32_t{100}), t.nuqiMax);
  if (pct < 1) return;
  const int32_t l = h.Near(0);
  int32_t taken = l;
  if (pct < l) {
    h.T.LoseNuQi(9999);
    taken = pct;
  } else {
    h.T.LoseNuQi(Percent32(l, t.nuqiMax));
  }
  const double xiShu = h.P(1) * taken;
  if (h.MainSkill())
    MainHurt(h, D::ShengMingBiFaShang, xiShu, 0, 0, 0, Percent(h.Near(2), h.A.battleRoleVo->allInitAtk));
  else
    Hurt(h, h.T, D::ShengMingBiFaShang, xiShu, Percent(h.Near(2), h.A.battleRoleVo->GetShuXingAtk()));
}

void NowHpPhy(const Hit& h) { ByAttackShare(h, D::NowTargetHPPfbPhyDmg); }

void NowHpMag(const Hit& h) { ByAttackShare(h, D::NowTargetHPPfbMagDmg); }

void OwnHpCost(const Hit& h) { CostOwnHp(h, Percent(h.A.battleRoleVo->hp, h.Near(0))); }

void SummonerAngerAndHpCost(const Hit& h) {
  BaseActive* summoner = h.A.stateVo->isWhoZhaoHuanWuActor;
  if (!summoner || summoner->battleRoleVo->hp <= 0) return;
  summoner->AddExcessEnergyPoint(h.Near(1));
  OwnHpCost(h);
}

void RaceMagDmg(const Hit& h) {
  Hurt(h, h.T, D::NewFaShang, h.T.battleRoleVo->zhongzu == h.Trunc(1) ? h.P(2) : h.P(0), 0);
}

void ShenSuoFeiYa(const Hit& h) {
  const int64_t remembered = h.A.stateVo->bd1212remberDmg;
  if (remembered >= 1) Hurt(h, h.T, D::GuDingWuShang, 100, Percent(remembered, h.Near(0)));
}

void FlatStallMag(const Hit& h) {
  const int32_t n = h.applier.targetNum;
  if (n != 0) Hurt(h, h.T, D::NewFaShang, Div(h.Near(0), n), 0);
}

void ZhiSi(const Hit& h) {
  const BattleRoleVo& t = *h.T.battleRoleVo;
  if (t.hp == 0 || !(h.P(0) > h.T.GetHealthPercentage())) return;
  if (t.ifBoss)
    Hurt(h, h.T, D::NewWuShang, h.P(1), 0);
  else
    Hurt(h, h.T, D::YaSeZhiSiDmg, 100, 0);
}

void ErDuanShenSheng(const Hit& h) {
  MainHurt(h, D::FixedShenShengDmg, 0, 0, 0, 0, Percent(h.S.tempOldEftDmg, h.Near(0)));
}

void LongHouBaoPo(const Hit& h) {
  const auto& records = h.S.remDmgLongHou;
  if (h.wei < 0 || static_cast<size_t>(h.wei) >= records.size()) return;
  const RemDmgVo& record = records[static_cast<size_t>(h.wei)];
  BaseActive* attacker = record.dmgFromActor;
  if (!attacker || attacker->battleRoleVo->hp <= 0 || attacker->battleRoleVo->now_camp != h.A.battleRoleVo->enemy_camp)
    return;
  const int64_t byAtk = Percent(h.A.actorLogAsb->GetShowAtk(), h.Near(1));
  Hurt(h, *attacker, D::GuDingFaShang, 100, std::min(byAtk, Percent(record.dmg, h.Near(0))));
}

void PhyByBuffNum(const Hit& h) {
  const int32_t n = h.A.activeBuff->GetBuffNumByBuffId(h.Near(0));
  if (n >= 1) Hurt(h, h.T, D::NewWuShang, h.P(1) * n, 0);
}

}  // namespace Veyrun::EffectCodes
