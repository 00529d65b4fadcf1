// One hit of one attacker on one target: the factors of the damage formula in their fixed order,
// the base amount by damage type, the final multiplier, absorption and sharing, and the change
// of hit points and anger.

#include <algorithm>
#include <cstdio>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace Settlement;
using A = AttributeDefine;
using B = BuffTypeDefine;
using D = DmgTypeDefine;
using P = PasSkiEftDefine;
using BattleMath::Div;
using BattleMath::Percent;
using BattleMath::RoundedPercent;
using BattleMath::WrapAdd;
using BattleMath::WrapMul;

// Turns one attack into a loss of hit points. HurtSettlement checks the target, gathers the
// factors one by one, combines them by damage type, applies the final multiplier and absorption,
// changes the hit points and then runs the records and the after-hit step. MainSkillHurtSettlement
// is a shorter path with an attack value and a cap given by the caller. The order of the factors
// matters, since the critical roll draws random numbers and may add buffs that later factors read.
// Settlements can nest through passives and shared damage, so a depth count in the battle centre
// limits them.
int32_t LowBits(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

// A real in general form with at most 15 significant digits (30 → "30", 12.5 → "12.5").
struct General15 {
  // The buffer has room for the longest result: a sign, 15 digits, a point and an exponent. The
  // text lives only as long as this object, so use it within the expression that creates the
  // object or keep the object.
  explicit General15(double v) { std::snprintf(text, sizeof text, "%.15G", v); }
  char text[32];
};

// Schools must stay non-negative, because OpenSettlement returns -1 for an immune target.
constexpr int32_t kPhysical = 0;
constexpr int32_t kMagic = 1;
constexpr int32_t kHoly = 2;

// Kinds of hit-point change (BaseActive::ChangeActorHp).
constexpr int32_t kNormalHit = 0;
constexpr int32_t kNormalCrit = 1;
constexpr int32_t kSkillHit = 2;
constexpr int32_t kSkillCrit = 6;

// The reflection class decides how buff 105 answers a hit in ExecuteWhenOneDmgEftEnd: only classes
// 0 and 1 are struck back.
struct TypeRow {
  int32_t code;
  int32_t school;
  int32_t reflection;
};

// Codes not listed: school 0, reflection class 0.
constexpr TypeRow kTypes[] = {
    {D::GuDingWuShang, 0, 0},        {D::ShengMingBiWuShang, 0, 0},   {D::ZhuJueWuShang, 0, 3},
    {D::NewWuShang, 0, 0},           {D::NowTargetHPPfbPhyDmg, 0, 0}, {D::GuDingFaShang, 1, 1},
    {D::ShengMingBiFaShang, 1, 1},   {D::ZhuJueFaShang, 1, 3},        {D::NewFaShang, 1, 1},
    {D::NowTargetHPPfbMagDmg, 1, 1}, {D::FixedShenShengDmg, 2, 2},    {D::HaDiSiShenShengDmg, 2, 2},
    {D::YaSeZhiSiDmg, 2, 2},         {D::FaShuFanTanDmg, 1, 3},       {D::WuLiFanTanDmg, 0, 3},
};

// Null means an unlisted code, which both callers turn into 0, so a new damage type counts as
// physical until it gets a row.
const TypeRow* TypeOf(int32_t code) {
  for (const TypeRow& row : kTypes) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// Damage of these types is never passed on to a protector in ShangHaiXiShouInBattle.
bool NeverShared(int32_t dmgType) {
  switch (dmgType) {
    case D::ZhuJueWuShang:
    case D::ZhuJueFaShang:
    case D::FixedShenShengDmg:
    case D::HaDiSiShenShengDmg:
    case D::YaSeZhiSiDmg:
    case D::FaShuFanTanDmg:
    case D::WuLiFanTanDmg: return true;
    default: return false;
  }
}

// v · p · q …: one percent at a time, truncating each step.
int64_t Chain(int64_t v, std::initializer_list<int32_t> percents) {
  // The order of the percentages can change the result: 99 through {50, 200} gives 49 and then 98,
  // while {200, 50} gives 198 and then 99.
  for (int32_t p : percents) v = Percent(v, p);
  return v;
}

// The first 1133 of the attacker against a target carrying its buff.
double BloodClawIgnore(const BaseActive& attack, const BaseActive& target) {
  const BeiDongVo* passive = First(attack, P::XueZhuaSiLieWuShiFangHu);
  return passive && HasBuffId(target, passive->Parm(0)) ? passive->Parm(1) : 0;
}

// What both damage settlements open with once the target may be hit: the header line, the
// school and the immunity check (an immune non-boss still gets the after-hit steps that need no
// hit). The school, or -1 when the target is immune and the settlement ends.
int32_t OpenSettlement(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t dmgType, bool ifbuffDmg,
                       BattleControl& control) {
  control.trace().Add(control.battleCenter->surplusFrame, " MainSkill id:", SkillId(skillVo), " dmgType", dmgType,
                      " battleJudgeLv:", JudgeLv(skillVo), "\n");
  const int32_t school = SkillTool::GetShiWuLiFaShuShenSheng(dmgType);
  if (!SkillTool::GetIFOutMianYiInBattle(skillVo, attack, target, dmgType, school, ifbuffDmg, control)) return school;
  target.MianYiWenZi();
  // Damage 0 makes the after-hit step skip everything that needs a hit. An immune boss does not
  // get even the rest.
  if (!target.battleRoleVo->ifBoss) SkillTool::ExecuteWhenOneDmgEftEnd(skillVo, &attack, &target, dmgType, 0, control);
  return -1;
}

}  // namespace

bool Settlement::HasBuffId(const BaseActive& actor, double id) {
  return actor.activeBuff->GetIfHaveOneBuffID(BattleMath::ToInt32(id));
}

// Counts the settlement even when it is refused, because the destructor lowers the count in either
// case. The error is logged once per battle centre, so a long chain cannot flood the log.
SkillTool::DepthGuard::DepthGuard(BattleControl& control) : control_(control) {
  BattleCenter& centre = *control_.battleCenter;
  ok_ = centre.settlementDepth < kMaxSettlementDepth;
  ++centre.settlementDepth;
  if (!ok_ && !centre.settlementDepthLogged) {
    centre.settlementDepthLogged = true;
    Engine::Debug::LogError("battle: settlements nested deeper than 64; the deeper one is dropped");
  }
}

// The guard must be a named local that lives through the whole settlement; a temporary would lower
// the count at once and nested calls would go uncounted.
SkillTool::DepthGuard::~DepthGuard() { --control_.battleCenter->settlementDepth; }

// Differs from HurtSettlement in having no critical roll, final multiplier, absorption or anger. A
// hit that lands does not start the after-hit step; only the immunity branch of OpenSettlement
// does.
void SkillTool::MainSkillHurtSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t dmgType, double xiShu,
                                        int32_t atkZhi, double wushiFh, double exc_zengShang, int64_t maxDmg,
                                        BattleSkillVo* skillVo, bool ifbuffDmg, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::MainSkillHurtSettlement, t_attack, t_target, dmgType, xiShu, atkZhi, wushiFh, exc_zengShang,
                maxDmg, skillVo, ifbuffDmg, battleControl);
  if (!t_attack || !t_target) return;
  BaseActive& attack = *t_attack;
  BaseActive& target = *t_target;
  BattleRoleVo& tvo = *target.battleRoleVo;
  if (tvo.ifPlayer || target.stateVo->state > StateDefine::TUJI) return;
  const DepthGuard depth(battleControl);
  if (!depth.ok()) return;
  const int32_t school = OpenSettlement(skillVo, attack, target, dmgType, ifbuffDmg, battleControl);
  if (school < 0) return;
  const int32_t R = battleControl.battleCenter->GetDValueToughness(*attack.battleRoleVo, tvo, school);
  const int32_t X = GetEndXiShuInBattle(skillVo, attack, target, xiShu, school, ifbuffDmg);
  const int32_t product = BattleMath::WrapMul(atkZhi, X);
  // The percentage is taken out here with a floor of 1: atkZhi 2000 and X 150 give 300000 and so
  // 3000. A product that is negative, also through wrapping, ends as 1.
  const int64_t l = product > 99 ? product / 100 : 1;
  const int64_t Def = GetEndFangYuInBattle(skillVo, attack, target, school, ifbuffDmg, wushiFh, battleControl);
  const int64_t Pen = ChuanTouInBattle(skillVo, attack, target, school, ifbuffDmg);
  const int32_t T = PuTongQuJianInBattle(skillVo, attack, target, school, ifbuffDmg, exc_zengShang, battleControl);
  const int32_t Z = ZhongZuQuJianInBattle(skillVo, attack, target, school, ifbuffDmg, battleControl);
  const int32_t S = ShengXingZheQuJianInBattle(skillVo, attack, target, school, ifbuffDmg);
  const int32_t J = JieKeQuJianInBattle(skillVo, attack, target, school, ifbuffDmg);
  int64_t h = 1;
  switch (dmgType) {
    case D::ShengMingBiWuShang:
    // maxDmg caps the share of hit points: 50000 shown hit points with X 10 and the other factors
    // at 100 give 5000, which a maxDmg of 3000 cuts to 3000.
    case D::ShengMingBiFaShang: h = std::min(maxDmg, Chain(target.GetNowShowHp(false), {X, R, T, Z, S, J})); break;
    case D::ZhuJueWuShang:
    case D::ZhuJueFaShang: {
      // With l 3000 and Def 1000 the base is 9000000 / 4000 = 2250. J is multiplied in before the
      // last division, so J 120 gives 270000 and then 2700. As l is at least 1, a Def of 0 cannot
      // make the divisor 0.
      const int64_t v = WrapMul(Chain(Div(WrapMul(l, l), WrapAdd(l, Def)), {R, T, Z, S}), int64_t{J});
      h = v > 99 ? v / 100 : 1;
      break;
    }
    case D::NowTargetHPPfbPhyDmg:
    case D::NowTargetHPPfbMagDmg: h = std::min(maxDmg, Chain(tvo.hp, {X, R, T, Z, S, J})); break;
    // The caller's maxDmg is the damage itself here, and none of the factors touch it.
    case D::FixedShenShengDmg: h = maxDmg > 1 ? maxDmg : 1; break;
    default: h = 1; break;
  }
  // Penetration is added after the factors and the cap, so the result can exceed maxDmg.
  int64_t amount = school == kPhysical || school == kMagic ? WrapAdd(h, Pen) : h;
  if (amount < 2) amount = 1;
  // Must be read before the change: the real loss is the growth of allloseHp, which can differ
  // from the amount sent.
  const int64_t lostBefore = tvo.allloseHp;
  target.ChangeActorHp(2, amount, 0, school, false);
  const int64_t trueDmg = BattleMath::WrapSub(tvo.allloseHp, lostBefore);
  const int64_t shield = target.stateVo->tempLoseHuDun;
  const BattleRoleVo& avo = *attack.battleRoleVo;
  const auto save = [&](const BattleRoleVo& vo, int32_t code, int64_t parm) {
    SaveHit(&battleControl, vo, code, parm);
  };
  // Entries go to the attacker itself and always use 4, 7 and 10, whereas AddSendDmgData may
  // credit another actor and chooses between two sets of codes.
  save(avo, 8, trueDmg);
  save(tvo, 1, trueDmg);
  save(avo, 0, amount);
  save(avo, 5, shield);
  save(avo, 4, trueDmg);
  save(avo, 7, shield);
  save(avo, 10, amount);
  RaiseDamageShown();
  if (target.stateVo->state >= StateDefine::REVIVE) {
    attack.ChangeLianSha();
    save(avo, 12, 0);
  }
  if (skillVo) {
    skillVo->tempNowEftDmg = WrapAdd(skillVo->tempNowEftDmg, amount);
    skillVo->allDmgInThisUnit = WrapAdd(skillVo->allDmgInThisUnit, amount);
    skillVo->alltrueShangHai = WrapAdd(skillVo->alltrueShangHai, trueDmg);
  }
}

