/*
 * Answers, for one fighter in a running battle, which actions its state and buffs permit and what
 * its attack, defence, speed and similar figures amount to. Create binds the fighter and the
 * battle and must come first, because the other methods use the fighter without a null check.
 * Figures are rebuilt on each call from attributes, buffs, passives and halos; most start from 100
 * percent, add percentage points and are cut to whole numbers at the end. The methods are const,
 * yet not free of effects: one uses up a buff, GetShowAtk stores its result in the fighter's
 * state, and several append to the battle trace.
 */
#include "battle/fighter/ActorLogicDataVo.h"

#include <initializer_list>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/BlockPool.h"
#include "battle/space/BatTool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/PasSkiEftDefine.h"

namespace Veyrun {
namespace {

using A = AttributeDefine;
using B = BuffTypeDefine;
using P = PasSkiEftDefine;
using BattleMath::Round32;
using BattleMath::Round64;

// Execution type of the totem resonance.
constexpr int32_t kTotemExecution = 23;

// Stops at the first type found; an empty list gives false.
bool UnderAny(const BaseActive& actor, std::initializer_list<int32_t> types) {
  for (int32_t type : types) {
    if (actor.activeBuff->GetIfHaveByBuffType(type)) return true;
  }
  return false;
}

double HaloParm(const HaloVo& halo, size_t i) { return BeiDongVo::ParmOf(halo.eftParms.get(), i, halo.eftType); }

// Compares the current camp, now_camp. A true result also proves that ownVo is set, which callers
// rely on when they go on to use the owner.
bool SameCamp(const HaloVo& halo, const BattleRoleVo& vo) { return halo.ownVo && halo.ownVo->now_camp == vo.now_camp; }

// Buff ids sit in the same lists of doubles as the other parameters, hence the conversion.
bool HasBuffId(const BaseActive& actor, double parm) {
  return actor.activeBuff->GetIfHaveOneBuffID(BattleMath::ToInt32(parm));
}

// N(r): fighters of race r in the fighter's camp in action, the fighter included.
int32_t RaceCount(const BaseActive& actor, int32_t race) {
  if (!actor.battleControl || !actor.battleControl->battleCenter) return 0;
  return BatTool::GetEqualCampMouZuNum(actor.battleRoleVo->now_camp, race, *actor.battleControl);
}

// The team passive p × N(race), when 0 < p < 100.
double TeamPassive(const BaseActive& actor, int32_t code, int32_t race) {
  // Both bounds are strict, so a summed parameter of 0 or of 100 and more adds nothing. With p = 5
  // and three fighters of the race the result is 15.
  const double p = actor.GetLeiJiaCanShuBeiDongByType(code);
  return p > 0 && p < 100 ? p * RaceCount(actor, race) : 0;
}

// The charmers' passive sums of `code`, one per working charm, in list order.
double CharmersSum(BaseActive& actor, int32_t code) {
  // Counts per buff, not per charmer: two charms from the same fighter add its passive sum twice.
  // A charm without a source is skipped.
  double sum = 0;
  for (const auto& buff : actor.activeBuff->GetBuffVoByType(B::BaiYuMeiHuo)) {
    if (buff && buff->from_actor) sum += buff->from_actor->GetLeiJiaCanShuBeiDongByType(code);
  }
  return sum;
}

}  // namespace

void ActorLogicDataVo::Create(BaseActive* actor, BattleControl* batControl) {
  VEYRUN_HOTFIX(&ActorLogicDataVo::Create, this, actor, batControl);
  // Both are kept as raw pointers, so the fighter and the battle must outlive the calls made on
  // this object.
  ownActive = actor;
  battleControl = batControl;
}

bool ActorLogicDataVo::Out() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::Out, this);
  // Depends on the numbering in StateDefine: whatever is numbered above TUJI counts as out. A
  // state inserted there changes the answer of every permission test that calls this.
  return ownActive->stateVo->state > StateDefine::TUJI || ownActive->stateVo->ifBeiZhuaBu;
}

