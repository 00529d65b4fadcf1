/*
 * Holds the buffs one fighter carries and answers the battle's questions about them. A request
 * enters through AddBuffUnitToActor, which tests chance and immunity, settles stacking and appends
 * to buffList; UpdateBuffsLogic then drops ended buffs and runs the periodic ones. A buff is often
 * only switched off through ifWorking and leaves the list later, so most queries skip entries that
 * are off. Removal goes through MakeOneBuffVoLoseFromeBuffList, which sets off the effects of
 * losing a buff and keeps the object for reuse. Shield totals are sums over the list and must be
 * rebuilt after shields change, which WhenWhileBeDamage does after each hit it takes on shields.
 */
#include "battle/fighter/ActiveBuffComponent.h"

#include <algorithm>
#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/fighter/SupBuffVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/settlement/SkillTool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "platform/engine/Debug.h"
#include "tables/battle/BuffTables.h"

namespace Veyrun {

namespace {

using BattleMath::Div;
using BattleMath::Round32;
using BattleMath::Round64;
using BattleMath::ToInt64;
using BattleMath::WrapAdd;
using BattleMath::WrapMul;
using P = PasSkiEftDefine;

// Buff types this component treats itself.
enum : int32_t {
  // These values are compared directly with the buffType of the static rows, so they must stay
  // equal to the numbers used in the tables.
  kAddHuDun = 4,
  kQuSanBuff = 13,
  kQuSanDebuff = 14,
  kXuanYun = 15,
  kChenMo = 16,
  kChaoFeng = 25,
  kSaiRenGongJi = 28,
  kXueShiFengRenOFF = 29,
  kTianShiGuDingAtk = 30,
  kTianShiGuDingPhyDef = 31,
  kTianShiGuDingMagDef = 32,
  kBaiYuMeiHuo = 36,
  kDuiRenZuQuSanDebuff = 37,
  kShengGuangHuDun = 40,
  kDongShang = 48,
  kAddHuDunByShouShuGongJi = 54,
  kGuDingZhiHuDun = 60,
  kShengGuangThreeAOEOFF = 63,
  kTianShiTeZhongHuDun = 64,
  kAtkPointByInitAtk = 65,
  kPhyDefPointByInitPhyDef = 66,
  kMagDefPointByInitMagDef = 67,
  kDaBingHuDun = 69,
  kPurpleShield = 71,
  kMianYiDebuffOnlyByTime = 77,
  kXueShiTwoAOEOFF = 79,
  kDuanZaoQiangLiFuMo = 84,
  kWuLiHuDun = 100,
  kMoFaHuDun = 101,
  kHuDunByHpPfb = 104,
  kFanJiaWithDmgType = 105,
  kSpeJieKeGuDingHuDun = 107,
  kYueZhiNiNan = 109,
};

// The purple shield is left out because it has its own totals and is used up first. A type listed
// here also needs a case in WhenAfterAddHuDunBuffVo, which gives the shield its points; without
// one it would be counted as a shield but never filled there.
bool IsOrdinaryShield(int32_t type) {
  switch (type) {
    case kAddHuDun:
    case kShengGuangHuDun:
    case kAddHuDunByShouShuGongJi:
    case kGuDingZhiHuDun:
    case kTianShiTeZhongHuDun:
    case kDaBingHuDun:
    case kHuDunByHpPfb:
    case kSpeJieKeGuDingHuDun:
    case kWuLiHuDun:
    case kMoFaHuDun: return true;
    default: return false;
  }
}

// Whether an ordinary shield takes damage of kind wlMoFa.
bool ShieldFits(int32_t type, int32_t wlMoFa) {
  // The two typed shields each take one kind of damage only. A hit with wlMoFa 0 passes by type
  // 101, one with wlMoFa 1 passes by type 100, and any other value passes by both.
  if (type == kWuLiHuDun) return wlMoFa == 0;
  if (type == kMoFaHuDun) return wlMoFa == 1;
  return IsOrdinaryShield(type);
}

// Relies on the order of StateDefine: every state numbered after TUJI counts as out, so a new
// state must be placed on the right side of it.
bool IsOut(const BaseActive& actor) { return actor.stateVo->state > StateDefine::TUJI; }

// A missing actor gives 0 here and -1 in TemplateOf. Code that matches by index therefore tests
// the pointer as well, while matching by template lets buffs without a source match one another.
int32_t Index(const BaseActive* actor) { return actor ? actor->battleRoleVo->index : 0; }
int32_t TemplateOf(const BaseActive* actor) { return actor ? actor->battleRoleVo->templateId : -1; }

// base × parm truncated, then / 100.
int64_t PercentOf(int64_t base, double parm) { return Div(ToInt64(static_cast<double>(base) * parm), int64_t{100}); }

}  // namespace

// Must run before any other method, since they use ownActive and battleControl without a test,
// NowFrame excepted. The reserve gives spareBuffs its full capacity at once, so that returning a
// buff to it does not allocate.
void ActiveBuffComponent::Create(BaseActive* active, BattleControl* batControl) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::Create, this, active, batControl);
  ownActive = active;
  battleControl = batControl;
  buffList.clear();
  spareBuffs.clear();
  spareBuffs.reserve(kMaxSpareBuffs);
}