int32_t SkillTool::GetShiWuLiFaShuShenSheng(int32_t t_Type) {
  VEYRUN_HOTFIX(&SkillTool::GetShiWuLiFaShuShenSheng, t_Type);
  const TypeRow* row = TypeOf(t_Type);
  return row ? row->school : kPhysical;
}

int32_t SkillTool::GetJieKeFanShangType(int32_t t_Type) {
  VEYRUN_HOTFIX(&SkillTool::GetJieKeFanShangType, t_Type);
  const TypeRow* row = TypeOf(t_Type);
  return row ? row->reflection : 0;
}

// Both actors must be non-null, as they are read before HurtSettlement checks them. Attack 4000
// with Parm(1) 150 gives 6000, 30000 shown hit points with Parm(0) 10 give 3000, and the smaller
// 3000 goes on as excDmg0.
void SkillTool::CappedPassiveHurt(BaseActive* t_attack, BaseActive* t_target, int32_t dmgType, const BeiDongVo& passive,
                                  BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::CappedPassiveHurt, t_attack, t_target, dmgType, passive, battleControl);
  const int64_t byAtk =
      BattleMath::Div(BattleMath::ToInt64(passive.Parm(1) * t_attack->battleRoleVo->GetShuXingAtk()), int64_t{100});
  const int64_t byHp = BattleMath::Div(
      BattleMath::WrapMul(t_target->GetNowShowHp(true), static_cast<int64_t>(BattleMath::Round32(passive.Parm(0)))),
      int64_t{100});
  HurtSettlement(t_attack, t_target, dmgType, 100, std::min(byAtk, byHp), passive.fromSkiVo.get(), false,
                 battleControl);
}

