// The four damage brackets T, Z, S and J: percents of at least 10 gathered from the two
// fighters' attributes, buffs, passives and halos, each step in the rules' order.

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BuffVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"

namespace Veyrun {
namespace {

using namespace Settlement;
using A = AttributeDefine;
using B = BuffTypeDefine;
using P = PasSkiEftDefine;
using BattleMath::RoundedPercent;
using BattleMath::ToInt32;

double Min(double a, double b) { return a < b ? a : b; }

// The test comes before the rounding, so 9.9 and -40 both return exactly 10 and a percent is
// rounded only once it has reached 10.
int32_t Floor10(double v) { return v < 10 ? 10 : RoundedPercent(v); }

// The target's reductions while it casts: during its ultimate (states 1 to 4) the sum of
// `code`, while channelling that of 1043, each taken off on its own.
void InSkillReductions(double& t, const BaseActive& target, int32_t code) {
  const int32_t state = target.stateVo->state;
  // The sum is read before the state is known. A zero or negative sum takes nothing off, so this
  // term can lower the bracket but not raise it.
  const double s = Sum(target, code);
  const BaseJudgerSkillCast* judge = target.stateVo->useJudege;
  // The state alone is not enough: the judge in use must exist and the skill bound to it must be
  // of level 5. A target without a judge keeps its full damage.
  if (s > 0 && state >= StateDefine::USESKILL_START && state <= StateDefine::USESKILL_END && judge &&
      JudgeLv(judge->boundSkiVo.get()) == 5) {
    t -= s;
  }
  const double c = Sum(target, P::YinDaoShiQuanJianShang);
  if (c > 0 && state == StateDefine::USESKILL_CONTINUE) t -= c;
}

// A halo without an owner belongs to no camp. The loops below rely on this test before they read
// through ownVo.
bool OwnerOfCamp(const HaloVo& halo, int32_t camp) { return halo.ownVo && halo.ownVo->now_camp == camp; }

}  // namespace

// Bonuses and reductions add up in one running percent, so they do not multiply each other. The
// call also changes state: it can spend a flag on the skill, make a random draw and set or clear
// the target's counter-strike passive, so calling it twice for one hit is not the same as calling
// it once.
int32_t SkillTool::PuTongQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                        int32_t wuLiMoFaType, bool ifbuff, double initZengShang,
                                        BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::PuTongQuJianInBattle, skillVo, attack, target, wuLiMoFaType, ifbuff, initZengShang,
                battleControl);
  const BattleRoleVo& avo = *attack.battleRoleVo;
  const BattleRoleVo& tvo = *target.battleRoleVo;
  // Kept as a double and not limited on the way: with initZengShang 20, a reduction of 150 gives
  // -30, and a later gain of 60 still brings it back to 30.
  double t = 100 + initZengShang;
  // 1. By school; holy damage has no result or reduction terms.
  if (wuLiMoFaType == 0) {
    t += attack.GetAttributeValue(A::Phy_Result);
    t += Buff(attack, B::ExcPhyDmg_Per);
    t += Buff(attack, B::BuffWuLiFaShuZengShang);
    t -= target.GetAttributeValue(A::Phy_Result_Defence);
    InSkillReductions(t, target, P::PhyDmgReduceInSkillState);
    // Each such passive is judged by its own position parameter and pays when the check finds no
    // friend for the target there. Two that pass with 10 and 15 add 25.
    Each(attack, P::PhyDmgChange_GuLiWuYuan, [&](const BeiDongVo& p) {
      if (!target.GetIfHaveFirendThisPos(ToInt32(p.Parm(0)))) t += p.Parm(1);
    });
    t -= Buff(target, B::WuLiJianShang);
    t -= Buff(target, B::BuffChangeJianShang);
    t -= Buff(target, B::BuffYanMoADNChangeJianShang);
  } else if (wuLiMoFaType == 1) {
    t += attack.GetAttributeValue(A::Magic_Result);
    t += Buff(attack, B::ExcMagDmg_Per);
    t += Buff(attack, B::BuffWuLiFaShuZengShang);
    t -= target.GetAttributeValue(A::Magic_Result_Defence);
    InSkillReductions(t, target, P::MagDmgReduceInSkillState);
    t -= Buff(target, B::MoFaJianShang);
    t -= Buff(target, B::BuffChangeJianShang);
    t -= Buff(target, B::BuffYanMoADNChangeJianShang);
    t -= Buff(target, B::ELongZhiMuJianShangBuff);
  }
  // 2.
  const double b99 = Buff(target, B::QuanJianShangRenZuFanBeiBuff);
  // Taken off once for everyone and a second time for race 0: a buff sum of 20 costs 20 on other
  // races and 40 on race 0.
  t -= b99;
  if (tvo.zhongzu == 0) t -= b99;
  t -= Sum(target, P::ATB_HaveQuanJianShang);
  // 3 to 7.
  Each(attack, P::AnyDmgWhileExcWhenHaveBuffID, [&](const BeiDongVo& p) {
    // The buff is looked for on the target here; the later TheDmgUpWhenHaveBuffId step looks on
    // the attacker instead.
    if (HasBuffId(target, p.Parm(0))) t += p.Parm(1);
  });
  Each(attack, P::XueShiDmgUpWhenTagHaveBuffId, [&](const BeiDongVo& p) {
    const int32_t n = target.activeBuff->GetBuffNumByBuffId(ToInt32(p.Parm(0)));
    if (n >= 1) {
      // Paid per layer up to a cap. With 5 per layer and a cap of 12, two layers add 10 and three
      // add 12. The cap holds for one passive, so several passives can together exceed it.
      const double x = p.Parm(1) * n;
      t += x < p.Parm(2) ? x : p.Parm(2);
    }
  });
  // Grows with the target's lost health and uses one passive, not a sum. With Parm(0) 0.5 and
  // Parm(1) 25, a target at 80 percent adds 10; at 40 percent the product is 30 and the cap gives
  // 25.
  if (const BeiDongVo* p = First(attack, P::JiaoRouQuanZengShang)) {
    const double x = p->Parm(0) * (100 - target.GetHealthPercentage());
    t += x < p->Parm(1) ? x : p->Parm(1);
  }
  Each(attack, P::TheDmgUpWhenHaveBuffId, [&](const BeiDongVo& p) {
    if (HasBuffId(attack, p.Parm(0))) t += p.Parm(1);
  });
  if (const BeiDongVo* p = First(target, P::WhenBeDmgTheDmgWhileUp)) t += p->Parm(0);
  // 8. The domain owner's passive, for undead attackers and puppets.
  if (avo.zhongzu == 2 || attack.stateVo->ifKuiLei) {
    // The link is held by the target. The bonus needs an owner with at least 1 hit point who holds
    // the passive now, so a fallen owner stops paying even while the link remains.
    const BaseActive* owner = target.stateVo->WZLYFromActor;
    if (owner && owner->battleRoleVo->hp >= 1 && owner->stateVo->beiDong1172) t += owner->stateVo->beiDong1172->Parm(0);
  }
  // 9. By judge level.
  switch (JudgeLv(skillVo)) {
    case 1: {
      // The passive counts only while the attacker carries this buff type; without it the sum is
      // not even taken.
      if (HasBuffType(attack, B::XueShiFengRenOFF)) t += Sum(attack, P::XueShiJianSheZhuanYongBeiDong);
      const std::shared_ptr<BuffVo> twoAoe = attack.activeBuff->GetOnlyBuffVoByType(B::XueShiTwoAOEOFF);
      // The use count is kept on the buff itself: two uses add nothing, the third and later ones
      // add Parm(1).
      if (twoAoe && twoAoe->hadUseCiShu >= 3) {
        if (const BeiDongVo* p = First(attack, P::XueShiTwoAoeOFFTimeUpAndExcDmg)) t += p->Parm(1);
      }
      if (skillVo->ifFengNu1) {
        if (const BeiDongVo* p = First(attack, P::XueShiFengNuExcDmg)) t += p->Parm(1);
      }
      // Marks are matched by the giver's index, so a fighter gains from its own marks and not from
      // another's. Two of its marks with parm 10 add 20, whoever else has marked the target.
      for (const auto& buff : target.activeBuff->GetBuffVoByType(B::FenSuiDebuffBeDmgUp)) {
        if (buff && buff->from_actor && buff->from_actor->battleRoleVo->index == avo.index) t += buff->parm;
      }
      break;
    }
    case 4:
      // quSanBuffNum is raised by QuSanMuBiaoBuff on the same skill object, so a dispel must be
      // settled before this hit to count. At 8 per dispel with a cap of 20, two dispels add 16 and
      // three add 20.
      Each(attack, P::TiShengShenQiShangHaiByQuSanBuffCiShu,
           [&](const BeiDongVo& p) { t += Min(p.Parm(0) * skillVo->quSanBuffNum, p.Parm(1)); });
      break;
    case 5: {
      // The bracket before the ultimate's rules and after each group of them, for the trace.
      int32_t put[6];
      put[0] = ToInt32(t);
      // The passive sum is multiplied by the count returned for race 1 in the camp stored on the
      // skill: a sum of 3 with a count of 4 adds 12.
      t += Sum(attack, P::UpDmgPer_ByShouRenYouJun) *
           BatTool::GetEqualCampMouZuNum(skillVo->tempEft_actorCamp, 1, battleControl);
      put[1] = ToInt32(t);
      // A tempXuLi of 60 gives a factor of 2, so a sum of 5 adds 10.
      t += Sum(attack, P::AddExcZengShangMeiXuLiYiMiao) * (skillVo->tempXuLi / 30);
      put[2] = ToInt32(t);
      // One use per flag: it is cleared here, so a second call with the same skill gets nothing
      // until it is set again. An attacker without the passive leaves the flag standing.
      if (const BeiDongVo* p = First(attack, P::InitCDAddExcDmgWhenKillTag); p && skillVo->BoolHds1013) {
        skillVo->BoolHds1013 = false;
        t += p->Parm(0);
      }
      // TreatSettlement reads the same passive for level 5 heals of kind 1, so a change to its
      // value moves both damage and healing.
      t += Sum(attack, P::DaZhaoZengShangHuoZengZhiLiao);
      put[3] = ToInt32(t);
      t += Sum(attack, P::ZengShangByDaZhaoCeng) * skillVo->nowUnitHadTakeTime;
      put[4] = ToInt32(t);
      if (skillVo->longWangLianJi >= 1) t += Sum(attack, P::LongWangLianJiZengShang) * skillVo->longWangLianJi;
      put[5] = ToInt32(t);
      // The traced values are whole-number copies; t itself keeps its fraction. The passives below
      // run after the last copy, so the returned percent can differ from putData5.
      battleControl.trace().Add(battleControl.battleCenter->surplusFrame, " putData0:", put[0], " putData1:", put[1],
                                " putData2:", put[2], " putData3:", put[3], " putData4:", put[4], " putData5:", put[5],
                                "\n");
      // Enemies are counted around the attacker, not the target. With 6 per enemy and a cap of 20,
      // three add 18 and four add 20.
      if (const BeiDongVo* p = First(attack, P::JiaoRouFengBaoZengShang)) {
        const int32_t e = BatTool::GetInDisAboutNowPosV2Enemys(*attack.stateVo->nowPosV2, ToInt32(p->Parm(0)),
                                                               avo.enemy_camp, battleControl);
        const double x = p->Parm(1) * e;
        t += p->Parm(2) < x ? p->Parm(2) : x;
      }
      if (const BeiDongVo* p = First(attack, P::LaoAiDeShenQiZengShang))
        t += p->Parm(1) * target.activeBuff->GetBuffNumByBuffId(ToInt32(p->Parm(0)));
      if (const BeiDongVo* p = First(attack, P::ChangeDmgInXueShiDiSanDao)) {
        // An exact match, not a minimum: a count beyond Parm(0) gets no bonus.
        if (attack.stateVo->xueShiDaoShu == ToInt32(p->Parm(0))) t += p->Parm(1);
      }
      if (const BeiDongVo* p = First(attack, P::LongHouZengShangDuoCeng))
        t += Min(p->Parm(1) * attack.stateVo->beiDong1141Ceng, p->Parm(2));
      if (const BeiDongVo* p = First(attack, P::SkiGetMoreDmgWhenHaveGoodBuff))
        t += Min(p->Parm(0) * attack.activeBuff->GetNumAboutActorBuff(1), p->Parm(1));
      break;
    }
    case 6:
      if (!battleControl.battleCenter->GetIfPVP()) {
        Each(attack, P::OnlySkiToEnemy_ZengShang, [&](const BeiDongVo& p) {
          // Compared by pointer, so the passive pays for the very skill object it came from and
          // for no other skill of the attacker.
          if (p.fromSkiVo.get() == skillVo) t += p.Parm(0);
        });
      }
      break;
    default: break;
  }
  // 10. The target's chance to reduce a direct hit, which arms or disarms its counter-strike.
  if (!ifbuff) {
    // Buff damage skips this whole block, so it neither draws nor touches the counter-strike left
    // by the last direct hit.
    if (const BeiDongVo* p = First(target, P::GaiLvJianShangWhenBeHit)) {
      // Drawn only when the target holds the passive. Moving the draw out of this branch would
      // change how many draws a battle makes.
      const double r = Draw(battleControl, "PuTongQuJianInBattle", attack);
      // The attribute under the code of the passive that raises the chance; 0 unless listed.
      if (r <= target.GetAttributeValue(P::MakeBdGLJSWhenBeHitUpPfb) + p->Parm(0)) {
        t -= p->Parm(1);
        target.stateVo->beiDong1225 = target.GetOnlyBeiDongByType(P::MakeBdGLJSWhenBeHitExcRebDmg);
      } else {
        // A failed draw must clear the field, or the passive stored by an earlier hit would stay
        // in force.
        target.stateVo->beiDong1225 = nullptr;
      }
    }
    if (const BeiDongVo* p = First(target, P::ChengeDmgWhenAtkInADis)) {
      // The target must have such a skill running and the attacker must not be farther than
      // Parm(0). The sign of Parm(1) decides the effect: a negative value lowers the bracket.
      if (battleControl.battleSkiUnitCenter &&
          battleControl.battleSkiUnitCenter->GetIfOneHeroHaveTuoShouJiNeng(tvo.index) &&
          !BatTool::GetIfGreatToTwoV2Int(*attack.stateVo->nowPos, *target.stateVo->nowPos, ToInt32(p->Parm(0))))
        t += p->Parm(1);
    }
  }
  // 11.
  for (const auto& halo : HalosOfType(&battleControl, P::GH_LS_AddExcAtkPfbWhenHaveB)) {
    if (!OwnerOfCamp(*halo, avo.now_camp)) continue;
    // The owner is looked up afresh by index and may be absent. Halos stack: two whose owners have
    // label 4 both add their amount.
    const BaseActive* owner = battleControl.battleCenter->GetBatActiveByIndex(halo->ownVo->index);
    if (owner && owner->GetIfHaveLabelZHW(4)) t += HaloParm(*halo, 0);
  }
  return Floor10(t);
}

