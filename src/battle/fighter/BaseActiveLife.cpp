// Hit points, anger, death and revive of a fighter, and the main player's skill use. Every change
// of a fighter's hit points and anger goes through here: damage and heals from the settlement,
// the hit-point passives, death with its on-death effects, the dying and reviving states.

#include <algorithm>
#include <utility>
#include <vector>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/BuffVo.h"
#include "battle/fighter/HaloVo.h"
#include "battle/fighter/KuiLeiVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "core/DataPool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/BuffDefine.h"
#include "core/defines/GameDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "core/defines/SkillDefine.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using B = BuffTypeDefine;
using P = PasSkiEftDefine;
using BattleMath::Round32;
using BattleMath::Round64;
using BattleMath::WrapAdd;
using BattleMath::WrapSub;

// The change types of ChangeActorHp: 4 heals, 5 kills. UpdateLiveTime passes the 5 as a bare
// number, so the two must change together.
constexpr int32_t kHeal = 4;
constexpr int32_t kKill = 5;
// Frames a fighter with passive 1194 lies dying.
constexpr int64_t kQuickDeathFrames = 5;
// A puppet raised by buff 73 lives this many frames and takes this many to rise.
constexpr int64_t kPuppetLife = 600;
constexpr int32_t kPuppetRise = 60;
// The summon row every raised puppet troop is made from.
constexpr int32_t kPuppetTroopRow = 14;

// Types 0 to 3 and 6 are damage. ChangeActorHp ignores a code that is none of these, nor a heal or
// kill.
bool IsDamage(int32_t type) { return (type >= 0 && type <= 3) || type == 6; }

// The test bench's invincibility: in a test battle only kills act.
bool Invincible(const BattleControl* control) {
#if VEYRUN_DEV_TOOLS
  // A missing control, model or pool counts as not invincible, so hits act as usual.
  if (!control || !control->battleModel || control->battleModel->battleType != BattleTypeDefine::CESHI_ZHANDOU)
    return false;
  DataPool* pool = DataPool::instance;
  return pool && pool->models && pool->models->battleCeShiModel && pool->models->battleCeShiModel->ceShiIfWuDi;
#else
  (void)control;
  return false;
#endif
}

// Relies on the order of the state numbers: everything up to TUJI counts as acting, the same limit
// UpdateFrameLogic uses for buffs.
bool InAction(const BaseActive& actor) { return actor.stateVo->state <= StateDefine::TUJI; }

}  // namespace

// Heals, kills and damage take separate paths. Only damage passes the cap, the buffs and the
// lost-hit-point passives; a kill goes straight to the death steps and skips the saving passives
// of MakeTakeEftWhenHpLoseToZero.
void BaseActive::ChangeActorHp(int32_t type, int64_t damage, int64_t recover, int32_t wlMoFa, bool ifPuGongQiangHua) {
  VEYRUN_HOTFIX(&BaseActive::ChangeActorHp, this, type, damage, recover, wlMoFa, ifPuGongQiangHua);
  if (type != kKill && Invincible(battleControl)) return;
  BattleRoleVo& record = *battleRoleVo;
  if (type == kHeal) {
    record.hp = WrapAdd(record.hp, recover);
    // Healing past the maximum fills the purple shield, if there is one. At 950 of 1000 with a
    // shield of 30 of 60, a heal of 120 leaves 70 over: hit points stop at 1000 and the shield at
    // 60.
    if (record.hp > record.initHp) {
      const int64_t excess = WrapSub(record.hp, record.initHp);
      if (activeBuff->maxPurpleShield >= 1)
        activeBuff->nowPurpleShield =
            std::min(WrapAdd(activeBuff->nowPurpleShield, excess), activeBuff->maxPurpleShield);
      record.hp = record.initHp;
    }
    HpBarUpdateView();
    return;
  }
  if (type == kKill) {
    // The on-death effects expect 0 here, and StartDeadStripReading lets the fighter live if one
    // of them raises it again.
    record.hp = 0;
    StartDeadStripReading();
    return;
  }
  if (!IsDamage(type)) return;
  const int64_t initHp = record.initHp;
  // The cap comes first, then the buffs, and only what WhenWhileBeDamage returns is taken from the
  // hit points. allloseHp counts that amount, while beiDong1205LoseHp counts the damage as it came
  // in, before both.
  const int64_t capped = YiRenShenQiDmgXianZhi(damage, wlMoFa);
  const int64_t lost = activeBuff->WhenWhileBeDamage(capped, wlMoFa);
  record.hp = WrapSub(record.hp, lost);
  record.allloseHp = WrapAdd(record.allloseHp, lost);
  stateVo->beiDong1205LoseHp = WrapAdd(stateVo->beiDong1205LoseHp, damage);
  ChuFaLuSiShouHu();
  WhenShenHuaBossLoseHp();
  // Lost × 100 can pass the 64-bit range: it wraps, and a zero maximum gives 0.
  const int64_t losePfb = BattleMath::Div(BattleMath::WrapMul(lost, int64_t{100}), initHp);
  if (record.hp <= 0) {
    // Takes the overkill back out of the running total, since hp is 0 or negative here. With 30
    // hit points left and 100 lost, hp is -70 and the total rises by 100 - 70 = 30.
    record.allloseHp = WrapAdd(record.allloseHp, record.hp);
    record.hp = 0;
    MakeTakeEftWhenHpLoseToZero(losePfb);
  } else {
    WhenHeroLoseHpTryTriggerAndHaveHp(losePfb);
  }
  HpBarUpdateView();
}