// excDmg0 has a different role for each damage type: the base for fixed and reflected damage, a
// cap for shares of hit points, and no part in the attack formula.
void SkillTool::HurtSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t dmgType, double xiShu,
                               int64_t excDmg0, BattleSkillVo* skillVo, bool ifbuffDmg, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::HurtSettlement, t_attack, t_target, dmgType, xiShu, excDmg0, skillVo, ifbuffDmg,
                battleControl);
  if (!t_attack || !t_target) return;
  BaseActive& attack = *t_attack;
  BaseActive& target = *t_target;
  BattleRoleVo& tvo = *target.battleRoleVo;
  if (tvo.ifPlayer || target.stateVo->state > StateDefine::TUJI || target.stateVo->ifYinShen()) return;
  const DepthGuard depth(battleControl);
  if (!depth.ok()) return;
  const int32_t school = OpenSettlement(skillVo, attack, target, dmgType, ifbuffDmg, battleControl);
  if (school < 0) return;
  BattleTrace& trace = battleControl.trace();
  const int64_t framesLeft = battleControl.battleCenter->surplusFrame;
  const int32_t R = battleControl.battleCenter->GetDValueToughness(*attack.battleRoleVo, tvo, school);
  // Rolled before the other factors because a critical hit can add buffs to either side, which K,
  // Atk, Def and the rest then already read.
  const bool C = GetIFBaoJiInBattle(skillVo, attack, target, dmgType, ifbuffDmg, battleControl);
  const int32_t K = GetExcBaoShangChangeInBattle(skillVo, attack, target, C, school, ifbuffDmg, battleControl);
  const int32_t X = GetEndXiShuInBattle(skillVo, attack, target, xiShu, school, ifbuffDmg);
  const int64_t Atk = GetEndAttackInBattle(skillVo, attack, target, X, school, ifbuffDmg);
  const int64_t Def = GetEndFangYuInBattle(skillVo, attack, target, school, ifbuffDmg, 0, battleControl);
  const int64_t Pen = ChuanTouInBattle(skillVo, attack, target, school, ifbuffDmg);
  const int32_t T = PuTongQuJianInBattle(skillVo, attack, target, school, ifbuffDmg, 0, battleControl);
  const int32_t Z = ZhongZuQuJianInBattle(skillVo, attack, target, school, ifbuffDmg, battleControl);
  const int32_t S = ShengXingZheQuJianInBattle(skillVo, attack, target, school, ifbuffDmg);
  const int32_t J = JieKeQuJianInBattle(skillVo, attack, target, school, ifbuffDmg);
  trace.Add(framesLeft, " renXing_QuJian:", R, " end_BaoShang:", K, " skiXiShu:", X, " endAtk:", Atk, " endFH", Def,
            "T:", T, " Z:", Z, " S:", S, " J:", J, "\n");

  // A negative amount from the caller counts as 0; the floor further down still makes it at least
  // 1 before absorption.
  const int64_t E = std::max<int64_t>(excDmg0, 0);
  int64_t sum = 1;
  switch (dmgType) {
    case D::GuDingWuShang:
    // Only J applies to fixed damage: 500 with J 80 gives 400.
    case D::GuDingFaShang: sum = Percent(E, J); break;
    case D::ShengMingBiWuShang:
    case D::ShengMingBiFaShang: sum = std::min(E, Chain(target.GetNowShowHp(false), {X, R, T, Z, S, J})); break;
    case D::NewWuShang:
    case D::NewFaShang: {
      // Atk 3000 and Def 2000 give 9000000 / 5000 = 1800, and a critical K of 150 raises it to
      // 2700. K enters only here; for other types a critical hit changes just the kind of
      // hit-point change and its side effects.
      const int64_t base = Div(WrapMul(Atk, Atk), WrapAdd(Atk, Def));
      sum = C ? Chain(base, {R, K, T, Z, S, J}) : Chain(base, {R, T, Z, S, J});
      break;
    }
    case D::NowTargetHPPfbPhyDmg:
    case D::NowTargetHPPfbMagDmg: sum = std::min(E, Chain(tvo.hp, {X, R, T, Z, S, J})); break;
    case D::FixedShenShengDmg: sum = E; break;
    // Covers the current hit points and the purple shield together, so the shield alone cannot
    // hold this damage back.
    case D::YaSeZhiSiDmg: sum = WrapAdd(tvo.hp, target.activeBuff->nowPurpleShield); break;
    case D::FaShuFanTanDmg:
    // R is left out for reflected damage: 1000 with X 30 and the other factors at 100 gives 300.
    case D::WuLiFanTanDmg: sum = Chain(E, {X, T, Z, S, J}); break;
    // The ZhuJue codes also end here with a base of 1, since their formula exists only in
    // MainSkillHurtSettlement.
    default: sum = 1; break;
  }
  if (school == kPhysical || school == kMagic) sum = WrapAdd(sum, Pen);
  int64_t amount = sum > 1 ? sum : 1;
  const int32_t F = ZuiZhongShangHaiFanBei(skillVo, attack, target, ifbuffDmg, battleControl);
  // A multiplier of 100 or less is ignored, so this step can only raise the damage.
  if (F > 100) amount = Percent(amount, F);
  // The absorbed part is at most the amount, so the result can fall to 0 but not below.
  amount -= ShangHaiXiShouInBattle(skillVo, attack, target, school, amount, ifbuffDmg, dmgType, battleControl);

  BaseActive* protector = target.stateVo->bd1212Actor;
  // The protector is asked last, when all other conditions hold: the damage must exceed the hit
  // points, so an equal amount does not count. If it steps in, the settlement ends with no loss,
  // record or after-hit step for this target.
  if (dmgType != D::YaSeZhiSiDmg && amount > tvo.hp && protector && protector->battleRoleVo->hp >= 1 &&
      !target.stateVo->ifKuiLei &&
      protector->ChuFaShenSFYBeiDong(amount, &attack, &target, battleControl.battleCenter->nowFrame)) {
    return;
  }
  const int64_t lostBefore = tvo.allloseHp;
  MakeTargetChangeHpAndNuQi(skillVo, attack, target, dmgType, amount, school, C, ifbuffDmg, battleControl);
  const int64_t trueDmg = BattleMath::WrapSub(tvo.allloseHp, lostBefore);
  AddSendDmgData(&attack, &target, trueDmg, amount, target.stateVo->tempLoseHuDun, skillVo);
  AddDamageLog(&attack, &target, dmgType, amount, skillVo, battleControl);
  if (skillVo) {
    skillVo->tempNowEftDmg = WrapAdd(skillVo->tempNowEftDmg, amount);
    skillVo->allDmgInThisUnit = WrapAdd(skillVo->allDmgInThisUnit, amount);
    skillVo->alltrueShangHai = WrapAdd(skillVo->alltrueShangHai, trueDmg);
  }
  // Buff damage, levels above 5, YaSeZhiSiDmg and reflected damage stop here. Without this exit,
  // reflected damage could be answered by another reflection, again and again.
  if (ifbuffDmg || JudgeLv(skillVo) > 5 || dmgType == D::YaSeZhiSiDmg || dmgType == D::FaShuFanTanDmg ||
      dmgType == D::WuLiFanTanDmg) {
    return;
  }
  target.stateVo->shengXingBeAtkNum += 1;
  ExecuteWhenOneDmgEftEnd(skillVo, &attack, &target, dmgType, amount, battleControl);
}