bool ActorLogicDataVo::Under(int32_t type) const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::Under, this, type);
  return ownActive->activeBuff->GetIfHaveByBuffType(type);
}

bool ActorLogicDataVo::GetIfCouldMove() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIfCouldMove, this);
  if (!ownActive->battleRoleVo->ifCanMove) return false;
  // These two buffs are tested before the immunities, so immunity does not lift them.
  if (Out() || UnderAny(*ownActive, {B::AGUAZhuanYongNoAtkBuff, B::WenYiLingZhuChuShou})) return false;
  // Either immunity cancels the four blocking buffs tested below, which is why it has to return
  // first.
  if (UnderAny(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime})) return true;
  return !UnderAny(*ownActive, {B::XuanYun, B::DongShangBuff, B::BuffChanRaoXianZhi, B::SpeOnlyCanNotMove});
}

bool ActorLogicDataVo::GetIFCouldDaZhao() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIFCouldDaZhao, this);
  if (ownActive->battleRoleVo->hp <= 0) return false;
  if (Out() || Under(B::AGUAZhuanYongNoAtkBuff)) return false;
  // With this passive a skill in progress is stopped by none of the buffs tested further down.
  // Only the checks above, on hit points, Out and the one buff, still come first.
  if (ownActive->stateVo->state == StateDefine::USESKILL_CONTINUE &&
      ownActive->GetOnlyBeiDongByType(P::KangDaDuan_JiNengYinDaoZhong)) {
    return true;
  }
  // Stands between the exception above and the immunities below: it yields to the first and
  // overrides the second.
  if (Under(B::WenYiLingZhuChuShou)) return false;
  if (UnderAny(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime})) return true;
  return !UnderAny(*ownActive, {B::ChaoFeng, B::ChenMo, B::BaiYuMeiHuo, B::XuanYun, B::DongShangBuff});
}

// Looks at neither hit points nor ifCanMove, so a fighter fixed to its place can still pass.
// ChaoFeng, ChenMo and BaiYuMeiHuo, which stop GetIFCouldDaZhao, are not tested here.
bool ActorLogicDataVo::GetIfCouldPuGong() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIfCouldPuGong, this);
  if (Out() || Under(B::AGUAZhuanYongNoAtkBuff)) return false;
  if (UnderAny(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime})) return true;
  return !UnderAny(*ownActive, {B::BuffChanRaoXianZhi, B::XuanYun, B::DongShangBuff});
}

bool ActorLogicDataVo::GetIfCouldBeAddKongZhiBuff() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIfCouldBeAddKongZhiBuff, this);
  // Tests the state directly and not through Out(), so ifBeiZhuaBu alone does not keep a control
  // buff off. For a boss the answer is false whatever its buffs.
  if (ownActive->stateVo->state > StateDefine::TUJI || ownActive->battleRoleVo->ifBoss) return false;
  if (ownActive->stateVo->state == StateDefine::USESKILL_CONTINUE &&
      ownActive->GetOnlyBeiDongByType(P::KangDaDuan_JiNengYinDaoZhong)) {
    return false;
  }
  return !UnderAny(*ownActive, {B::MianYiKongZhi, B::MianYiDebuffOnlyByTime});
}

// A true answer may spend a buff, so ask once per incoming debuff; asking again can give another
// answer.
bool ActorLogicDataVo::GetIfMianYiDeBuff() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetIfMianYiDeBuff, this);
  // Returning here leaves the one-time immunity unspent.
  if (ownActive->stateVo->state > StateDefine::TUJI || ownActive->stateVo->ifYinShen()) return true;
  const auto& once = ownActive->activeBuff->GetBuffVoByType(B::MianYiYiCiDebuff);
  // Tested before the timed immunity, so the one-time buff is used up even while the timed one
  // would have given the same answer. Only the first in the list is spent.
  if (!once.empty() && once.front()) {
    once.front()->endFrame = 0;
    once.front()->ifWorking = false;
    return true;
  }
  return Under(B::MianYiDebuffOnlyByTime);
}