// Lowers a hit above the limit to the limit, pays anger for it and starts the cooldown. With a
// limit of 500, a cooldown of 60 frames and the last use at frame 100, a hit of 800 passes whole
// at frame 159 and becomes 500 at 160. A hit of exactly 500 spends nothing.
int64_t BaseActive::YiRenShenQiDmgXianZhi(int64_t dmg, int32_t wlMoFa) {
  VEYRUN_HOTFIX(&BaseActive::YiRenShenQiDmgXianZhi, this, dmg, wlMoFa);
  StateVo& state = *stateVo;
  BeiDongVo* passive = state.beiDong1221.get();
  const int64_t nowFrame = NowFrame();
  if (passive && dmg > state.beiDong1221MaxDmg &&
      nowFrame >= WrapAdd(passive->oldTakeEftTime, int64_t{passive->cdFrame})) {
    AddExcessEnergyPoint(state.beiDong1221GivePower);
    passive->oldTakeEftTime = nowFrame;
    return state.beiDong1221MaxDmg;
  }
  return dmg;
}

// Reached by damage only, with hp already set to 0. First come the passives that can save the
// fighter, then the death steps.
void BaseActive::MakeTakeEftWhenHpLoseToZero(int64_t losePfb) {
  VEYRUN_HOTFIX(&BaseActive::MakeTakeEftWhenHpLoseToZero, this, losePfb);
  BattleRoleVo& record = *battleRoleVo;
  for (const auto& passive : record.beiDongEfts) {
    // A passive works once, as useCiShu keeps the count. The break stops a second one from being
    // spent on the same death.
    if (passive && passive->beiDongType == P::BianWeiYiXueWhenFirstDead && passive->useCiShu < 1 && record.hp == 0) {
      passive->useCiShu += 1;
      record.hp = 1;
      break;
    }
  }
  ChuFaLuSiBuSi();
  // Also for a fighter just saved: its on-death effects run, and it is then left alive.
  StartDeadStripReading();
  // Hit points can be above 0 here through a saving passive or through a revive inside the death
  // steps; only then do the lost-hit-point triggers run.
  if (record.hp > 0) WhenHeroLoseHpTryTriggerAndHaveHp(losePfb);
}