bool SkillTool::GetIFOutMianYiInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t d_Type,
                                       int32_t phyMagType, bool ifBuff, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::GetIFOutMianYiInBattle, skillVo, attack, target, d_Type, phyMagType, ifBuff, battleControl);
  bool byPassive = false;
  if (phyMagType == kPhysical) byPassive = First(target, P::WhenGetPhyDmgNoDmg) != nullptr;
  if (phyMagType == kMagic) byPassive = First(target, P::WhenGetMagDmgNoDmg) != nullptr;
  // The WuDi buff does not stop this type. Its school is 2 in kTypes, so neither passive is looked
  // up and the hit gets through.
  if (d_Type == D::YaSeZhiSiDmg) return byPassive;
  return byPassive || HasBuffType(target, B::WuDi);
}

bool SkillTool::GetIFBaoJiInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, int32_t d_Type,
                                   bool ifBuff, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::GetIFBaoJiInBattle, skillVo, attack, target, d_Type, ifBuff, battleControl);
  if (ifBuff) return false;
  const int32_t lv = JudgeLv(skillVo);
  bool crit = false;
  // A chance from a passive sum: one draw only when it is at least 1.
  auto byChance = [&](int32_t code) {
    // A sum that rounds below 1 takes no draw and so leaves the random sequence as it was. The
    // same care is needed when adding a new chance.
    const int32_t c = RoundedPercent(Sum(attack, code));
    return c >= 1 && Draw(battleControl, "GetIFBaoJiInBattle", attack) < c;
  };
  if (lv == 5) {
    // The passive that guarantees a critical hit is tested first, so it spends no draw.
    crit = First(attack, P::ZhengYiHeroSkillBiDingBaoJi) != nullptr || byChance(P::SkillCanCirAndHadX);
  } else if (lv == 4) {
    crit = byChance(P::ShenQiSkillCanCirAndHadX);
  } else if (lv == 1 && (d_Type == D::NewWuShang || d_Type == D::NewFaShang)) {
    const int32_t chance =
        BattleMath::WrapSub(attack.actorLogAsb->GetBaoJiLv(), target.actorLogAsb->GetCriKangPercent());
    // The draw is made even when the chance is negative or a buff below forces the critical hit.
    crit = Draw(battleControl, "GetIFBaoJiInBattle", attack) < chance;
    // The first buff with uses left is charged and forces the critical hit, even if the draw had
    // already given one. With parm 2 it serves two hits; the third finds it used up, ends it and
    // looks at the next buff.
    for (const auto& buff : attack.activeBuff->GetBuffVoByType(B::GiveMaxCirButByUseNum)) {
      if (!buff) continue;
      if (buff->hadUseCiShu < BattleMath::ToInt32(buff->parm)) {
        buff->hadUseCiShu += 1;
        crit = true;
        break;
      }
      buff->endFrame = 0;
      buff->ifWorking = false;
    }
  }
  if (!crit) return false;
  // These effects run as part of the roll, before the damage is known, and also for damage types
  // that do not use the critical multiplier.
  Each(attack, P::AddBuffToOwnWhenHitCir, [&](const BeiDongVo& p) {
    TongYongAddBuff(&attack, &attack, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), 1, p.fromSkiVo.get(), battleControl);
  });
  StateVo& state = *attack.stateVo;
  // Grows with each critical hit up to the limit: Bd1130Parm 10 with a maximum of 25 gives 10, 20
  // and then 25.
  if (state.Bd1130Parm > 0) state.nowBd1130Parm = std::min(state.nowBd1130Parm + state.Bd1130Parm, state.Bd1130MaxParm);
  Each(attack, P::GetNuQiPointWhenBaoJi,
       [&](const BeiDongVo& p) { attack.AddExcessEnergyPoint(BattleMath::ToInt32(p.Parm(0))); });
  Each(attack, P::XueShiAddBuffToEnemyWhenBJLZ, [&](const BeiDongVo& p) {
    TongYongAddBuff(&attack, &target, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), 1, p.fromSkiVo.get(), battleControl);
  });
  Each(attack, P::XueShiAddBuffToOwnWhenBJLZ, [&](const BeiDongVo& p) {
    TongYongAddBuff(&attack, &attack, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), 1, p.fromSkiVo.get(), battleControl);
  });
  return true;
}