int64_t ActorLogicDataVo::GetMianBanAtk() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetMianBanAtk, this);
  const double v = ownActive->GetAttributeValue(A::Core_Attack);
  // Rounds to hundredths, then drops them by integer division: 123.456 gives 12346 and then 123,
  // while 99.996 gives 10000 and then 100. Zero and negative values give 0.
  return v > 0 ? Round64(v * 100) / 100 : 0;
}

int64_t ActorLogicDataVo::GetMianBanPhyDef() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetMianBanPhyDef, this);
  const double v = ownActive->GetAttributeValue(A::Phy_Defence);
  return v > 0 ? Round64(v * 100) / 100 : 0;
}

int64_t ActorLogicDataVo::GetMianBanMagDef() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetMianBanMagDef, this);
  const double v = ownActive->GetAttributeValue(A::Magic_Defence);
  return v > 0 ? Round64(v * 100) / 100 : 0;
}

// The result is tP + tA × tB / 100: tA is the attack attribute, tB the percentage built up in `a`
// and `f`, tP the fixed points built up in `g`. With tA 1000, tB 150 and tP 20 it is 1520.
int64_t ActorLogicDataVo::GetShowAtk() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetShowAtk, this);
  BaseActive& me = *ownActive;
  const BattleRoleVo& vo = *me.battleRoleVo;
  StateVo& state = *me.stateVo;
  ActiveBuffComponent& buffs = *me.activeBuff;
  const int32_t race = vo.zhongzu;
  const int64_t tA = Round64(me.GetAttributeValue(A::Core_Attack) * 100) / 100;

  double a = me.GetAttributeValue(A::Core_Attack_Percent);
  a += 100;
  a += buffs.GetBuffEftParmByType(B::Atk_Percent);
  const double s46 = buffs.GetBuffEftParmByType(B::BaiYuZhuanYongAtkBfbBuff);
  // Race 2 gets this buff twice: a sum of 10 adds 20 points.
  a += race == 2 ? 2 * s46 : s46;
  const double s44 = buffs.GetBuffEftParmByType(B::NuoNuoZhuanYongAtkBfbBuff);
  if (race == 1) {
    a += 2 * s44;
    a += buffs.GetBuffEftParmByType(B::GongJiXiaoGuoJinShouRen);
  } else {
    a += s44;
  }
  // Adds each charmer's value to `a` directly, in list order. Summing them first, as CharmersSum
  // does, can round differently in the last bit.
  for (const auto& buff : buffs.GetBuffVoByType(B::BaiYuMeiHuo)) {
    if (buff && buff->from_actor) a += buff->from_actor->GetLeiJiaCanShuBeiDongByType(P::BeiMeiHuoMuBiaoGongJiLi);
  }
  a += TeamPassive(me, P::UpAtk_BySiLingFirNum, 2);
  a += TeamPassive(me, P::UpAtk_ByRenZuFirNum, 0);
  a += TeamPassive(me, P::UpAtk_ByShouRenFirNum, 1);
  const int32_t deaths =
      battleControl && battleControl->battleCenter ? battleControl->battleCenter->allDeadActorNum : 0;
  for (const auto& passive : vo.beiDongEfts) {
    if (!passive || passive->beiDongType != P::JiaoRouShengGongJi) continue;
    // The cap holds per passive, not for their total. With 3 per death and a cap of 20, five
    // deaths add 15 and eight add 20; a second such passive adds its own share on top.
    const double x = passive->Parm(0) * deaths;
    const double cap = passive->Parm(1);
    a += x < cap ? x : cap;
  }
  const double lost = me.GetLeiJiaCanShuBeiDongByType(P::UpAttackPerByLoseHpPer);
  // Grows with the health lost: a parameter of 0.5 at 60 percent health adds 20 points.
  if (lost > 0 && lost < 100) a += lost * (100 - me.GetHealthPercentage());

  double f = a;
  if (state.nowBd1130Parm > 0) f += state.nowBd1130Parm;
  // The type is compared because the passive kept in the state need not be of this kind. Its bonus
  // is Parm(0) per layer, capped at Parm(1).
  if (state.beiDong1171 && state.beiDong1171->beiDongType == P::BSJTAtkWLLYTagEnemyYaSeWhileUpAtk) {
    const double x = state.beiDong1171->Parm(0) * state.beiDong1171Ceng;
    const double cap = state.beiDong1171->Parm(1);
    f += x < cap ? x : cap;
  }
  if (const auto passive = me.GetOnlyBeiDongByType(P::TheAtkUpWhenHaveBuffId)) {
    if (HasBuffId(me, passive->Parm(0))) f += passive->Parm(1);
  }
  for (const auto& halo : HalosOfType(battleControl, P::UpAtkPerByZhongZu)) {
    if (SameCamp(*halo, vo) && race == 2) f += HaloParm(*halo, 0);
  }
  for (const auto& halo : HalosOfType(battleControl, P::TiShengGongJiRenZuFanBei)) {
    if (SameCamp(*halo, vo)) f += race == 0 ? 2 * HaloParm(*halo, 0) : HaloParm(*halo, 0);
  }
  for (const auto& halo : HalosOfType(battleControl, P::GH_LS_AddExcAtkPfbWhenHaveA)) {
    if (!SameCamp(*halo, vo)) continue;
    const BaseActive* owner = battleControl->battleCenter->GetBatActiveByIndex(halo->ownVo->index);
    // The condition is on the halo's owner, not on the fighter that gains the bonus. The owner is
    // looked up by index on each call and may be absent.
    if (owner && owner->GetIfHaveLabelZHW(3)) f += HaloParm(*halo, 0);
  }
  if (state.aDaiBd1214Parm > 0 && battleControl && battleControl->battleSkiUnitCenter) {
    SpareVector<BattleSkiUnitCenter::Executions> totems;
    battleControl->battleSkiUnitCenter->GetOKSkiEffectByAtkIndexInto(vo.index, kTotemExecution, *totems);
    const size_t n = totems->size();
    // The parameter counts once per execution found for this fighter: 2.5 with four of them adds
    // 10 points.
    if (n > 0) f += state.aDaiBd1214Parm * static_cast<double>(n);
  }
  f += GetBeiDong1227Take();
  // Cut to a whole percentage before it is applied, so 150.75 counts as 150.
  const int64_t tB = Round64(f * 100) / 100;

  const double s30 = buffs.GetBuffEftParmByType(B::TianShiGuDingAtkBuff);
  double g = race == 0 ? 2 * s30 : s30;
  const double s28 = buffs.GetBuffEftParmByType(B::SaiRenGongJiBuff);
  g += race == 2 ? s28 * 1.5 : s28;
  g += buffs.GetBuffEftParmByType(B::BuffEWaiGuDingGongJi);
  g += buffs.GetBuffEftParmByType(B::AtkPointBuffByInitAtk);
  g += buffs.GetBuffEftParmByType(B::DuanZaoQiangLiFuMoBuff);
  for (const auto& halo : HalosOfType(battleControl, P::TiShengGongJiDianShuRenZuFanBei)) {
    if (!SameCamp(*halo, vo)) continue;
    const double h = halo->ownVo->GetShuXingAtk();
    // A percentage of the halo owner's attack, not of the receiver's. A parameter of 10 with an
    // owner's attack of 500 adds 50 points, or 100 for race 0.
    g += HaloParm(*halo, 0) * (race == 0 ? 2 * h : h) / 100;
  }
  const int64_t tP = Round64(g * 100) / 100;

  const int64_t endA = BattleMath::WrapAdd(tP, BattleMath::Percent(tB, tA));
  // Traces the value before the cut at zero, so a negative endA shows up here although the method
  // returns 0.
  if (battleControl) {
    battleControl->trace().Add(battleControl->battleCenter ? battleControl->battleCenter->surplusFrame : 0,
                               " endA:", endA, " tA:", tA, " tB:", tB, " tP:", tP, "\n");
  }
  const int64_t result = endA < 0 ? 0 : endA;
  // Leaves the latest result in the fighter's state, so each call overwrites the one before.
  state.tempTheShowAtk = result;
  return result;
}