// losePfb is the hit just taken in whole percent of the maximum. Several passives collect it until
// a threshold is passed and keep the rest for later hits, so small hits add up.
void BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp(int64_t losePfb) {
  VEYRUN_HOTFIX(&BaseActive::WhenHeroLoseHpTryTriggerAndHaveHp, this, losePfb);
  StateVo& state = *stateVo;
  BattleRoleVo& record = *battleRoleVo;
  const int64_t nowFrame = NowFrame();
  if (state.WYLZLYFromActor) state.WYLY_LostHpPfbCeng = WrapAdd(state.WYLY_LostHpPfbCeng, losePfb);
  if (const BeiDongVo* p = state.beiDong1168.get()) {
    state.beiDong1168Ceng = WrapAdd(state.beiDong1168Ceng, losePfb);
    // Fires at most once per call and only above the threshold. With Parm(0) at 10 a loss of 25
    // gives one buff and leaves 15; a further loss of 1 makes 16 and gives the next.
    if (p->Parm(0) < static_cast<double>(state.beiDong1168Ceng)) {
      state.beiDong1168Ceng = WrapSub(state.beiDong1168Ceng, Round64(p->Parm(0)));
      if (battleControl)
        SkillTool::TongYongAddBuff(this, this, p->Parm(1), p->Parm(2), p->Parm(3), p->Parm(4), 1, p->fromSkiVo.get(),
                                   *battleControl);
    }
  }
  if (BeiDongVo* p = state.beiDong1138.get()) {
    // The percentage includes the purple shield. The cooldown must have fully passed: with Parm(1)
    // at 100 and a last use at frame 50, frame 151 is the first that counts.
    if (GetHealthPercentage() <= p->Parm(0) && WrapAdd(p->oldTakeEftTime, int64_t{Round32(p->Parm(1))}) < nowFrame) {
      p->oldTakeEftTime = nowFrame;
      const std::shared_ptr<BattleSkillVo> skill = p->fromSkiVo;
      if (skill && battleControl && battleControl->battleSkiUnitCenter) {
        // The whole list once per entry: a skill with n effect rows is cast n times.
        for (size_t k = 0; k < skill->skiEffectVos.size(); ++k)
          battleControl->battleSkiUnitCenter->CreateSkillByExcEffectVo(this, nullptr, skill, skill,
                                                                       skill->skiEffectVos);
      }
    }
  }
  if (const BeiDongVo* p = state.beiDong1201.get()) {
    // Losses are collected during the cooldown too, so the first hit after it may fire at once.
    state.beiDong1201Ceng = WrapAdd(state.beiDong1201Ceng, losePfb);
    // This rule never moves the passive's last firing frame.
    if (p->Parm(0) < static_cast<double>(state.beiDong1201Ceng) &&
        WrapAdd(p->oldTakeEftTime, state.beiDong1201CD) < nowFrame) {
      state.beiDong1201Ceng = WrapSub(state.beiDong1201Ceng, Round64(p->Parm(0)));
      AddExcessEnergyPoint(Round32(p->Parm(1)));
    }
  }
  // Bosses are exempt from the execution halos below.
  if (record.ifBoss || !battleControl) return;
  // Bare hit points without the purple shield, unlike GetHealthPercentage, and read after the
  // passives above have acted. The division drops the fraction, so 159 of 1000 counts as 15.
  const int64_t hpPfb = BattleMath::Div(BattleMath::WrapMul(record.hp, int64_t{100}), record.initHp);
  for (const auto& halo : HalosOfType(battleControl, P::GH_MS_CD_ZhanShaMuBiao)) {
    BaseActive* owner = halo ? halo->ownActor() : nullptr;
    if (!owner || owner->battleRoleVo->index == record.index) continue;
    StateVo& os = *owner->stateVo;
    // The halo's owner must be hostile to the camp this fighter is in now, not the one it began
    // in. The threshold itself counts: at 15 a fighter on 15 percent is struck, on 16 it is not.
    if (owner->battleRoleVo->enemy_camp != record.now_camp || os.beiDongGH2015CFPfb < hpPfb ||
        os.beiDongGH2015ChuFaFm > nowFrame)
      continue;
    const BattleSkillVo* skill = halo->frmoeSkiVo.get();
    AddBeiZhanShaBaoDianFx(skill && skill->staticSkillVo ? skill->staticSkillVo->skillFxUrl : std::string());
    SkillTool::HurtSettlement(owner, this, DmgTypeDefine::YaSeZhiSiDmg, 100, 0, halo->frmoeSkiVo.get(), false,
                              *battleControl);
    os.beiDongGH2015ChuFaFm = WrapAdd(nowFrame, os.beiDongGH2015CD);
  }
}

void BaseActive::WhenShenHuaBossLoseHp() {
  VEYRUN_HOTFIX(&BaseActive::WhenShenHuaBossLoseHp, this);
  battleRoleVo->ShenHuaBossLoseHp();
}

// Passes by the damage cap, the shields and the saving passives, and never reads the damage given.
// A revive among the on-death effects can still bring the fighter back.
void BaseActive::ZhanShaTypeDmg(int64_t damage) {
  VEYRUN_HOTFIX(&BaseActive::ZhanShaTypeDmg, this, damage);
  BattleRoleVo& record = *battleRoleVo;
  if (record.ifBoss) return;
  record.allloseHp = WrapAdd(record.allloseHp, record.hp);
  record.hp = 0;
  StartDeadStripReading();
  HpBarUpdateView();
}

// The common end of kills, executions and lethal damage. On-death effects run first because they
// look at the buffs, the cast and the puppet marks that the rest of this method wipes.
void BaseActive::StartDeadStripReading() {
  VEYRUN_HOTFIX(&BaseActive::StartDeadStripReading, this);
  BattleRoleVo& record = *battleRoleVo;
  StateVo& state = *stateVo;
  MakeTakeSkillEftWhenDead();
  // An effect may have healed or revived the fighter. Nothing has been cleaned up yet, so
  // returning here leaves its state as that effect set it.
  if (record.hp > 0) return;
  HeroAniAtDead();
  BattleCenter& centre = *battleControl->battleCenter;
  centre.ClearAllTagAboutThis(this, false);
  activeBuff->ClearAllBuff();
  ClearAllBuffFx();
  StopAllSkillFxJudgeWhenDead();
  state.state = StateDefine::DYING;
  // A fighter that had changed sides falls back to its first camp. The camps are 1 and 2, so the
  // enemy is the other one.
  record.now_camp = record.initCamp;
  record.enemy_camp = record.initCamp == 1 ? 2 : 1;
  state.deadEndFrame = NowFrame() + (state.beiDong1194 ? kQuickDeathFrames : BatTool::daoXiaAniTime);
  state.limitedLifeTime = 0;
  HpBarUpdateView();
  // Called once the state is DYING and the camps are restored. The puppet marks are cleared only
  // after it, so they are still set during this call.
  centre.PanDuanShengFu(record.initCamp, record.ifBuZhenHero);
  state.ifKuiLei = false;
  state.isWhoKuiLeiActor = nullptr;
}