int32_t SkillTool::GetExcBaoShangChangeInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                                bool ifbj, int32_t wuLiMoFaType, bool ifbuff,
                                                BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::GetExcBaoShangChangeInBattle, skillVo, attack, target, ifbj, wuLiMoFaType, ifbuff,
                battleControl);
  if (!ifbj || ifbuff) return 100;
  double k = attack.GetAttributeValue(A::Cri_Damage_Percent);
  // The base of a critical hit is 150 percent: 20 from the attribute, 30 of resistance and 10 from
  // buffs give 150 + 20 - 30 + 10 = 150.
  k += 150;
  k -= target.GetAttributeValue(A::BaoShangKangXing);
  k += Buff(attack, B::ExcBaoShang);
  if (JudgeLv(skillVo) == 5) {
    // One draw serves all these passives, and is made even when there are none. With r 40 and
    // pairs of Parm(0) and Parm(1) of (30, 80), (60, 25) and (50, 40), the last two qualify and
    // the larger bonus, 40, is added.
    const double r = Draw(battleControl, "GetExcBaoShangChangeInBattle", attack);
    bool found = false;
    double best = 0;
    Each(attack, P::CriDmgBfpUpWhenHeroSkill, [&](const BeiDongVo& p) {
      if (p.Parm(0) > r && (!found || p.Parm(1) > best)) {
        best = p.Parm(1);
        found = true;
      }
    });
    k += best;
  }
  // The floor of 100 means that high resistance can cancel a critical bonus but never make the hit
  // weaker than a normal one.
  return k < 100 ? 100 : RoundedPercent(k);
}