// Turns the health lost by race 0 fighters into attack points. With parameters 5, 2 and 30, losses
// of 50 and 33 percent count 10 and 6 steps, together 16; times 2 is 32, cut to 30.
double ActorLogicDataVo::GetBeiDong1227Take() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetBeiDong1227Take, this);
  const BattleRoleVo& vo = *ownActive->battleRoleVo;
  if (vo.ifKLZHW) return 0;
  const auto passive = ownActive->GetOnlyBeiDongByType(P::OenWhileUpAtkWhenManFirLoseTrueHp);
  // Requires exactly three parameters, since all three are read by index below.
  if (!passive || !passive->skiParms || passive->skiParms->size() != 3) return 0;
  const int32_t k = Round32((*passive->skiParms)[0]);
  int32_t total = 0;
  if (battleControl && battleControl->battleCenter) {
    for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
      const BattleRoleVo& other = *actor->battleRoleVo;
      // Compares initCamp, where the halos compare now_camp. The fighter itself counts too when it
      // meets the conditions.
      if (other.zhongzu != 0 || !other.ifBuZhenHero || other.initCamp != vo.initCamp) continue;
      // The share is taken as a 32-bit integer, wrapping as the rules' narrowing does.
      auto share =
          static_cast<int32_t>(BattleMath::Div(BattleMath::WrapMul(other.allloseHp, int64_t{100}), other.initHp));
      if (share < 0) share = 0;
      // Each fighter's share is divided on its own, so remainders are lost per fighter: two shares
      // of 4 with k = 5 add nothing. A k of 0 leaves the total at 0.
      if (k != 0) total = BattleMath::WrapAdd(total, BattleMath::Div(share, k));
    }
  }
  const double take = (*passive->skiParms)[1] * total;
  const double cap = (*passive->skiParms)[2];
  return cap < take ? cap : take;
}