// The judge must clear its effects before the pointer to it is dropped; afterwards a frame in
// DYING has no cast to continue.
void BaseActive::StopAllSkillFxJudgeWhenDead() {
  VEYRUN_HOTFIX(&BaseActive::StopAllSkillFxJudgeWhenDead, this);
  if (!stateVo->useJudege) return;
  stateVo->useJudege->ClearAllRemFxWhenDead();
  stateVo->useJudege = nullptr;
}

// Pays rewards to others first, then tries the ways a fighter can come back or be raised. The
// first that applies returns, so a revive shuts out a puppet, and either shuts out the blood-claw
// sources.
void BaseActive::MakeTakeSkillEftWhenDead() {
  VEYRUN_HOTFIX(&BaseActive::MakeTakeSkillEftWhenDead, this);
  BattleRoleVo& record = *battleRoleVo;
  StateVo& state = *stateVo;
  // Must happen while useJudege is still set; StopAllSkillFxJudgeWhenDead clears it later.
  if (state.state >= StateDefine::USESKILL_START && state.state <= StateDefine::USESKILL_CONTINUE)
    InterruptWhenActorGetDebuff();
  // The charmer's reward.
  if (const std::shared_ptr<BuffVo> charm = activeBuff->GetOnlyBuffVoByType(B::BaiYuMeiHuo)) {
    BaseActive* source = charm->from_actor;
    const BeiDongVo* p = source ? source->GetOnlyBeiDongByType(P::WhenBeiMeiHuoDeadGetHpMp).get() : nullptr;
    if (p) {
      // The two rewards are independent: Parm(0) is paid as a heal, Parm(1) as a percentage of the
      // anger bar, and one at 0 is left out.
      if (p->Parm(0) > 0 && battleControl)
        SkillTool::TreatSettlement(source, source, 4, p->Parm(0), 0, p->fromSkiVo.get(), *battleControl);
      if (p->Parm(1) > 0) source->AddExcessEnergy(Round32(p->Parm(1)));
    }
  }
  // The plague lord's heal.
  if (BaseActive* lord = state.WYLZLYFromActor; lord && lord->battleRoleVo->hp > 0) {
    // The lord is paid only if it has the passive and the fallen fighter still carries the buff,
    // one more reason why buffs are cleared after this method.
    const BeiDongVo* p = lord->GetOnlyBeiDongByType(P::WhenWYLYEnemyDeadTakeEftId).get();
    if (p && activeBuff->GetIfHaveByBuffType(B::WenYiLingZhuChuShou) && battleControl)
      SkillTool::TreatSettlement(lord, lord, 4, p->Parm(0), 0, p->fromSkiVo.get(), *battleControl);
  }
  // Puppets are kept out. The kills of older puppets further down come back into this method, and
  // without the test a puppet's death could raise another.
  if (record.ifBuZhenHero && !state.ifKuiLei) {
    for (size_t k = 0; k < skillJudges.size(); ++k) {
      BaseJudgerSkillCast& judge = *skillJudges[k];
      if (judge.boundSkiVo && judge.boundSkiVo->staticSkillVo &&
          judge.boundSkiVo->staticSkillVo->skillType == SkillDefine::Judge_SiWangChuFaSkill)
        judge.ExeWhenActorDead();
    }
    // A death skill may have restored hit points; the caller sees this and leaves the fighter
    // alive.
    if (record.hp > 0) return;
    if (const std::shared_ptr<BeiDongVo> revive = GetOnlyBeiDongByType(P::DaiJiShengGuangFuHuo)) {
      HeroAniAtDead();
      // Works once. A spent revive does not return, so the puppet rules below still get their
      // turn.
      if (revive->useCiShu == 0) {
        revive->useCiShu = 1;
        // Saved because ReviveToActor overwrites the anger. With a bar of 1000, 450 anger and
        // Parm(2) at 30, the revive sets 300 and the line after it brings this to 750.
        const int32_t anger = record.nuqi;
        ReviveToActor(Round32(revive->Parm(1)), Round32(revive->Parm(2)), Round32(revive->Parm(0)));
        record.nuqi = std::min(WrapAdd(record.nuqi, anger), record.nuqiMax);
        return;
      }
    }
    if (const std::shared_ptr<BuffVo> raise = activeBuff->GetOnlyBuffVoByType(B::YaSeShenQiKuiLeiShu);
        raise && raise->from_actor) {
      BaseActive& s = *raise->from_actor;
      HeroAniAtDead();
      BaseActive* firstPuppet = nullptr;
      int32_t puppets = 0;
      for (BaseActive* f : s.stateVo->ownSummoneds) {
        if (f && InAction(*f) && f->stateVo->ifKuiLei) {
          if (!firstPuppet) firstPuppet = f;
          ++puppets;
        }
      }
      // Makes room before the new puppet is raised: with two already acting, the earliest in the
      // list is killed, so the master is back at two afterwards.
      if (puppets > 1) firstPuppet->ChangeActorHp(kKill, 0, 0, 2, false);
      s.stateVo->ownSummoneds.push_back(this);
      AddWangLingJunTuan(Round32(raise->parm), s.battleRoleVo->now_camp, kPuppetLife, kPuppetRise,
                         s.battleRoleVo->infoIndex, s.battleRoleVo->infoHeroId, &s);
      // The fallen fighter keeps 0 hit points and goes on dying. The puppet is a new fighter
      // standing on its cell.
      return;
    }
    if (BaseActive* owner = state.WZLYFromActor; owner && owner->battleRoleVo->hp >= 1) {
      if (const BeiDongVo* p = owner->GetOnlyBeiDongByType(P::YaSeWangZheLingYuBianKuiLei).get()) {
        HeroAniAtDead();
        BaseActive* firstLiving = nullptr;
        int32_t living = 0;
        for (BaseActive* f : owner->stateVo->ownSummoneds) {
          // Here every living summon of the owner counts, not only puppets as in the rule above.
          if (f && f->battleRoleVo->hp > 0) {
            if (!firstLiving) firstLiving = f;
            ++living;
          }
        }
        if (living > 1) firstLiving->ChangeActorHp(kKill, 0, 0, 2, false);
        AddWangLingJunTuan(Round32(p->Parm(0)), owner->battleRoleVo->now_camp, Round32(p->Parm(1)), kPuppetRise,
                           owner->battleRoleVo->infoIndex, owner->battleRoleVo->infoHeroId, owner);
        return;
      }
    }
    // Each blood-claw source once per death, in buff order.
    const auto& claws = activeBuff->GetBuffVoByType(B::BuffXueZhuaSiLie);
    for (size_t k = 0; k < claws.size(); ++k) {
      BaseActive* source = claws[k] ? claws[k]->from_actor : nullptr;
      if (!source) continue;
      // For claws from sources 3, 5 and 3, the third entry finds index 3 among the earlier ones
      // and is passed over.
      bool handled = false;
      for (size_t j = 0; j < k && !handled; ++j)
        handled = claws[j] && claws[j]->from_actor &&
                  claws[j]->from_actor->battleRoleVo->index == source->battleRoleVo->index;
      if (!handled) source->ChuFaXueZhuaShenQi();
    }
  }
  // Reached only if no revive or puppet rule returned earlier; the summoner then learns of the
  // loss by record index.
  if (state.ifZhaoHuanWu && state.isWhoZhaoHuanWuActor)
    state.isWhoZhaoHuanWuActor->WhenOwnOneSummonedDead(record.index);
}