int32_t SkillTool::GetEndXiShuInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, double initXiShu,
                                       int32_t wuLiMoFaType, bool ifbuff) {
  VEYRUN_HOTFIX(&SkillTool::GetEndXiShuInBattle, skillVo, attack, target, initXiShu, wuLiMoFaType, ifbuff);
  // Buff damage keeps the given coefficient and takes no bonus from the attacker's passives.
  if (ifbuff) return RoundedPercent(initXiShu);
  double x = initXiShu;
  const int32_t lv = JudgeLv(skillVo);
  if (lv == 5) {
    // The bonus is paid per 30 of tempXuLi: a sum of 5 with tempXuLi 60 adds 10 points.
    x += Sum(attack, P::AddExcXiShuMeiXuLiYiMiao) * (skillVo->tempXuLi / 30);
    x += Sum(attack, P::AddExcJiNengXiShu);
  } else if (lv == 1) {
    x += Sum(attack, P::AddPuGongXiShu);
  }
  return x < 0 ? 0 : RoundedPercent(x);
}

int64_t SkillTool::GetEndAttackInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                        int32_t endXiShu, int32_t wuLiMoFaType, bool ifbuff) {
  VEYRUN_HOTFIX(&SkillTool::GetEndAttackInBattle, skillVo, attack, target, endXiShu, wuLiMoFaType, ifbuff);
  int64_t a = attack.actorLogAsb->GetShowAtk();
  const BattleRoleVo& avo = *attack.battleRoleVo;
  if (JudgeLv(skillVo) != 6 && avo.nianYaLv > target.battleRoleVo->heroLv) {
    // The factor is applied in thousandths: 1.25 becomes 1250 and lifts an attack of 4000 to 5000.
    // A factor of 1 or less changes nothing.
    const int64_t n = BattleMath::Round64(avo.nianYaXiShu * 1000);
    if (n > 1000) a = Div(WrapMul(a, n), int64_t{1000});
  }
  const int64_t ax = WrapMul(a, int64_t{endXiShu});
  // The floor of 1 also keeps Atk + Def in HurtSettlement from being 0 when the defence is 0.
  return ax > 99 ? ax / 100 : 1;
}