// Takes the first spare object that nobody else holds and overwrites it with the new row and
// request. A use count of 1 means that only spareBuffs refers to it; reusing one with more holders
// would change a buff that other code is still reading. With no free spare, a new object is made.
std::shared_ptr<BuffVo> ActiveBuffComponent::NewBuffVo(const StaticBuffVo& row, const SupBuffVo& request) {
  for (size_t i = 0; i < spareBuffs.size(); ++i) {
    if (spareBuffs[i].use_count() != 1) continue;  // a walk or a record still reads it
    std::shared_ptr<BuffVo> buff = std::move(spareBuffs[i]);
    spareBuffs.erase(spareBuffs.begin() + static_cast<std::ptrdiff_t>(i));
    buff->CoverBuffVo(row, request);
    return buff;
  }
  return std::make_shared<BuffVo>(row, request);
}

int64_t ActiveBuffComponent::NowFrame() const {
  return battleControl && battleControl->battleCenter ? battleControl->battleCenter->nowFrame : 0;
}

// Called after a batch of removals rather than after each one. The shield totals are rebuilt
// first, so that whatever the later calls read of them is current.
void ActiveBuffComponent::ChangeRefresh() {
  UpdateALlShieldWhenBuffNumChange();
  ownActive->BuffShowUpdateView();
  ownActive->InterruptWhenActorGetDebuff();
  ownActive->HpBarUpdateView();
}

// Returns true only when a buff was really appended. The request is changed on the way: for some
// types parm turns from a percentage into points, so the same request should not be passed in a
// second time.
bool ActiveBuffComponent::AddBuffUnitToActor(const StaticBuffVo& staticbuffVo, SupBuffVo& subDta) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::AddBuffUnitToActor, this, staticbuffVo, subDta);
  BattleCenter& centre = *battleControl->battleCenter;
  BattleTrace& trace = battleControl->trace();
  trace.Add(centre.surplusFrame, " AddBuffUnitToActor:", staticbuffVo.buffId, "\n");
  BattleRoleVo& holder = *ownActive->battleRoleVo;
  if (IsOut(*ownActive) || holder.ifPlayer) return false;
  // The roll is refused only when it is above eftGreen, so an equal roll succeeds. It comes after
  // the out and player test but before the immunities, so a buff stopped by immunity has still
  // used up a random draw.
  if (centre.GetBattleRandom("AddBuffUnitToActor", holder.index) > subDta.eftGreen) return false;
  if (holder.ifBoss && !staticbuffVo.effectiveForBoss) {
    ownActive->MianYiWenZi();
    return false;
  }
  BaseActive* source = subDta.from_actor;
  // Rows marked ifSurprise skip both immunity tests and the reflection below. A control buff that
  // passes the control test still goes on to the general debuff test when its row is not ifOk.
  if (!staticbuffVo.ifSurprise) {
    if (staticbuffVo.ifKongZhi && !ownActive->actorLogAsb->GetIfCouldBeAddKongZhiBuff()) {
      ownActive->MianYiWenZi();
      return false;
    } else if (!staticbuffVo.ifOk && ownActive->actorLogAsb->GetIfMianYiDeBuff()) {
      ownActive->MianYiWenZi();
      return false;
    }
    // A stun or silence can be thrown back at its source, if the source is an ifBuZhenHero fighter
    // with at least 1 hp and cdFrame frames have passed since the last time. With oldTakeEftTime
    // 100 and cdFrame 300, the next reflection is possible from frame 400 on.
    const std::shared_ptr<BeiDongVo> reflect = ownActive->stateVo->beiDong1223;
    if ((staticbuffVo.buffType == kXuanYun || staticbuffVo.buffType == kChenMo) && reflect && source &&
        source->battleRoleVo->ifBuZhenHero && source->battleRoleVo->hp >= 1 &&
        centre.nowFrame >= WrapAdd(reflect->oldTakeEftTime, static_cast<int64_t>(reflect->cdFrame))) {
      // Stored before the call on the source's component. If that fighter reflects too, the buff
      // comes back here in the same frame, and a cdFrame above 0 then stops it from being thrown
      // again.
      reflect->oldTakeEftTime = centre.nowFrame;
      SupBuffVo back;
      back.buffId = subDta.buffId;
      back.fromSkillVo = reflect->fromSkiVo;
      back.from_actor = ownActive;
      back.startlifeFrme = subDta.startlifeFrme;
      back.endlifeFrme = subDta.endlifeFrme;
      back.eftGreen = subDta.eftGreen;
      // Still the raw parm, because the conversion to points happens further down.
      back.parm = subDta.parm;
      source->activeBuff->AddBuffUnitToActor(staticbuffVo, back);
      return false;
    }
  }
  int64_t base = 0;
  bool points = true;
  switch (staticbuffVo.buffType) {
    case kSaiRenGongJi:
    case kTianShiGuDingAtk:
    case kAtkPointByInitAtk:
    case kDuanZaoQiangLiFuMo: base = source ? source->actorLogAsb->GetMianBanAtk() : 0; break;
    case kTianShiGuDingPhyDef:
    case kPhyDefPointByInitPhyDef: base = source ? source->actorLogAsb->GetMianBanPhyDef() : 0; break;
    case kTianShiGuDingMagDef:
    case kMagDefPointByInitMagDef: base = source ? source->actorLogAsb->GetMianBanMagDef() : 0; break;
    case kPurpleShield: base = source ? source->battleRoleVo->initHp : 0; break;
    default: points = false;
  }
  // The source's base stat is turned into fixed points at this moment, so later changes of the
  // stat don't alter the buff. parm is a percentage kept to one decimal: 12.5 becomes 125, and a
  // base of 2000 gives 2000 × 125 / 1000 = 250 points. Without a source the result is 0.
  if (points) {
    const int64_t r = Round32(subDta.parm * 10);
    subDta.parm = static_cast<double>(Div(WrapMul(base, r), int64_t{1000}));
  } else {
    // Runs before the stacking rules, so a dispel has already cleared its buffs when the rules
    // below look at the list, and it has done so even if add type 0 then refuses the new buff.
    WhenBeforeAddSpeciaExcHuDunBuff(staticbuffVo, subDta);
  }
  switch (staticbuffVo.buffAddType) {
    // Add type 2 replaces: the earlier buff with this id from the very same fighter is removed and
    // the new one takes its place. Copies from other fighters stay.
    case 2:
      for (size_t i = 0; i < buffList.size(); ++i) {
        const std::shared_ptr<BuffVo> b = buffList[i];
        if (b->ifWorking && b->buffId == staticbuffVo.buffId && b->from_actor && source &&
            Index(b->from_actor) == Index(source)) {
          MakeOneBuffVoLoseFromeBuffList(b);
          break;
        }
      }
      break;
    case 1: {
      // Add type 1 stacks up to a limit per source template, so two fighters of one template share
      // it. Buffs are appended in order, which makes the first match the oldest. With maxAttch 3
      // and excUpCeng 1 the limit is 4: a fifth copy pushes out the oldest and four remain.
      const int32_t limit = WrapAdd(staticbuffVo.maxAttch, subDta.excUpCeng);
      int32_t count = 0;
      std::shared_ptr<BuffVo> first;
      for (size_t i = 0; i < buffList.size(); ++i) {
        const std::shared_ptr<BuffVo>& b = buffList[i];
        if (!b->ifWorking || b->buffId != staticbuffVo.buffId || TemplateOf(b->from_actor) != TemplateOf(source))
          continue;
        if (!first) first = b;
        ++count;
        if (count >= limit) {
          MakeOneBuffVoLoseFromeBuffList(first);
          break;
        }
      }
      break;
    }
    // Add type 0 does not stack: while a working copy from the same template is present, the new
    // one is refused and the running one is not prolonged.
    case 0:
      for (size_t i = 0; i < buffList.size(); ++i) {
        const std::shared_ptr<BuffVo>& b = buffList[i];
        if (b->ifWorking && b->buffId == staticbuffVo.buffId && TemplateOf(b->from_actor) == TemplateOf(source))
          return false;
      }
      break;
    default:
      // The insert succeeds only the first time for each buff id, so a bad row is logged once
      // instead of on every attempt.
      if (centre.badBuffAddTypes.insert(staticbuffVo.buffId).second)
        Engine::Debug::LogError("battle: buff " + std::to_string(staticbuffVo.buffId) + " has add type " +
                                std::to_string(staticbuffVo.buffAddType) +
                                " in Config/Buff, outside 0 to 2; not added");
      return false;
  }
  const std::shared_ptr<BuffVo> buff = NewBuffVo(staticbuffVo, subDta);
  // The buff has to be in the list before the calls below, because the shield totals are summed
  // from buffList and would miss a new shield otherwise.
  buffList.push_back(buff);
  trace.Add("A:", Index(source), " Give B:", holder.index, " buffID:", staticbuffVo.buffId, "\n");
  ownActive->DoFxWhenBuffAddOrLose(buff, true);
  WhenAfterAddSpecialBuffExcHuDun(buff);
  WhenAfterAddHuDunBuffVo(buff);
  ownActive->BuffShowUpdateView();
  ownActive->InterruptWhenActorGetDebuff();
  return true;
}