void BaseActive::DeadLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::DeadLogic, this, nowFrame);
  StateVo& state = *stateVo;
  // A held body waits: the end moves along with the frame, so the remaining time stays the same
  // until the grab is over.
  if (state.ifBeiZhuaBu) state.deadEndFrame += 1;
  // The end frame itself still counts as dying. A quick death at frame 100 ends at 105, and the
  // fighter becomes wreckage at 106.
  if (state.deadEndFrame < nowFrame) state.state = StateDefine::WRECKAGE;
}

// syHp and initNuQi are percentages of the maximum hit points and anger. Old marks and buffs go
// first, so nothing from before the death carries over, and the fighter returns in its first camp
// even if it had changed sides.
void BaseActive::ReviveToActor(int32_t syHp, int32_t initNuQi, int32_t revAniTime) {
  VEYRUN_HOTFIX(&BaseActive::ReviveToActor, this, syHp, initNuQi, revAniTime);
  BattleRoleVo& record = *battleRoleVo;
  battleControl->battleCenter->ClearAllTagAboutThis(this, false);
  activeBuff->ClearAllBuff();
  ClearAllBuffFx();
  StartReviveStripReading(revAniTime);
  record.nuqi = BattleMath::WrapMul(initNuQi, record.nuqiMax) / 100;
  // 30 percent of 5000 gives 1500; fractions are dropped. The value must be above 0, or
  // StartDeadStripReading carries on with the death.
  record.hp = BattleMath::Div(BattleMath::WrapMul(record.initHp, int64_t{syHp}), int64_t{100});
  record.now_camp = record.initCamp;
  record.enemy_camp = record.initCamp == 1 ? 2 : 1;
  stateVo->ifKuiLei = false;
}