int64_t SkillTool::GetEndFangYuInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                        int32_t wuLiMoFaType, bool ifbuff, double initWuShiFangYu,
                                        BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::GetEndFangYuInBattle, skillVo, attack, target, wuLiMoFaType, ifbuff, initWuShiFangYu,
                battleControl);
  if (wuLiMoFaType == kHoly) return 0;
  const bool phy = wuLiMoFaType == kPhysical;
  const int64_t d = phy ? target.actorLogAsb->GetUsePhyDef() : target.actorLogAsb->GetUseMagDef();
  // Buff damage meets the full defence, with the same factor of 5 as below but without any ignored
  // part.
  if (ifbuff) return WrapMul(d, int64_t{5});
  double g = attack.GetAttributeValue(phy ? A::WuShi_WuFang : A::WuShi_FaFang);
  g += initWuShiFangYu;
  g += Buff(attack, phy ? B::BuffGetWuShiWuFang : B::BuffGetWuShiFaFang);
  const int32_t lv = JudgeLv(skillVo);
  if (lv == 6) {
    if (!battleControl.battleCenter->GetIfPVP()) {
      Each(attack, P::OnlySkiToEnemy_WuShiFangYu, [&](const BeiDongVo& p) {
        // At level 6 a passive counts only for the very skill it came from, and only outside PVP.
        if (p.fromSkiVo.get() == skillVo) g += p.Parm(0);
      });
    }
  } else if (lv == 5) {
    g += Sum(attack, P::AddWuShiFangWhenSkilHat);
    g += Sum(attack, P::XuLiShiJian_DaZhaoWuShiFangYu) * (skillVo->tempXuLi / 30);
    g += Buff(attack, B::JiNengWuShiHuJiaBuff);
    g += BloodClawIgnore(attack, target);
  } else if (lv == 1) {
    g += Buff(attack, B::PuGongWuShiHuJiaBuff);
    g += BloodClawIgnore(attack, target);
    if (const BeiDongVo* p = First(attack, P::QiangWeiPuGongWuShiFangYu)) g += p->Parm(0);
  }
  g += Sum(attack, P::LongWangWuShiFangYu);
  g += Buff(attack, B::WuShiFangYu);
  const int32_t f = RoundedPercent(g);
  // Defence 400 with 30 percent ignored gives 400 · 70 · 5 / 100 = 1400.
  const int64_t v = WrapMul(WrapMul(d, int64_t{BattleMath::WrapSub(100, f)}), int64_t{5});
  // Ignoring more than 100 percent turns the value negative, and the defence ends at 0 rather than
  // adding damage. This exit writes no trace line.
  if (v < -99) return 0;
  // Both values go to the line as their low 32 bits, as the rules print them.
  battleControl.trace().Add(battleControl.battleCenter->surplusFrame, " end_def:", LowBits(d),
                            " putFangYu:", LowBits(v / 100), " wuShiFangYu:", f, "\n");
  return v / 100;
}

int64_t SkillTool::ChuanTouInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                    int32_t wuLiMoFaType, bool ifbuff) {
  VEYRUN_HOTFIX(&SkillTool::ChuanTouInBattle, skillVo, attack, target, wuLiMoFaType, ifbuff);
  if (wuLiMoFaType != kPhysical) return 0;
  const double v = attack.GetAttributeValue(A::Phy_ChuanTou) - target.GetAttributeValue(A::Phy_ChuanTou_Defence);
  // Rounded to hundredths and then cut to a whole number: 12.996 becomes 1300 and gives 13, while
  // 12.99 becomes 1299 and gives 12.
  return v < 0 ? 0 : BattleMath::Round64(v * 100) / 100;
}

int32_t SkillTool::ZuiZhongShangHaiFanBei(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target, bool ifBuff,
                                          BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::ZuiZhongShangHaiFanBei, skillVo, attack, target, ifBuff, battleControl);
  if (ifBuff) return 100;
  double f = 100;
  if (JudgeLv(skillVo) == 5) {
    if (const BeiDongVo* p = First(attack, P::SkillDmgMinHpWillMore)) {
      if (battleControl.trace().on())
        battleControl.trace().Add(" targetHp:", target.GetHealthPercentage(), " parm:", General15(p->Parm(0)).text,
                                  "\n");
      // Applies below the health limit only: with Parm(0) 30 and Parm(1) 200, a target at 25
      // percent takes 200 and one at 30 percent takes 100.
      f = p->Parm(0) > target.GetHealthPercentage() ? p->Parm(1) : 100;
    }
    const double doubled = Buff(attack, B::DaZhaoShangHaiFanBei);
    // The buff replaces the passive's value when it is larger; the two are not added.
    if (doubled > f) f = doubled;
  }
  return RoundedPercent(f);
}