void ActiveBuffComponent::WhenBeforeAddSpeciaExcHuDunBuff(const StaticBuffVo& row, SupBuffVo& request) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::WhenBeforeAddSpeciaExcHuDunBuff, this, row, request);
  switch (row.buffType) {
    case kQuSanBuff: ClearAllZengYiBuff(true); break;
    case kQuSanDebuff:
    case kMianYiDebuffOnlyByTime: ClearAllZengYiBuff(false); break;
    case kDuiRenZuQuSanDebuff:
      if (ownActive->battleRoleVo->zhongzu == 0) ClearAllZengYiBuff(false);
      break;
    case kChaoFeng:
    case kBaiYuMeiHuo:
      // Only one buff of this type may stay, whoever cast it. Removal can heal or add buffs
      // through halos and so change the list during the walk; hence the second bounds test and the
      // copied pointer.
      for (size_t i = buffList.size(); i-- > 0;) {
        if (i >= buffList.size()) continue;
        const std::shared_ptr<BuffVo> b = buffList[i];
        if (b->buffType == row.buffType) MakeOneBuffVoLoseFromeBuffList(b);
      }
      break;
    case kDongShang:
      SkillTool::HurtSettlement(request.from_actor, ownActive, 17, request.parm, 0, request.fromSkillVo.get(), false,
                                *battleControl);
      break;
    default: break;
  }
}