void BaseActive::StartReviveStripReading(int32_t fuHuoAniTime) {
  VEYRUN_HOTFIX(&BaseActive::StartReviveStripReading, this, fuHuoAniTime);
  StateVo& state = *stateVo;
  const int64_t nowFrame = NowFrame();
  // Both positions share the one new vector, as the rules assign it; later moves assign new ones.
  const std::shared_ptr<BattleV2> p = BatTool::GetVector2ByV2Int(*state.nowPos);
  // A copy, so that a later change of the current cell does not shift the old one as well.
  state.oldPos = state.nowPos->Clone();
  state.oldPosV2 = p;
  state.nowPosV2 = p;
  endMoveFrame = nowFrame;
  // Only a fighter already past the reviving state needs a free cell, as others may have taken its
  // own meanwhile. One revived straight out of action stays where it is.
  if (state.state > StateDefine::REVIVE && battleControl->battleMapModel) {
    const std::shared_ptr<BattleV2> c =
        battleControl->battleMapModel->GetMinDesFreePos(*state.nowPos, *state.nowForward);
    // The old column with the new row, as the rules have it; the position is the free cell's.
    state.nowPos->y = c->y;
    state.oldPos->x = c->y;
    state.nowPosV2 = BatTool::GetVector2ByV2Int(*c);
    state.oldPosV2->x = state.nowPosV2->y;
  }
  state.state = StateDefine::REVIVE;
  state.targetEnemy = nullptr;
  state.reviveFrame = nowFrame + fuHuoAniTime;
}

void BaseActive::ReviveLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::ReviveLogic, this, nowFrame);
  StateVo& state = *stateVo;
  // The fighter is still reviving on reviveFrame itself and acts from the frame after. It picks a
  // target at once, since the revive had cleared the old one.
  if (state.reviveFrame >= nowFrame) return;
  state.state = StateDefine::NONE;
  HpBarInit();
  HeroAniChange(9, "");
  GetBestLockTargetEnemy(nowFrame);
}

void BaseActive::ReviveTothePuppet(int32_t xiShuParm, int32_t newCamp, int64_t haveTime, int32_t aniNeedTime,
                                   int32_t infoIndex, int32_t infoHeroId, BaseActive* zhuRen) {
  VEYRUN_HOTFIX(&BaseActive::ReviveTothePuppet, this, xiShuParm, newCamp, haveTime, aniNeedTime, infoIndex, infoHeroId,
                zhuRen);
}

void BaseActive::AddWangLingJunTuan(int32_t xiShuParm, int32_t newCamp, int64_t haveTime, int32_t aniNeedTime,
                                    int32_t infoIndex, int32_t infoHeroId, BaseActive* zhuRen) {
  VEYRUN_HOTFIX(&BaseActive::AddWangLingJunTuan, this, xiShuParm, newCamp, haveTime, aniNeedTime, infoIndex, infoHeroId,
                zhuRen);
  // The camp, the animation time and the record numbers given are not used: the master's serve.
  (void)newCamp, (void)aniNeedTime, (void)infoIndex, (void)infoHeroId;
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticZhaoHuanVo* row =
      store && store->staticZhaoHuanPool ? store->staticZhaoHuanPool->GetStaticDataVo(kPuppetTroopRow) : nullptr;
  // Without the summon row or a master no puppet is raised, and the caller carries on with the
  // death.
  if (!row || !zhuRen) return;
  const BattleRoleVo& master = *zhuRen->battleRoleVo;
  std::vector<AttributeVo> atts;
  for (const AttributeVo& a : master.atbVoList) {
    // Only hit points, attack and the two defences are inherited from the master; its other
    // attributes are left out.
    if (a.attLogic != AttributeDefine::HP && a.attLogic != AttributeDefine::Core_Attack &&
        a.attLogic != AttributeDefine::Phy_Defence && a.attLogic != AttributeDefine::Magic_Defence)
      continue;
    // Rounds the product, then divides in whole numbers: 155 at 30 percent is 4650 and becomes 46,
    // not 46.5.
    const auto scale = [xiShuParm](double v) { return static_cast<double>(BattleMath::Round64(v * xiShuParm) / 100); };
    atts.emplace_back(a.attLogic, scale(a.attValue), scale(a.addValue));
  }
  // The critical values come from the summon row and are not scaled by xiShuParm. A 0 is not
  // added, as a missing attribute reads as 0 anyway.
  const std::pair<int32_t, int32_t> crits[] = {{AttributeDefine::Cri, row->zhwBaoJi},
                                               {AttributeDefine::Cri_Damage_Percent, row->zhwBaoShang},
                                               {AttributeDefine::BaoShangKangXing, row->zhwBaoShangDiKang},
                                               {AttributeDefine::Cri_Kang, row->zhwKangBao}};
  for (const auto& [code, value] : crits)
    if (value > 0) atts.emplace_back(code, value);
  KuiLeiVo puppet;
  puppet.model = battleRoleVo->model;
  // Looks and normal attack come from the fallen fighter, strength from the master. If several
  // skills have judge level 1, the last one is taken.
  for (const auto& skill : battleRoleVo->battleSkillVos)
    if (skill && skill->battleJudgeLv == 1 && skill->staticSkillVo) puppet.puGongId = skill->staticSkillVo->id;
  const BattleV2& cell = *stateVo->nowPos;
  // The puppet stands on the cell of the fallen fighter and fights for the camp its master is in
  // now.
  BaseActive* raised = battleControl->battleCenter->AddZhaoHuanWuActor(
      *row, BattleMath::ToInt32(cell.x), BattleMath::ToInt32(cell.y), master.now_camp, master, atts, &puppet);
  if (!raised) return;
  BattleRoleVo& vo = *raised->battleRoleVo;
  vo.nuqi = 0;
  vo.infoIndex = master.infoIndex;
  vo.infoHeroId = master.infoHeroId;
  StateVo& s = *raised->stateVo;
  // Turns the new summon into a puppet. ifKuiLei makes UpdateLiveTime count down haveTime and
  // blocks later anger gains; with ifZhaoHuanWu off, its death is not reported as that of a
  // summon.
  s.limitedLifeTime = haveTime;
  s.isWhoKuiLeiActor = zhuRen;
  s.ifKuiLei = true;
  s.ifZhaoHuanWu = false;
  s.ifCanBeZhiLiao = row->ifCanGetZhiLiao;
  zhuRen->stateVo->ownSummoneds.push_back(raised);
}

