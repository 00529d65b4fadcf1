// The heal settlement: an amount from the heal kind, its coefficient and the heal percent, put
// through the target's hit points, recorded, and its overflow offered to the shield passives.

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"

namespace Veyrun {
namespace {

using namespace Settlement;
using BattleMath::Div;
using BattleMath::Round32;
using BattleMath::Round64;
using BattleMath::WrapAdd;
using BattleMath::WrapSub;
using P = PasSkiEftDefine;

constexpr int32_t kJinLiao = 21;
constexpr int32_t kBeiZhiLiaoEWaiJiaCheng = 50;
constexpr int32_t kWenYiLingZhuChuShou = 102;
constexpr int32_t kDutyTank = 1;
constexpr int32_t kDutyHealer = 7;

}  // namespace

// The base amount is scaled by xiShu and then by the heal percent d, both in hundredths. With a
// base of 2000, xiShu 150 and d 130, it goes 2000, 3000, 3900.
void SkillTool::TreatSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t recType, double xiShu,
                                int64_t initNum, BattleSkillVo* fromVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::TreatSettlement, t_attack, t_target, recType, xiShu, initNum, fromVo, battleControl);
  if (!t_attack || !t_target) return;
  BaseActive& healer = *t_attack;
  BaseActive& target = *t_target;
  BattleRoleVo& tvo = *target.battleRoleVo;
  if (tvo.ifPlayer || target.stateVo->state > StateDefine::TUJI) return;
  // A target barred from healing still gets a hit point change of zero, with 2 in place of the
  // usual 3, and then the call ends without a record or overflow.
  if (HasBuffType(target, kJinLiao) || target.stateVo->beiDong1194) {
    target.ChangeActorHp(4, 0, 0, 2, false);
    return;
  }
  // Overflow can add a shield buff, whose rules may cause another heal, so this call shares the
  // nesting limit with the buff add.
  const DepthGuard depth(battleControl);
  if (!depth.ok()) return;
  double c = 100;
  const BattleSkiUnitCenter::Halos& halos = HalosOfType(&battleControl, P::GH_MS_HaveBuffId_ZhiLiaoJiaChgeng);
  for (size_t i = 0; i < halos.size(); ++i) {
    const std::shared_ptr<HaloVo> halo = halos[i];
    if (!halo || halo->ownVo->now_camp != tvo.now_camp) continue;
    // The halo's camp must be the target's, and the buff must come from the halo's own hero; the
    // same buff from another giver does not count.
    if (target.activeBuff->GetIfHaveOneBuffIDFromOneHero(Round32(HaloParm(*halo, 0)), halo->ownVo->index))
      c += HaloParm(*halo, 1);
  }
  double d = c + Buff(target, kBeiZhiLiaoEWaiJiaCheng) + Buff(target, kWenYiLingZhuChuShou);
  const int32_t duty = healer.battleRoleVo->ActorDuty;
  if (duty == kDutyHealer) d += healer.GetAttributeValue(AttributeDefine::Heal_Up);
  if (duty == kDutyTank) d += target.GetAttributeValue(AttributeDefine::BeHeal_Up);
  if (JudgeLv(fromVo) == 5) {
    // Kind 1 heals start from the healer's attack, and only they get the extra coefficient. xiShu
    // is a local copy, so the caller's value stays as it was.
    if (recType == 1) {
      xiShu += Sum(healer, P::AddExcJiNengXiShu);
      d += Sum(healer, P::DaZhaoZengShangHuoZengZhiLiao);
    }
    if (&healer == &target) d += Sum(healer, P::SkillGiveOwnMoreZhiLiao);
    Each(healer, P::DaZhaoDuiMouZuZhiLiaoZengYi, [&](const BeiDongVo& p) {
      if (tvo.zhongzu == Round32(p.Parm(0))) d += p.Parm(0);
    });
  }
  int64_t b = 0;
  switch (recType) {
    case 1: b = healer.actorLogAsb->GetShowAtk(); break;
    // Kind 2 has no base here because it applies d straight to initNum below and ignores xiShu.
    // Unknown kinds leave before anything has changed.
    case 2: break;
    case 3: b = initNum; break;
    case 4: b = target.GetNowShowHp(false); break;
    default: return;
  }
  int64_t amount = 0;
  if (recType == 2) {
    amount = Div(Round64(d * static_cast<double>(initNum)), int64_t{100});
  } else {
    // Rounded here and again after d, so merging the two steps into one product could shift the
    // result.
    const int64_t a = Div(Round64(xiShu * static_cast<double>(b)), int64_t{100});
    amount = Div(Round64(d * static_cast<double>(a)), int64_t{100});
  }
  if (amount < 1) return;
  battleControl.trace().Add(battleControl.battleCenter->surplusFrame, "atk:", healer.battleRoleVo->index,
                            "target:", tvo.index, "value:", amount, "\n");
  const ActiveBuffComponent& shields = *target.activeBuff;
  // Hit points and purple shield are measured together, so what the heal puts into either counts
  // as restored.
  const int64_t before = WrapAdd(tvo.hp, shields.nowPurpleShield);
  target.ChangeActorHp(4, 0, amount, 3, false);
  // tvo and shields are references, so this reads the values after the change. A fighter 100 short
  // that is healed for 300 gives 100 when the shield does not move.
  const int64_t restored = WrapSub(WrapAdd(tvo.hp, shields.nowPurpleShield), before);
  SaveHit(&battleControl, *healer.battleRoleVo, 2, restored);
  // Two records are kept: kind 2 for what was really restored, kind 11 for the full amount with
  // the overflow in it.
  SaveHit(&battleControl, *healer.battleRoleVo, 11, amount);
  if (fromVo) fromVo->alltrueZhiLiao = WrapAdd(fromVo->alltrueZhiLiao, restored);
  WhenZhiLiaoJieShuShiYiChu(&healer, &target, amount, restored, fromVo, battleControl);
}

void SkillTool::WhenZhiLiaoJieShuShiYiChu(BaseActive* initiAtor, BaseActive* target, int64_t endRecValue,
                                          int64_t trueZhiLiaoZhi, BattleSkillVo* fromVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::WhenZhiLiaoJieShuShiYiChu, initiAtor, target, endRecValue, trueZhiLiaoZhi, fromVo,
                battleControl);
  // No overflow, no shield. In the case of 300 healed and 100 restored, 200 goes on to the
  // passives.
  if (trueZhiLiaoZhi >= endRecValue) return;
  const double overflow = static_cast<double>(WrapSub(endRecValue, trueZhiLiaoZhi));
  const auto shield = [&](const BeiDongVo* p) {
    if (!p) return;
    // Parm(3) is the percent of the overflow that becomes the buff's strength: 50 percent of 200
    // gives 100. A missing passive has already returned.
    const double xiShu = static_cast<double>(Div(BattleMath::ToInt64(p->Parm(3) * overflow), int64_t{100}));
    TongYongAddBuff(initiAtor, target, p->Parm(0), p->Parm(1), p->Parm(2), xiShu, 1, p->fromSkiVo.get(), battleControl);
  };
  const int32_t lv = JudgeLv(fromVo);
  if (lv == 4) shield(First(*initiAtor, P::ShenQiYiChuZhiLiaoToHuDun));
  if (lv == 5) shield(First(*initiAtor, P::DaZhaoYiChuZhiLiaoToHuDun));
  // Comes on top of the level 4 or level 5 shield, and each is worked out from the whole overflow,
  // so one heal can add two shields.
  shield(First(*initiAtor, P::AnyZhiLiaoBianHuDun));
}

}  // namespace Veyrun