void ActiveBuffComponent::WhenAfterAddSpecialBuffExcHuDun(const std::shared_ptr<BuffVo>& buffVo) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::WhenAfterAddSpecialBuffExcHuDun, this, buffVo);
  StateVo& state = *ownActive->stateVo;
  switch (buffVo->buffType) {
    case kBaiYuMeiHuo:
      // The holder takes over its source's enemy camp. A camp 1 fighter charmed by one whose
      // enemy_camp is 1 now turns on its own side, until the loss of the buff sets enemy_camp back
      // from initCamp. The case then goes on to drop the current target, as for a taunt.
      if (buffVo->from_actor) ownActive->battleRoleVo->enemy_camp = buffVo->from_actor->battleRoleVo->enemy_camp;
      [[fallthrough]];
    case kChaoFeng:
      state.targetEnemy = nullptr;
      state.doubtEndFrame = NowFrame();
      break;
    case kDongShang:
      SkillTool::HurtSettlement(buffVo->from_actor, ownActive, 17, buffVo->parm, 0, buffVo->from_skiVo.get(), false,
                                *battleControl);
      break;
    default: break;
  }
}

// Sets a new shield's points once, from stats at the moment of adding. An attack of 2000 with parm
// 15 gives 2000 × 15 / 100 = 300. Types that scale with the source get 0 when there is none; buffs
// that are no shields return without touching the totals.
void ActiveBuffComponent::WhenAfterAddHuDunBuffVo(const std::shared_ptr<BuffVo>& buffVo) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::WhenAfterAddHuDunBuffVo, this, buffVo);
  BaseActive* source = buffVo->from_actor;
  const double parm = buffVo->parm;
  int64_t value = 0;
  switch (buffVo->buffType) {
    case kAddHuDun: value = source ? PercentOf(source->actorLogAsb->GetShowAtk(), parm) : 0; break;
    case kAddHuDunByShouShuGongJi: value = PercentOf(ownActive->actorLogAsb->GetShowAtk(), parm); break;
    case kShengGuangHuDun:
      value = source ? PercentOf(source->GetNowShowHp(false), parm) : 0;
      if (ownActive->battleRoleVo->zhongzu == 0) value = WrapMul(value, int64_t{2});
      break;
    case kTianShiTeZhongHuDun:
    case kDaBingHuDun:
    case kWuLiHuDun:
    case kMoFaHuDun:
    case kHuDunByHpPfb: value = source ? PercentOf(source->GetNowShowHp(false), parm) : 0; break;
    case kGuDingZhiHuDun:
    case kSpeJieKeGuDingHuDun:
    // parm already holds points here. For the purple shield, AddBuffUnitToActor worked them out
    // from the source's initHp.
    case kPurpleShield: value = ToInt64(parm); break;
    default: return;
  }
  buffVo->remberMaxShield = value;
  buffVo->remberNowShield = value;
  UpdateALlShieldWhenBuffNumChange();
  ownActive->HpBarUpdateView();
}

// Rebuilds every total from zero instead of adjusting it, so it can be called at any time and
// repeatedly. Buffs that are switched off don't count even while they are still in the list, and
// shieldBuffVoList receives the ordinary shields only.
void ActiveBuffComponent::UpdateALlShieldWhenBuffNumChange() {
  VEYRUN_HOTFIX(&ActiveBuffComponent::UpdateALlShieldWhenBuffNumChange, this);
  nowPurpleShield = maxPurpleShield = nowShield = maxShieldUpLimit = 0;
  shieldBuffVoList.clear();
  for (size_t i = 0; i < buffList.size(); ++i) {
    const std::shared_ptr<BuffVo>& b = buffList[i];
    if (!b->ifWorking) continue;
    if (IsOrdinaryShield(b->buffType)) {
      maxShieldUpLimit = WrapAdd(maxShieldUpLimit, b->remberMaxShield);
      nowShield = WrapAdd(nowShield, b->remberNowShield);
      shieldBuffVoList.push_back(b);
    } else if (b->buffType == kPurpleShield) {
      maxPurpleShield = WrapAdd(maxPurpleShield, b->remberMaxShield);
      nowPurpleShield = WrapAdd(nowPurpleShield, b->remberNowShield);
      battleControl->trace().Add(battleControl->battleCenter->surplusFrame, " maxPurpleShield:", maxPurpleShield,
                                 " nowPurpleShield:", nowPurpleShield, "\n");
    }
  }
}