// Counts the purple shield on both sides: 300 of 1000 hit points with a shield of 100 of 200 is
// 400 of 1200, so 33. The clamp keeps a wrapped product or a negative value within 0 to 100.
int32_t BaseActive::GetHealthPercentage() const {
  VEYRUN_HOTFIX(&BaseActive::GetHealthPercentage, this);
  const BattleRoleVo& record = *battleRoleVo;
  const int64_t maximum = WrapAdd(record.initHp, activeBuff->maxPurpleShield);
  const int64_t now = WrapAdd(record.hp, activeBuff->nowPurpleShield);
  const int64_t percent = BattleMath::Div(BattleMath::WrapMul(now, int64_t{100}), maximum);
  return static_cast<int32_t>(std::clamp<int64_t>(percent, 0, 100));
}

// Returns a maximum, not the current hit points: the bare one for true, with the room of the
// purple shield added for false.
int64_t BaseActive::GetNowShowHp(bool ifUseInitHp) const {
  VEYRUN_HOTFIX(&BaseActive::GetNowShowHp, this, ifUseInitHp);
  return WrapAdd(battleRoleVo->initHp, ifUseInitHp ? 0 : activeBuff->maxPurpleShield);
}

// Main players, puppets, fighters past DYING and those under the anger-blocking buff gain nothing.
// The gain is the own value less the reduction set by the other side.
void BaseActive::AddNuQi(bool ifHitTarget, BaseActive* aboutActor) {
  VEYRUN_HOTFIX(&BaseActive::AddNuQi, this, ifHitTarget, aboutActor);
  BattleRoleVo& vo = *battleRoleVo;
  StateVo& state = *stateVo;
  if (state.state > StateDefine::DYING || vo.ifPlayer || state.ifKuiLei ||
      activeBuff->GetIfHaveByBuffType(B::YueZhiNiNanInSkill))
    return;
  int32_t gain = 0;
  if (ifHitTarget) {
    const BaseActive* target = state.targetEnemy;
    gain = WrapSub(actorLogAsb->GetAtk_NuQi(), target ? target->stateVo->WhenBeAtk_MakeAtkGetNuQiDown : 0);
    if (state.ifZhaoHuanWu && state.isWhoZhaoHuanWuActor) {
      BaseActive& owner = *state.isWhoZhaoHuanWuActor;
      // A summon's hit can feed its summoner: both get the same n points, the owner through its
      // own checks.
      const int32_t n = Round32(owner.GetLeiJiaCanShuBeiDongByType(P::ZhaoHuanWuPuGongHuiNeng));
      if (n >= 1) {
        owner.AddExcessEnergyPoint(n);
        gain = WrapAdd(gain, n);
      }
    }
  } else {
    gain = WrapSub(actorLogAsb->GetBeAtk_NuQi(), aboutActor ? aboutActor->stateVo->whenAtk_MakeBeAtkGetNuQiDown : 0);
  }
  // A reduction can cancel a gain but never drains anger: 20 less 30 counts as 0.
  if (gain < 0) gain = 0;
  vo.nuqi = std::min(WrapAdd(vo.nuqi, gain), vo.nuqiMax);
  HpBarUpdateView();
}

// Takes negative points as well. The blocking buff stops gains only, so losses still go through
// under it, while a puppet is left out either way.
void BaseActive::AddExcessEnergyPoint(int32_t points) {
  VEYRUN_HOTFIX(&BaseActive::AddExcessEnergyPoint, this, points);
  if (points == 0) return;
  if (points > 0 && activeBuff->GetIfHaveByBuffType(B::YueZhiNiNanInSkill)) return;
  if (stateVo->ifKuiLei) return;
  BattleRoleVo& vo = *battleRoleVo;
  vo.nuqi = std::min(WrapAdd(vo.nuqi, points), vo.nuqiMax);
  // The blocking buff ends only when a loss goes beyond what is there. With 30 anger a loss of 30
  // leaves the buff working, a loss of 31 switches it off.
  if (vo.nuqi < 0) {
    vo.nuqi = 0;
    if (const std::shared_ptr<BuffVo> buff = activeBuff->GetOnlyBuffVoByType(B::YueZhiNiNanInSkill))
      buff->ifWorking = false;
  }
  HpBarUpdateView();
}