int64_t SkillTool::ShangHaiXiShouInBattle(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                          int32_t wuLiMoFaType, int64_t endDamage, bool ifBuff, int32_t dmgType,
                                          BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::ShangHaiXiShouInBattle, skillVo, attack, target, wuLiMoFaType, endDamage, ifBuff, dmgType,
                battleControl);
  const int64_t m = endDamage;
  int64_t taken = 0;
  if (wuLiMoFaType == kMagic && battleControl.battleSkiUnitCenter) {
    auto& executions = battleControl.battleSkiUnitCenter->GetAllSkillExecuteUnit();
    for (size_t k = 0; k < executions.size(); ++k) {
      // Each execution is given the full damage, not what is left after the earlier ones, so the
      // sum can exceed it until the final minimum.
      if (executions[k]) taken = WrapAdd(taken, executions[k]->ReturnXiShouDmg(&attack, &target, m));
    }
  }
  if (!ifBuff && JudgeLv(skillVo) <= 5 && taken < m && attack.battleRoleVo->now_camp != target.battleRoleVo->now_camp &&
      !NeverShared(dmgType) && m >= 1) {
    const bool magic = dmgType == D::GuDingFaShang || dmgType == D::ShengMingBiFaShang || dmgType == D::NewFaShang ||
                       dmgType == D::NowTargetHPPfbMagDmg;
    const std::shared_ptr<BuffVo> buff = target.activeBuff->GetOnlyBuffVoByType(B::JieKeXiShangBuff);
    BaseActive* protector = buff ? buff->from_actor : nullptr;
    // The protector must be alive, on the target's side and of another templateId, so a target
    // cannot pass damage on to itself.
    if (protector && protector->battleRoleVo->hp >= 1 &&
        protector->battleRoleVo->templateId != target.battleRoleVo->templateId &&
        protector->battleRoleVo->now_camp == target.battleRoleVo->now_camp) {
      const double range = Sum(*protector, P::JieKeXiShangFanWeiWithBuffA);
      if (range > 0 && !BatTool::GetIfGreatToTwoV2Int(*target.stateVo->nowPos, *protector->stateVo->nowPos,
                                                      BattleMath::Round32(range))) {
        const double s = Sum(*protector, P::JieKeXiShangAPfbDmgWithBuffA);
        if (s > 0) {
          // s is a percentage of what is not yet absorbed: 30 with 1000 left gives 3000000 / 10000
          // = 300.
          const int64_t share =
              BattleMath::Round64(s * static_cast<double>(BattleMath::WrapSub(m, taken)) * 100) / 10000;
          taken = WrapAdd(taken, share);
          // The share is settled on the protector before the target loses anything, as fixed
          // damage of the same school. It is a full settlement with skillVo, so it adds to the
          // skill's totals and may start its own after-hit step.
          HurtSettlement(&attack, protector, magic ? D::GuDingFaShang : D::GuDingWuShang, 100, share, skillVo, false,
                         battleControl);
        }
      }
    }
  }
  return std::min(m, taken);
}

void SkillTool::MakeTargetChangeHpAndNuQi(BattleSkillVo* skillVo, BaseActive& attack, BaseActive& target,
                                          int32_t d_Type, int64_t endDamage, int32_t wlmfType, bool ifBaoJi,
                                          bool ifbuff, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::MakeTargetChangeHpAndNuQi, skillVo, attack, target, d_Type, endDamage, wlmfType, ifBaoJi,
                ifbuff, battleControl);
  const bool enhanced = skillVo && skillVo->ifPuGongQiangHua;
  // Only a plain level 1 attack goes on to the anger step; skills and enhanced attacks return
  // here.
  if (JudgeLv(skillVo) != 1 || enhanced) {
    if (d_Type == D::YaSeZhiSiDmg)
      target.ZhanShaTypeDmg(endDamage);
    else
      target.ChangeActorHp(ifBaoJi ? kSkillCrit : kSkillHit, endDamage, 0, wlmfType, enhanced);
    return;
  }
  target.ChangeActorHp(ifBaoJi ? kNormalCrit : kNormalHit, endDamage, 0, wlmfType, false);
  const StateVo& astate = *attack.stateVo;
  bool noAnger = ifbuff || astate.ifKuiLei;
  if (astate.ifZhaoHuanWu) {
    // Drawn for each such attacker, even if noAnger is already set or there is no owner, so the
    // number of draws does not depend on them.
    const double r = Draw(battleControl, "MakeTargetChangeHpAndNuQi", attack);
    const BaseActive* owner = astate.isWhoZhaoHuanWuActor;
    if (owner && r < Sum(*owner, P::ZhaoHuanWuPuGongBuShouJiHuiNu)) noAnger = true;
  }
  if (!noAnger) target.AddNuQi(false, &attack);
}

}  // namespace Veyrun