// Returns the damage that is left for the hit points and leaves the amount absorbed by shields in
// tempLoseHuDun. The anger part is reached only when both shield totals are 0 on entry, so what
// breaks through a shield is not paid for with anger in the same hit.
int64_t ActiveBuffComponent::WhenWhileBeDamage(int64_t dmg, int32_t wlMoFa) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::WhenWhileBeDamage, this, dmg, wlMoFa);
  StateVo& state = *ownActive->stateVo;
  state.tempLoseHuDun = 0;
  if (nowPurpleShield != 0 || nowShield != 0) {
    if (dmg >= 1) {
      // Purple shields first, then the ordinary ones that fit the damage kind. The second walk
      // runs also when the first took the whole hit: a negative shield still gives it back.
      for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < buffList.size(); ++i) {
          BuffVo& b = *buffList[i];
          if (!b.ifWorking) continue;
          if (pass == 0 ? b.buffType != kPurpleShield : !ShieldFits(b.buffType, wlMoFa)) continue;
          // Takes from the shields in list order. A hit of 500 on a purple shield of 200 and a
          // fitting ordinary one of 400 empties the first, takes 300 from the second and returns
          // 0, with tempLoseHuDun at 500. A used-up shield is only switched off, which keeps the
          // list steady during the walk; UpdateBuffsLogic removes it.
          if (dmg <= b.remberNowShield) {
            b.remberNowShield = BattleMath::WrapSub(b.remberNowShield, dmg);
            state.tempLoseHuDun = WrapAdd(state.tempLoseHuDun, dmg);
            dmg = 0;
            break;
          }
          state.tempLoseHuDun = WrapAdd(state.tempLoseHuDun, b.remberNowShield);
          dmg = BattleMath::WrapSub(dmg, b.remberNowShield);
          b.remberNowShield = 0;
          b.ifWorking = false;
        }
      }
    }
    UpdateALlShieldWhenBuffNumChange();
    return dmg;
  }
  BattleRoleVo& holder = *ownActive->battleRoleVo;
  if (dmg >= 1 && holder.nuqi >= 1) {
    const std::shared_ptr<BuffVo> anger = GetOnlyBuffVoByType(kYueZhiNiNan);
    if (!anger) return dmg;
    // p is the damage one point of anger pays for, with parm in hundredths of a percent of initHp.
    // With initHp 50000 and parm 100, p is 500, and 60 anger can pay for 30000.
    const int64_t p = Div(WrapMul(holder.initHp, static_cast<int64_t>(Round32(anger->parm))), int64_t{10000});
    const int64_t all = WrapMul(p, static_cast<int64_t>(holder.nuqi));
    int32_t spent = 0;
    if (all > dmg) {
      // A hit of 12200 at 500 a point costs 24 anger, the fraction being dropped, and is stopped
      // entirely. p cannot be 0 here, since all would then be 0 and not above a dmg of at least 1.
      spent = static_cast<int32_t>(Div(dmg, p));
      dmg = 0;
    } else {
      // The anger does not cover more than the hit: all of it is spent, the rest of the damage
      // goes through and the buff is switched off.
      dmg = BattleMath::WrapSub(dmg, all);
      anger->ifWorking = false;
      spent = holder.nuqi;
    }
    ownActive->LoseNuQi(spent);
    ownActive->ChuFaYueZhiNiNan(spent);
  }
  return dmg;
}

// Removal comes before the periodic effects, so a buff past its end no longer acts. endFrame
// itself still belongs to the buff: it goes only once nowFrame is greater.
void ActiveBuffComponent::UpdateBuffsLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::UpdateBuffsLogic, this, nowFrame);
  const size_t before = buffList.size();
  for (size_t i = buffList.size(); i-- > 0;) {
    if (i >= buffList.size()) continue;
    const std::shared_ptr<BuffVo> b = buffList[i];
    if (b->endFrame < nowFrame || !b->ifWorking) MakeOneBuffVoLoseFromeBuffList(b);
  }
  if (buffList.size() != before) ChangeRefresh();
  // Walks by index with the size read anew and a copied pointer, because a settlement can add or
  // remove buffs of this same fighter.
  for (size_t i = 0; i < buffList.size(); ++i) {
    const std::shared_ptr<BuffVo> b = buffList[i];
    UpdateTheOneBuffVo(b, nowFrame);
  }
}