// The percentage is of the full bar, not of the present anger: 15 percent with a bar of 1000 adds
// 150. Zero and negative values are ignored, so this cannot take anger away.
void BaseActive::AddExcessEnergy(int32_t percent) {
  VEYRUN_HOTFIX(&BaseActive::AddExcessEnergy, this, percent);
  if (stateVo->ifKuiLei || percent <= 0 || activeBuff->GetIfHaveByBuffType(B::YueZhiNiNanInSkill)) return;
  BattleRoleVo& vo = *battleRoleVo;
  vo.nuqi = std::min(WrapAdd(vo.nuqi, BattleMath::WrapMul(percent, vo.nuqiMax) / 100), vo.nuqiMax);
  HpBarUpdateView();
}

void BaseActive::AddMainNuQi() {
  VEYRUN_HOTFIX(&BaseActive::AddMainNuQi, this);
  BattleRoleVo& vo = *battleRoleVo;
  // A 32-bit sum, wrapping as the rules' does.
  vo.nuqi = std::min(WrapAdd(vo.nuqi, vo.huiNuMeiMiao), vo.nuqiMax);
  HpBarUpdateView();
}

// Stops at 0 and, unlike a negative AddExcessEnergyPoint, leaves the blocking buff as it is.
void BaseActive::LoseNuQi(int32_t points) {
  VEYRUN_HOTFIX(&BaseActive::LoseNuQi, this, points);
  if (points <= 0) return;
  BattleRoleVo& vo = *battleRoleVo;
  vo.nuqi = std::max(WrapSub(vo.nuqi, points), 0);
  HpBarUpdateView();
}

void BaseActive::FanHuanNuQi() {
  VEYRUN_HOTFIX(&BaseActive::FanHuanNuQi, this);
  // With a count of 2 the call leaves 1 and does not touch the anger; at 0 it fills the bar.
  if (stateVo->mianFeiKaiDaTime < 1) {
    battleRoleVo->nuqi = battleRoleVo->nuqiMax;
    HpBarUpdateView();
  } else {
    stateVo->mianFeiKaiDaTime -= 1;
  }
}

void BaseActive::BaoNuAngerPointChange(int32_t changNum) {
  VEYRUN_HOTFIX(&BaseActive::BaoNuAngerPointChange, this, changNum);
  // The names are references into StateVo, so writing to current changes the stored value. Only
  // the limit in the direction of the change is applied: from 4 with a range of 0 to 5, +3 gives 5
  // and -7 gives 0.
  auto& [current, maximum, minimum] = stateVo->baoNuPointData;
  current = WrapAdd(current, changNum);
  current = changNum >= 1 ? std::min(current, maximum) : std::max(current, minimum);
}

void BaseActive::UpdateMainPlayerOnFm(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateMainPlayerOnFm, this, nowFrame);
  // Front to back, the reverse of CheckUseSkill: the earliest slot that takes effect wins, and at
  // most one does per call.
  for (const auto& judge : skillJudges) {
    if (judge->ZhiJieShengXiao()) return;
  }
}

void BaseActive::MainPlayerUseSki(int32_t indexId) {
  VEYRUN_HOTFIX(&BaseActive::MainPlayerUseSki, this, indexId);
  // A slot the main player has no judge for is ignored like any other unknown slot.
  if (indexId < 0 || indexId > 2 || static_cast<size_t>(indexId) >= skillJudges.size()) return;
  skillJudges[static_cast<size_t>(indexId)]->ZhiJieShengXiao();
}

// Looks for a living summon in the own list whose ls_SLTypeActorLv equals the given level; list
// entries may be null and are skipped.
bool BaseActive::GetIfHaveLabelZHW(int32_t fromSkiLv) const {
  VEYRUN_HOTFIX(&BaseActive::GetIfHaveLabelZHW, this, fromSkiLv);
  for (BaseActive* summoned : stateVo->ownSummoneds) {
    if (summoned && summoned->stateVo->isWhoZhaoHuanWuActor && summoned->battleRoleVo->hp > 0 &&
        summoned->stateVo->ls_SLTypeActorLv == fromSkiLv) {
      return true;
    }
  }
  return false;
}

// Searches all fighters of the battle instead of ownSummoneds and matches the summoner by record
// index. Dead summons do not count.
bool BaseActive::GetOwnIfHaveZHW() const {
  VEYRUN_HOTFIX(&BaseActive::GetOwnIfHaveZHW, this);
  for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
    const BaseActive* owner = actor->stateVo->isWhoZhaoHuanWuActor;
    if (actor->battleRoleVo->hp > 0 && owner && owner->battleRoleVo->index == battleRoleVo->index) return true;
  }
  return false;
}

}  // namespace Veyrun