// Works from the races of both fighters, as additive terms around 100. Only the target's race
// matters in some steps, only the attacker's in others, and the halos double for certain pairs.
int32_t SkillTool::ZhongZuQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                         int32_t wuLiMoFaType, bool ifbuff, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::ZhongZuQuJianInBattle, skillVo, attack, target, wuLiMoFaType, ifbuff, battleControl);
  const int32_t ar = attack.battleRoleVo->zhongzu;
  const int32_t tr = target.battleRoleVo->zhongzu;
  const int32_t camp = attack.battleRoleVo->now_camp;
  const int32_t lv = JudgeLv(skillVo);
  double z = 100;
  // This assigns instead of adding, so it has to stay ahead of the other terms or it would wipe
  // them out.
  if (ar == 2) z = 100 + Buff(target, B::MoreDmgFromWangLing);
  if (tr == 0) z += Sum(attack, P::ExcDmgToRenZuTagert);
  if (tr == 2) z += Sum(attack, P::DuiYiWangZuEWaiQuanZengShang);
  if (tr != 2 && lv != 1) z += Sum(attack, P::MaiGeNiDuiFeiSILingZengShang);
  for (const auto& halo : HalosOfType(&battleControl, P::UpDmgPerForFirToRenZu)) {
    if (!OwnerOfCamp(*halo, camp) || tr != 0) continue;
    z += HaloParm(*halo, 0);
    // Attackers of race 2 get the halo twice: an amount of 10 gives them 20 against race 0 and
    // gives the rest of the camp 10.
    if (ar == 2) z += HaloParm(*halo, 0);
  }
  for (const auto& halo : HalosOfType(&battleControl, P::XiLeDuiWangLingZengShang)) {
    if (!OwnerOfCamp(*halo, camp) || tr != 2) continue;
    z += HaloParm(*halo, 0);
    // The mirror case: race 0 attackers are paid twice against race 2.
    if (ar == 0) z += HaloParm(*halo, 0);
  }
  if (lv == 5) {
    // The one parameter names the race and gives the amount, as the rules have it.
    Each(attack, P::DaZhaoDuiMouZuZengShang, [&](const BeiDongVo& p) {
      if (tr == ToInt32(p.Parm(1))) z += p.Parm(1);
    });
  }
  if (ar == 3) z -= Sum(target, P::ShengXingZheEMoJianShang);
  return Floor10(z);
}

int32_t SkillTool::ShengXingZheQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                              int32_t wuLiMoFaType, bool ifbuff) {
  VEYRUN_HOTFIX(&SkillTool::ShengXingZheQuJianInBattle, skillVo, attack, target, wuLiMoFaType, ifbuff);
  // The same cut applies to both schools, since wuLiMoFaType plays no part in the sum: a buff of
  // 30 gives 70, and one of 95 stops at 10.
  return Floor10(100 - Buff(target, B::ShengXingWuLiMianShang));
}

int32_t SkillTool::JieKeQuJianInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                       int32_t wuLiMoFaType, bool ifbuff) {
  VEYRUN_HOTFIX(&SkillTool::JieKeQuJianInBattle, skillVo, attack, target, wuLiMoFaType, ifbuff);
  // Passive and buff are both needed. A sum of 25 gives 75 while the buff is on the target and 100
  // without it.
  const double d = Sum(target, P::GetJKAllDmgPfbPdfWhenHaveJKBF);
  if (d > 0 && HasBuffType(target, B::JieKeXiShangBuff)) return Floor10(100 - d);
  return RoundedPercent(100);
}

}  // namespace Veyrun