// Both defences share this path, `phy` choosing the attributes, buffs and passives. Rounding is to
// tenths here, not hundredths as for attack: 49.96 gives 500 and then 50, where hundredths would
// give 49.
int64_t ActorLogicDataVo::UseDef(bool phy) const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::UseDef, this, phy);
  BaseActive& me = *ownActive;
  const BattleRoleVo& vo = *me.battleRoleVo;
  ActiveBuffComponent& buffs = *me.activeBuff;
  const int32_t race = vo.zhongzu;
  const int64_t tD = Round64(me.GetAttributeValue(phy ? A::Phy_Defence : A::Magic_Defence) * 10) / 10;

  const double fixed = buffs.GetBuffEftParmByType(phy ? B::TianShiGuDingPhyDefBuff : B::TianShiGuDingMagDefBuff);
  double c = race == 0 ? 2 * fixed : fixed;
  c += buffs.GetBuffEftParmByType(phy ? B::BuffGuDingPhyDefPoint : B::BuffGuDingMagDefPoint);
  c += buffs.GetBuffEftParmByType(phy ? B::PhyDefPointByAtkInitPhyDef : B::MagDefPointByAtkInitMagDef);

  double d = me.GetAttributeValue(phy ? A::Phy_Defence_Percent : A::Magic_Defence_Percent);
  d += 100;
  d += buffs.GetBuffEftParmByType(phy ? B::PhyDef_Percent : B::MagDef_Percent);
  d += buffs.GetBuffEftParmByType(B::BuffShuangFangDefPercent);
  if (phy) {
    const double s45 = buffs.GetBuffEftParmByType(B::NuoNuoZhuanYongPhyDefBuff);
    d += race == 1 ? 2 * s45 : s45;
  }
  const double s85 = buffs.GetBuffEftParmByType(B::BuffShuangFangDefPoint);
  // The linked percentage buff counts only while the fixed points it belongs to are above zero.
  if (s85 > 0) {
    c += s85;
    d += buffs.GetBuffEftParmByType(B::BuffGuanLian85JianFang);
  }
  d += CharmersSum(me, phy ? P::BeiMeiHuoMuBiaoWuLiFangYu : P::BeiMeiHuoMuBiaoFaShuFangYu);
  if (phy) d += TeamPassive(me, P::UpPhyDefByRenZuYouJun, 0);
  for (const auto& halo :
       HalosOfType(battleControl, phy ? P::GH_HaveBuffId_ChangePhyDef : P::GH_HaveBuffId_ChangeMagDef)) {
    if (SameCamp(*halo, vo) && HasBuffId(me, HaloParm(*halo, 0))) d += HaloParm(*halo, 1);
  }
  const int64_t tB = Round64(d * 10) / 10;
  const int64_t tP = Round64(c * 10) / 10;
  // Fixed points are added after the percentage and are not scaled by it: tD 200, tB 125 and tP 30
  // give 280.
  const int64_t endD = BattleMath::WrapAdd(tP, BattleMath::Percent(tB, tD));
  if (battleControl) {
    battleControl->trace().Add(
        phy ? "PhyDef:" : "MagDef:", battleControl->battleCenter ? battleControl->battleCenter->surplusFrame : 0,
        phy ? " endD:" : " endM:", endD, " tD:", tD, " tB:", tB, " tP:", tP, "\n");
  }
  return endD < 0 ? 0 : endD;
}