// A buff with startFrame 100 acts on frames 100, 130, 160 and so on, as the difference is then a
// multiple of 30. One without a source does nothing, even type 110, which uses only the holder.
void ActiveBuffComponent::UpdateTheOneBuffVo(const std::shared_ptr<BuffVo>& buffVo, int64_t nowFrame) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::UpdateTheOneBuffVo, this, buffVo, nowFrame);
  const BuffVo& b = *buffVo;
  if (IsOut(*ownActive)) return;
  // Once a second of battle time from the start frame on, the end frame included.
  if (BattleMath::WrapSub(BattleMath::WrapSub(nowFrame, b.startFrame), int64_t{30}) % 30 != 0) return;
  BaseActive* source = b.from_actor;
  if (!source) return;
  BattleControl& control = *battleControl;
  BattleSkillVo* skill = b.from_skiVo.get();
  const BattleRoleVo& holder = *ownActive->battleRoleVo;
  // The cap of health-ratio and holy damage over time.
  const auto cap = [&] {
    // With liuXueBuffUpperLimitParm 300 and a shown attack of 2000 the cap is 6000. It is worked
    // out only for the types that call it, and from the source's present stats at each tick.
    return Div(
        WrapMul(static_cast<int64_t>(source->stateVo->liuXueBuffUpperLimitParm), source->actorLogAsb->GetShowAtk()),
        int64_t{100});
  };
  // Keeps one decimal of the percentage in whole numbers, which is why the users of it divide by
  // 1000: 2.5 becomes 25.
  const int64_t tenths = Round32(b.parm * 10);
  switch (b.buffType) {
    case 5: SkillTool::TreatSettlement(source, ownActive, 4, b.parm, 0, skill, control); break;
    case 6: SkillTool::TreatSettlement(source, ownActive, 1, b.parm, 0, skill, control); break;
    case 38:
      SkillTool::TreatSettlement(source, ownActive, 1, holder.zhongzu == 0 ? b.parm * 2 : b.parm, 0, skill, control);
      break;
    case 59: SkillTool::TreatSettlement(source, ownActive, 2, 1.0, Round32(b.parm), skill, control); break;
    case 7:
    case 91: SkillTool::HurtSettlement(source, ownActive, 7, b.parm, 0, skill, true, control); break;
    case 103:
      SkillTool::HurtSettlement(source, ownActive, 7, b.parm + source->stateVo->beiDong1183Parm, 0, skill, true,
                                control);
      break;
    case 11: SkillTool::HurtSettlement(source, ownActive, 17, b.parm, 0, skill, true, control); break;
    case 92: {
      SkillTool::HurtSettlement(source, ownActive, 17, b.parm, 0, skill, true, control);
      if (const std::shared_ptr<BeiDongVo> p = source->stateVo->beiDong1139)
        source->AddExcessEnergyPoint(Round32(p->Parm(0)));
      break;
    }
    case 10: SkillTool::HurtSettlement(source, ownActive, 5, b.parm, cap(), skill, true, control); break;
    case 80:
    case 90: SkillTool::HurtSettlement(source, ownActive, 15, b.parm, cap(), skill, true, control); break;
    case 82: {
      const int64_t m = Div(WrapMul(ownActive->GetNowShowHp(false), tenths), int64_t{1000});
      SkillTool::HurtSettlement(source, ownActive, 20, 100, std::min(cap(), m), skill, true, control);
      break;
    }
    case 12: {
      // Takes a share of the current hp plus the full size of the purple shields, not what is left
      // of them. With hp 30000, maxPurpleShield 10000 and parm 2.5 this is 25 × 40000 / 1000 =
      // 1000, passed on unless the cap is lower.
      const int64_t m = Div(WrapMul(tenths, WrapAdd(holder.hp, maxPurpleShield)), int64_t{1000});
      SkillTool::HurtSettlement(source, ownActive, 20, 100, std::min(cap(), m), skill, true, control);
      break;
    }
    case 53: {
      const int32_t atk = source->battleRoleVo->allInitAtk;
      if (atk > 0)
        SkillTool::MainSkillHurtSettlement(source, ownActive, 16, b.parm, atk, 0, 0, 0, skill, true, control);
      break;
    }
    case 110: ownActive->AddExcessEnergyPoint(Round32(b.parm)); break;
    default: break;  // 94 and the rest never act
  }
}

// Carries out the effects of losing a buff and takes it out of the list last, so it can still be
// found in buffList while they run. Shield totals and views are not refreshed here; callers that
// clear buffs do that with ChangeRefresh.
void ActiveBuffComponent::MakeOneBuffVoLoseFromeBuffList(const std::shared_ptr<BuffVo>& buffVo) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::MakeOneBuffVoLoseFromeBuffList, this, buffVo);
  const std::shared_ptr<BuffVo> keep = buffVo;  // the caller's reference may live in the list
  BattleRoleVo& holder = *ownActive->battleRoleVo;
  StateVo& state = *ownActive->stateVo;
  ownActive->DoFxWhenBuffAddOrLose(keep, false);
  if (keep->buffType == kBaiYuMeiHuo) {
    // Undoes the change of enemy camp made when the buff was added, going by initCamp rather than
    // a saved value, and drops the target chosen under the charm.
    holder.enemy_camp = holder.initCamp == 1 ? 2 : 1;
    state.targetEnemy = nullptr;
    state.doubtEndFrame = NowFrame();
  }
  // Halos owned by the holder's present camp heal it when the lost buff has the id in their parm
  // 0; parm 1 is the strength. Unlike the part below, this does not ask whether the holder is out.
  const BattleSkiUnitCenter::Halos& heals = HalosOfType(battleControl, P::GH_MS_OneBuffIdLose_ZhiLiao);
  for (size_t i = 0; i < heals.size(); ++i) {
    const std::shared_ptr<HaloVo> halo = heals[i];
    BaseActive* owner = halo ? halo->ownActor() : nullptr;
    if (!owner || halo->ownVo->now_camp != holder.now_camp) continue;
    if (static_cast<int32_t>(BattleMath::ToInt32(BeiDongVo::ParmOf(halo->eftParms.get(), 0, halo->eftType))) !=
        keep->buffId)
      continue;
    SkillTool::TreatSettlement(owner, ownActive, 4, BeiDongVo::ParmOf(halo->eftParms.get(), 1, halo->eftType), 0,
                               halo->frmoeSkiVo.get(), *battleControl);
  }
  // Here the halos belong to fighters whose enemy camp is the holder's camp: losing the buff named
  // in parm 0 brings on the one described by parms 1 to 4. A fighter that is out receives no new
  // buffs.
  if (!IsOut(*ownActive)) {
    const BattleSkiUnitCenter::Halos& adds = HalosOfType(battleControl, P::GH_MS_BuffIdLose_AddExcBuffId);
    for (size_t i = 0; i < adds.size(); ++i) {
      const std::shared_ptr<HaloVo> halo = adds[i];
      BaseActive* owner = halo ? halo->ownActor() : nullptr;
      if (!owner || halo->ownVo->enemy_camp != holder.now_camp) continue;
      const auto parm = [&](size_t k) { return BeiDongVo::ParmOf(halo->eftParms.get(), k, halo->eftType); };
      if (BattleMath::ToInt32(parm(0)) != keep->buffId) continue;
      SkillTool::TongYongAddBuff(owner, ownActive, parm(1), parm(2), parm(3), parm(4), 1, halo->frmoeSkiVo.get(),
                                 *battleControl);
    }
    const std::shared_ptr<BeiDongVo> p = ownActive->GetOnlyBeiDongByType(P::GetKSQHDWhenJKFJBFEnd);
    if (p && keep->buffType == kFanJiaWithDmgType && state.beiDong1205LoseHp >= 1) {
      // Turns part of the hp counted in beiDong1205LoseHp into the strength of a new buff: 20
      // percent of 5000 gives 1000.
      const int64_t s = Div(Round64(p->Parm(0) * static_cast<double>(state.beiDong1205LoseHp)), int64_t{100});
      SkillTool::TongYongAddBuff(ownActive, ownActive, p->Parm(1), 900, 100, static_cast<double>(s), 1,
                                 p->fromSkiVo.get(), *battleControl);
    }
  }
  battleControl->trace().Add("A:", holder.index, " buffID:", keep->buffId, " Lose", "\n");
  // Searched for again by pointer, as the effects above may have shifted the list. If a nested
  // call has already removed the buff, nothing is found and it is not put into spareBuffs twice.
  // NewBuffVo leaves the spare alone while keep or a caller still holds it.
  for (size_t i = 0; i < buffList.size(); ++i) {
    if (buffList[i] == keep) {
      buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(i));
      if (spareBuffs.size() < kMaxSpareBuffs) spareBuffs.push_back(keep);
      break;
    }
  }
}