int64_t ActorLogicDataVo::GetUsePhyDef() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetUsePhyDef, this);
  return UseDef(true);
}

int64_t ActorLogicDataVo::GetUseMagDef() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetUseMagDef, this);
  return UseDef(false);
}

int32_t ActorLogicDataVo::GetBaoJiLv() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetBaoJiLv, this);
  double v = ownActive->GetAttributeValue(A::Cri);
  v += TeamPassive(*ownActive, P::HaDiSiTiShengCir, 2);
  v += ownActive->activeBuff->GetBuffEftParmByType(B::ExcCir);
  // No limits are applied, so the result can be negative or above 100.
  return Round32(v * 100) / 100;
}

int32_t ActorLogicDataVo::GetCriKangPercent() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetCriKangPercent, this);
  const double v =
      ownActive->GetAttributeValue(A::Cri_Kang) + ownActive->activeBuff->GetBuffEftParmByType(B::ExcKangBao);
  return Round32(v * 100) / 100;
}

int32_t ActorLogicDataVo::GetAtk_NuQi() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetAtk_NuQi, this);
  const BaseActive& me = *ownActive;
  const BattleRoleVo& vo = *me.battleRoleVo;
  const double b = me.GetAttributeValue(A::Atk_NuQi) + vo.huiNuPuGong;
  double q = me.GetAttributeValue(A::Atk_NuQi_Percent) + 100;
  for (const auto& halo : HalosOfType(battleControl, P::GH_HaveBuffId_GetMorePowerFromNolAtk)) {
    if (SameCamp(*halo, vo) && HasBuffId(me, HaloParm(*halo, 0))) q += HaloParm(*halo, 1);
  }
  if (const BaseActive* target = me.stateVo->targetEnemy) {
    // Looks at the target instead of the fighter: the halo must belong to the enemy camp and the
    // target must carry the buff, and the gain is then reduced.
    for (const auto& halo : HalosOfType(battleControl, P::GH_HaveBuffId_EnemyGetLessPower)) {
      if (halo->ownVo && halo->ownVo->now_camp == vo.enemy_camp && HasBuffId(*target, HaloParm(*halo, 0)))
        q -= HaloParm(*halo, 1);
    }
  }
  // Has no camp test, so a halo of this type raises the gain for fighters of both sides.
  for (const auto& halo : HalosOfType(battleControl, P::GH_WUXIANHUOLI_GIVEALLHERO)) q += HaloParm(*halo, 0);
  // Both factors lose their fraction before they are multiplied: 150.7 percent of 25.5 becomes 150
  // × 25 / 100, which is 37 and not 38.
  return BattleMath::WrapMul(Round32(q * 100) / 100, Round32(b * 100) / 100) / 100;
}

int32_t ActorLogicDataVo::GetBeAtk_NuQi() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetBeAtk_NuQi, this);
  return ownActive->battleRoleVo->huiNuBeHat;
}

int32_t ActorLogicDataVo::GetNolAtkSpeed() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetNolAtkSpeed, this);
  const BaseActive& me = *ownActive;
  const BattleRoleVo& vo = *me.battleRoleVo;
  const ActiveBuffComponent& buffs = *me.activeBuff;
  double s = me.GetAttributeValue(A::AtkSpeed_Up);
  s += 100;
  s += buffs.GetBuffEftParmByType(B::GongSuGaiBian);
  s += buffs.GetBuffEftParmByType(B::GongSuGaiBianTwoTimes);
  const double s39 = buffs.GetBuffEftParmByType(B::Change_SpeedEeMoFanBei);
  s += vo.zhongzu == 3 ? 2 * s39 : s39;
  if (const auto passive = me.GetOnlyBeiDongByType(P::TheAtkSpeedUpWhenHaveBuffId)) {
    if (HasBuffId(me, passive->Parm(0))) s += passive->Parm(1);
  }
  if (const BaseActive* target = me.stateVo->targetEnemy) {
    if (const auto passive = me.GetOnlyBeiDongByType(P::ExcAtkSpeedWhenTargetHaveBuffIDNum)) {
      // Scales with the number of such buffs on the target: a parameter of 5 with three of them
      // adds 15 points. Without a target the passive adds nothing.
      s += passive->Parm(1) * target->activeBuff->GetBuffNumByBuffId(BattleMath::ToInt32(passive->Parm(0)));
    }
  }
  for (const auto& halo : HalosOfType(battleControl, P::GH_LS_GiveEnemyDownAtkSpeed)) {
    // Works only while both the halo's owner and this fighter are alive, and only across camps.
    if (halo->ownVo && halo->ownVo->hp > 0 && vo.hp > 0 && vo.now_camp != halo->ownVo->now_camp)
      s -= HaloParm(*halo, 0);
  }
  const int32_t c = Round32(s * 100);
  // The comparison is in hundredths, so anything under 10.00 becomes 10 and the speed cannot reach
  // zero or turn negative.
  const int32_t result = c < 1000 ? 10 : c / 100;
  if (battleControl) battleControl->trace().Add(" putAtkSpeed:", result, "\n");
  return result;
}

int32_t ActorLogicDataVo::GetSkillCdSpeed() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetSkillCdSpeed, this);
  const int32_t c = Round32((ownActive->GetAttributeValue(A::Skill_CD_Down_Percent) + 100) * 100);
  // Same lower limit of 10 as the attack speed, but only the attribute counts here and nothing is
  // traced.
  return c < 1000 ? 10 : c / 100;
}

int32_t ActorLogicDataVo::GetFengNuGaiLv() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetFengNuGaiLv, this);
  const int32_t c = Round32(ownActive->activeBuff->GetBuffEftParmByType(B::ChangeFengNuGaiLv) * 100);
  // The result is not negative: -100 and below give 0 by the test, and -99 to 99 give 0 by integer
  // division.
  return c < -99 ? 0 : c / 100;
}

int32_t ActorLogicDataVo::GetShenShengAtk() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetShenShengAtk, this);
  // Converted directly, without the rounding to hundredths used for attack and without a cut at
  // zero here.
  return BattleMath::ToInt32(ownActive->GetAttributeValue(A::Sheng_A));
}

int32_t ActorLogicDataVo::GetShenShengDef() const {
  VEYRUN_HOTFIX(&ActorLogicDataVo::GetShenShengDef, this);
  return BattleMath::ToInt32(ownActive->GetAttributeValue(A::Sheng_D));
}

}  // namespace Veyrun