// Removes everything except ifSurPrise buffs, whether or not they can be dispelled. The final
// anger call is made even when the list was empty.
void ActiveBuffComponent::ClearAllBuff() {
  VEYRUN_HOTFIX(&ActiveBuffComponent::ClearAllBuff, this);
  const bool any = !buffList.empty();
  for (size_t i = buffList.size(); i-- > 0;) {
    if (i >= buffList.size()) continue;
    const std::shared_ptr<BuffVo> b = buffList[i];
    if (!b->ifSurPrise) MakeOneBuffVoLoseFromeBuffList(b);
  }
  if (any) ChangeRefresh();
  ownActive->BaoNuAngerPointChange(-100);
}

// The dispel: ifOk true removes the helpful buffs and false the harmful ones, limited to those
// marked ifKeQuSan and not ifSurPrise.
void ActiveBuffComponent::ClearAllZengYiBuff(bool ifOk) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::ClearAllZengYiBuff, this, ifOk);
  bool any = false;
  for (size_t i = buffList.size(); i-- > 0;) {
    if (i >= buffList.size()) continue;
    const std::shared_ptr<BuffVo> b = buffList[i];
    if (b->ifKeQuSan && !b->ifSurPrise && b->ifOk == ifOk) {
      MakeOneBuffVoLoseFromeBuffList(b);
      any = true;
    }
  }
  if (any) ChangeRefresh();
  ownActive->BaoNuAngerPointChange(-100);
}

// Dispels up to num buffs, oldest first. They are only switched off in the first walk, since
// removing them there could change the list under it; the second walk then takes out everything
// that is off, including shields used up earlier, which the returned count leaves out. num should
// be at least 1, as the limit is tested after a buff is taken.
int32_t ActiveBuffComponent::ClearShuGeBuff(bool ifOk, int32_t num) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::ClearShuGeBuff, this, ifOk, num);
  int32_t count = 0;
  for (size_t i = 0; i < buffList.size(); ++i) {
    BuffVo& b = *buffList[i];
    if (!b.ifWorking || !b.ifKeQuSan || b.ifSurPrise || b.ifOk != ifOk) continue;
    b.ifWorking = false;
    ++count;
    if (count >= num) break;
  }
  for (size_t i = buffList.size(); i-- > 0;) {
    if (i >= buffList.size()) continue;
    const std::shared_ptr<BuffVo> b = buffList[i];
    if (!b->ifWorking) MakeOneBuffVoLoseFromeBuffList(b);
  }
  if (count > 0) ChangeRefresh();
  ownActive->BaoNuAngerPointChange(-100);
  return count;
}

void ActiveBuffComponent::ClearSpeNextSkiBuff() {
  VEYRUN_HOTFIX(&ActiveBuffComponent::ClearSpeNextSkiBuff, this);
  bool any = false;
  for (size_t i = buffList.size(); i-- > 0;) {
    if (i >= buffList.size()) continue;
    const std::shared_ptr<BuffVo> b = buffList[i];
    if (b->ifWorking && b->buffType == kSpeJieKeGuDingHuDun) {
      MakeOneBuffVoLoseFromeBuffList(b);
      any = true;
    }
  }
  if (any) ChangeRefresh();
}

// Returns the oldest working buff of the type, or null; further ones are ignored.
std::shared_ptr<BuffVo> ActiveBuffComponent::GetOnlyBuffVoByType(int32_t type) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetOnlyBuffVoByType, this, type);
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffType == type) return b;
  return nullptr;
}

bool ActiveBuffComponent::GetIfHaveByBuffType(int32_t type) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetIfHaveByBuffType, this, type);
  for (size_t i = buffList.size(); i-- > 0;)
    if (buffList[i]->ifWorking && buffList[i]->buffType == type) return true;
  return false;
}

bool ActiveBuffComponent::GetIfHaveOneBuffIDFromOneHero(int32_t buffId, int32_t onlyIndex) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetIfHaveOneBuffIDFromOneHero, this, buffId, onlyIndex);
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffId == buffId && b->from_actor && Index(b->from_actor) == onlyIndex) return true;
  return false;
}

// The result is a shared scratch list that the next call on this component overwrites, so copy it
// to keep it or to ask for a second type.
const ActiveBuffComponent::BuffList& ActiveBuffComponent::GetBuffVoByType(int32_t type) {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetBuffVoByType, this, type);
  tmpPutBuffs.clear();
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffType == type) tmpPutBuffs.push_back(b);
  return tmpPutBuffs;
}

double ActiveBuffComponent::GetBuffEftParmByType(int32_t type) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetBuffEftParmByType, this, type);
  double sum = 0;
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffType == type) sum += b->parm;
  return sum;
}

bool ActiveBuffComponent::GetIfHaveOneBuffID(int32_t buffId) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetIfHaveOneBuffID, this, buffId);
  for (size_t i = buffList.size(); i-- > 0;)
    if (buffList[i]->ifWorking && buffList[i]->buffId == buffId) return true;
  return false;
}

int32_t ActiveBuffComponent::GetBuffNumByBuffId(int32_t buffId) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetBuffNumByBuffId, this, buffId);
  int32_t n = 0;
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffId == buffId) ++n;
  return n;
}

// A kind of 0 counts the harmful buffs and any other value the helpful ones. ifWorking is not
// looked at, so buffs switched off but not yet removed are included.
int32_t ActiveBuffComponent::GetNumAboutActorBuff(int32_t kind) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetNumAboutActorBuff, this, kind);
  int32_t n = 0;
  for (const auto& b : buffList)
    if (b->ifOk == (kind != 0)) ++n;
  return n;
}

// Finds the buff that strengthens the next normal attack, newest first, and uses up one of its
// charges. It is therefore not a plain query and should be called once per attack.
std::shared_ptr<BuffVo> ActiveBuffComponent::GetOnlyPuGongQiangHuaBuffVo() {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetOnlyPuGongQiangHuaBuffVo, this);
  for (size_t i = buffList.size(); i-- > 0;) {
    const std::shared_ptr<BuffVo>& b = buffList[i];
    if (!b->ifWorking) continue;
    // This type has no charge count and lasts until it expires or is removed.
    if (b->buffType == kXueShiFengRenOFF) return b;
    int32_t limit = -1;
    if (b->buffType == kXueShiTwoAOEOFF)
      limit = WrapAdd(Round32(ownActive->GetLeiJiaCanShuBeiDongByType(P::XueShiTwoAoeOFFTimeUpAndExcDmg)), 2);
    else if (b->buffType == kShengGuangThreeAOEOFF)
      limit = 3;
    else
      continue;
    // With a limit of 3, three calls return the buff and the fourth switches it off and goes on to
    // older ones. The entry itself leaves the list in the next UpdateBuffsLogic.
    if (b->hadUseCiShu < limit) {
      ++b->hadUseCiShu;
      return b;
    }
    b->ifWorking = false;
  }
  return nullptr;
}

// Matches any fighter of the template, and a template id of -1 finds buffs without a source.
// GetEqualBuffInActorByHeroIndex asks for one particular fighter instead and needs a source.
std::shared_ptr<BuffVo> ActiveBuffComponent::GetEqualBuffInActorByHeroTemplateId(int32_t buff_Id,
                                                                                 int32_t fromHeroTemplateId) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetEqualBuffInActorByHeroTemplateId, this, buff_Id, fromHeroTemplateId);
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffId == buff_Id && TemplateOf(b->from_actor) == fromHeroTemplateId) return b;
  return nullptr;
}

std::shared_ptr<BuffVo> ActiveBuffComponent::GetEqualBuffInActorByHeroIndex(int32_t buff_Id, int32_t heroIndex) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetEqualBuffInActorByHeroIndex, this, buff_Id, heroIndex);
  for (const auto& b : buffList)
    if (b->ifWorking && b->buffId == buff_Id && b->from_actor && Index(b->from_actor) == heroIndex) return b;
  return nullptr;
}

// Gives the oldest matching buff once maxNum of them are working, and null below that: with maxNum
// 3, two copies give null and three give the first. It counts in the same way as add type 1.
std::shared_ptr<BuffVo> ActiveBuffComponent::GetOneBuffIfMaxReturnFirstBuff(int32_t buff_Id, int32_t heroTemplateId,
                                                                            int32_t maxNum) const {
  VEYRUN_HOTFIX(&ActiveBuffComponent::GetOneBuffIfMaxReturnFirstBuff, this, buff_Id, heroTemplateId, maxNum);
  int32_t count = 0;
  std::shared_ptr<BuffVo> first;
  for (const auto& b : buffList) {
    if (!b->ifWorking || b->buffId != buff_Id || TemplateOf(b->from_actor) != heroTemplateId) continue;
    if (!first) first = b;
    if (++count >= maxNum) return first;
  }
  return nullptr;
}

}  // namespace Veyrun
