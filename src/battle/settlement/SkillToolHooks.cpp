// The after-hit step and the damage records: the statistics of one settled hit and its line in
// the battle trace.

#include <algorithm>
#include <memory>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BuffVo.h"
#include "battle/services/BlockPool.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

using BattleMath::Div;
using BattleMath::Round32;
using BattleMath::WrapAdd;
using BattleMath::WrapMul;
using Settlement::Each;
using Settlement::First;
using Settlement::JudgeLv;
using Settlement::SkillId;

// Carries out what follows a settled hit: statistics, a trace line, and the passives, buffs and
// halos that answer the damage. HurtSettlement calls AddSendDmgData, then AddDamageLog, and last
// ExecuteWhenOneDmgEftEnd, because the records need the hit points already changed. That last step
// may hurt or heal again and so re-enter HurtSettlement, which is why buffs are walked through
// BuffWalk, on a pooled copy held by the battle centre.
int32_t Settlement::SkillId(const BattleSkillVo* skill) {
  return skill && skill->staticSkillVo ? skill->staticSkillVo->id : 0;
}

// Copies the buffs of one type, so a settlement started inside the walk can change the actor's
// buffs without disturbing the loop. The copied shared pointers keep each record alive until the
// walk ends.
Settlement::BuffWalk::BuffWalk(BattleControl& control, BaseActive& actor, int32_t type)
    : centre_(*control.battleCenter) {
  auto& pool = centre_.buffWalks;
  // The pool grows only when walks nest deeper than before: with two lists and two walks open, a
  // third is added. The lists are held by unique_ptr, so their addresses survive a reallocation of
  // the vector.
  if (centre_.buffWalksInUse == pool.size()) pool.push_back(std::make_unique<ActiveBuffComponent::BuffList>());
  list_ = pool[centre_.buffWalksInUse++].get();
  const ActiveBuffComponent::BuffList& found = actor.activeBuff->GetBuffVoByType(type);
  list_->assign(found.begin(), found.end());
}

// Only the count goes down, so walks must end in the reverse order of their start; keeping them as
// scoped locals ensures this.
Settlement::BuffWalk::~BuffWalk() {
  list_->clear();  // holds no record past the walk, so it can be reused
  --centre_.buffWalksInUse;
}

void Settlement::SaveHit(BattleControl* control, const BattleRoleVo& credited, int32_t code, int64_t parm) {
  if (BattleModel* model = control ? control->battleModel.get() : nullptr)
    model->SaveOnHitBattleInfo(credited.now_camp, credited.infoIndex, credited.infoHeroId, code, parm);
}

void Settlement::RaiseDamageShown() {
  EventCenter& events = EventCenter::instance();
  if (events.HasList(GameEventTypeDefine::CeShiShowDmgWhenBattle))
    events.CallEvent(GameEventTypeDefine::CeShiShowDmgWhenBattle);
}

// endDmg is 0 for an immune target or a fully absorbed hit. The steps guarded by hit are then
// skipped, while the 1040 heal, the 1222 buffs and the halos can still run.
void SkillTool::ExecuteWhenOneDmgEftEnd(BattleSkillVo* skillVo, BaseActive* attack, BaseActive* target, int32_t dmgType,
                                        int64_t endDmg, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::ExecuteWhenOneDmgEftEnd, skillVo, attack, target, dmgType, endDmg, battleControl);
  if (!attack || !target) return;
  BaseActive& atk = *attack;
  BaseActive& tgt = *target;
  BattleRoleVo& avo = *atk.battleRoleVo;
  BattleRoleVo& tvo = *tgt.battleRoleVo;
  const bool hit = endDmg >= 1;
  const int64_t now = battleControl.battleCenter->nowFrame;
  const int32_t lv = JudgeLv(skillVo);
  // zhongzu selects one attribute from each of two groups of four: for 2, attribute 66 is the
  // attacker's gain and 70 the enemy camp's loss. The range check keeps the index inside these
  // groups.
  if (hit && tvo.hp == 0 && avo.zhongzu >= 0 && avo.zhongzu <= 3) {
    atk.AddExcessEnergyPoint(Round32(atk.GetAttributeValue(64 + avo.zhongzu)));
    MakeAllCampActorLoseNuQi(avo.enemy_camp, Round32(atk.GetAttributeValue(68 + avo.zhongzu)), battleControl);
  }
  if (lv == 5) {
    if (hit) {
      Each(atk, 1007,
           [&](const BeiDongVo& p) { TreatSettlement(&atk, &atk, 3, p.Parm(0), endDmg, skillVo, battleControl); });
      if (First(atk, 1012)) {
        const int32_t n = BatTool::GetEqualCampMouZuNum(skillVo->tempEft_actorCamp, 2, battleControl);
        Each(atk, 1012, [&](const BeiDongVo& p) {
          TreatSettlement(&atk, &atk, 3, p.Parm(0) * n, endDmg, skillVo, battleControl);
        });
      }
      // The wait is strict: with oldTakeEftTime 100 and Parm(1) 300, a kill at frame 400 gives
      // nothing and one at 401 does. The time is stored only when the effect fires.
      if (const std::shared_ptr<BeiDongVo> p = atk.GetOnlyBeiDongByType(1013);
          p && tvo.hp == 0 && WrapAdd(p->oldTakeEftTime, static_cast<int64_t>(BattleMath::ToInt32(p->Parm(1)))) < now) {
        skillVo->oldUseFrame = -9999;
        atk.AddExcessEnergy(100);
        skillVo->BoolHds1013 = true;
        p->oldTakeEftTime = now;
      }
      if (const BeiDongVo* p = First(atk, 1074); p && tvo.hp == 0) {
        skillVo->oldUseFrame = -9999;
        atk.AddExcessEnergy(BattleMath::ToInt32(p->Parm(0)));
      }
      if (const BeiDongVo* p = First(atk, 1042))
        HurtSettlement(&atk, &tgt, 3, 100,
                       Div(WrapMul(endDmg, static_cast<int64_t>(Round32(p->Parm(0)))), int64_t{100}),
                       p->fromSkiVo.get(), false, battleControl);
      if (const BeiDongVo* p = First(atk, 1052)) {
        // Parm(0) is rounded to a whole percent first: damage 1000 with 12.4 gives 1000 · 12 / 100
        // = 120. The same amount is passed for each friend, not a split of it.
        const int64_t amount = Div(WrapMul(endDmg, static_cast<int64_t>(Round32(p->Parm(0)))), int64_t{100});
        // Each heal may settle more; the list is this walk's own.
        SpareVector<std::vector<BaseActive*>> friends;
        BatTool::GetCampAllCanGetHpHeroInto(avo.now_camp, battleControl.battleCenter->GetAllActiveList(), *friends);
        for (BaseActive* f : *friends) TreatSettlement(&atk, f, 2, 0, amount, skillVo, battleControl);
      }
    }
    if (const BeiDongVo* p = First(atk, 1040)) TreatSettlement(&atk, &atk, 1, p->Parm(0), 0, skillVo, battleControl);
  }
  if (hit) {
    // Each strike-back settles anew and may query the target's buffs by type again.
    for (int32_t type : {23, 33}) {
      // These answers are passed as buff damage, so HurtSettlement returns before the after-hit
      // step and two fighters with such buffs cannot strike back at each other without end.
      const Settlement::BuffWalk walk(battleControl, tgt, type);
      for (const std::shared_ptr<BuffVo>& b : walk.list())
        HurtSettlement(&tgt, &atk, 30, b->parm, endDmg, b->from_skiVo.get(), true, battleControl);
    }
    if (const std::shared_ptr<BuffVo> b = tgt.activeBuff->GetOnlyBuffVoByType(105)) {
      // Class 1 is answered with type 30 and class 0, which includes unlisted damage types, with
      // 31. Classes 2 and 3 get no answer.
      const int32_t cls = GetJieKeFanShangType(dmgType);
      if (cls == 0 || cls == 1)
        HurtSettlement(&tgt, &atk, cls == 1 ? 30 : 31, b->parm, endDmg, b->from_skiVo.get(), true, battleControl);
    }
    if (const BeiDongVo* p = First(tgt, 1124))
      HurtSettlement(&tgt, &atk, 30, p->Parm(0), endDmg, p->fromSkiVo.get(), false, battleControl);
    // Works for one hit: the slot is emptied even if the attacker has no hit points left and is
    // not struck. The local shared pointer keeps the passive alive through the nested settlement.
    if (const std::shared_ptr<BeiDongVo> p = tgt.stateVo->beiDong1225) {
      if (avo.hp >= 1) HurtSettlement(&tgt, &atk, 31, p->Parm(0), endDmg, p->fromSkiVo.get(), false, battleControl);
      tgt.stateVo->beiDong1225 = nullptr;
    }
    for (int32_t type : {17, 112}) {
      // Type 17 applies at any level, type 112 only after a level 1 hit whose attacker has
      // survived the strike-backs above.
      if (type == 112 && (lv != 1 || avo.hp < 1)) continue;
      const Settlement::BuffWalk walk(battleControl, atk, type);
      for (const std::shared_ptr<BuffVo>& b : walk.list())
        TreatSettlement(&atk, &atk, 3, b->parm, endDmg, skillVo, battleControl);
    }
    Each(atk, 1073, [&](const BeiDongVo& p) {
      if (Settlement::HasBuffId(atk, Round32(p.Parm(0))))
        TreatSettlement(&atk, &atk, 3, p.Parm(1), endDmg, skillVo, battleControl);
    });
    if (lv == 1 || lv == 5) {
      if (const BeiDongVo* p = First(atk, 1132); p && Settlement::HasBuffId(tgt, Round32(p->Parm(0))))
        TreatSettlement(&atk, &atk, 2, 0, Div(WrapMul(endDmg, static_cast<int64_t>(Round32(p->Parm(1)))), int64_t{100}),
                        skillVo, battleControl);
    }
    if (&atk != &tgt && atk.stateVo->initXiXue > 0)
      TreatSettlement(&atk, &atk, 3, atk.stateVo->initXiXue, endDmg, skillVo, battleControl);
    if (avo.zhongzu == 3 && tvo.hp >= 1) {
      const std::shared_ptr<BuffVo> b = tgt.activeBuff->GetOnlyBuffVoByType(111);
      BaseActive* from = b ? b->from_actor : nullptr;
      if (const std::shared_ptr<BeiDongVo> p = from ? from->stateVo->beiDong1218 : nullptr) {
        const int64_t c = Div(
            BattleMath::ToInt64(p->Parm(1) * static_cast<double>(from->battleRoleVo->GetShuXingAtk())), int64_t{100});
        const int64_t h = Div(WrapMul(tvo.hp, static_cast<int64_t>(Round32(p->Parm(0)))), int64_t{100});
        // The smaller value counts: attack 5000 with Parm(1) 200 gives 10000, 40000 hit points
        // with Parm(0) 10 give 4000, so 4000 is passed on. The attack is that of the actor who
        // placed buff 111, but the present attacker deals the hit.
        HurtSettlement(&atk, &tgt, 13, 100, std::min(c, h), skillVo, true, battleControl);
      }
    }
  }
  if ((lv == 4 || lv == 5) && tvo.hp >= 1) {
    Each(atk, 1222, [&](const BeiDongVo& p) {
      TongYongAddBuff(&atk, &tgt, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), 1, p.fromSkiVo.get(), battleControl);
    });
  }
  const BattleSkiUnitCenter::Halos& halos = HalosOfType(&battleControl, 2010);
  for (size_t i = 0; i < halos.size(); ++i) {
    const std::shared_ptr<HaloVo> halo = halos[i];
    // The halo must stand on the target's side; its owner then puts the buff on the attacker, even
    // when no damage was done.
    if (!halo || halo->ownVo->now_camp != tvo.now_camp ||
        !Settlement::HasBuffId(tgt, Round32(Settlement::HaloParm(*halo, 0))))
      continue;
    if (BaseActive* owner = halo->ownActor())
      TongYongAddBuff(owner, &atk, Settlement::HaloParm(*halo, 1), Settlement::HaloParm(*halo, 2),
                      Settlement::HaloParm(*halo, 3), Settlement::HaloParm(*halo, 4), 1, halo->frmoeSkiVo.get(),
                      battleControl);
  }
}

void SkillTool::MakeAllCampActorLoseNuQi(int32_t camp, int32_t loseNuQi, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::MakeAllCampActorLoseNuQi, camp, loseNuQi, battleControl);
  // Losses out of range are ignored, not clamped: 1200 takes nothing from anyone.
  if (loseNuQi < 1 || loseNuQi > 1000) return;
  const auto& fighters = battleControl.battleCenter->GetAllActiveList();
  for (size_t i = 0; i < fighters.size(); ++i) {
    BaseActive* f = fighters[i].get();
    if (f && f->battleRoleVo->hp >= 1 && f->battleRoleVo->ifBuZhenHero && f->battleRoleVo->now_camp == camp)
      f->AddExcessEnergyPoint(-loseNuQi);
  }
}

void SkillTool::AddSendDmgData(BaseActive* attack, BaseActive* target, int64_t trueDmg, int64_t endDmg,
                               int64_t loseHuDun, BattleSkillVo* skillVo) {
  VEYRUN_HOTFIX(&SkillTool::AddSendDmgData, attack, target, trueDmg, endDmg, loseHuDun, skillVo);
  if (!attack || !target) return;
  BattleControl* control = attack->battleControl;
  BaseActive* credited = attack;
  // The actor in isWhoZhaoHuanWuActor takes precedence over isWhoKuiLeiActor. The credit moves one
  // step only, even if the credited actor has such a link itself.
  if (attack->stateVo->isWhoZhaoHuanWuActor)
    credited = attack->stateVo->isWhoZhaoHuanWuActor;
  else if (attack->stateVo->isWhoKuiLeiActor)
    credited = attack->stateVo->isWhoKuiLeiActor;
  const auto save = [control](const BaseActive& who, int32_t type, int64_t parm) {
    Settlement::SaveHit(control, *who.battleRoleVo, type, parm);
  };
  save(*credited, 8, trueDmg);
  save(*target, 1, trueDmg);
  save(*credited, 0, endDmg);
  save(*credited, 5, loseHuDun);
  // The three totals are filed again by kind of attack. A plain level 1 hit with 300 lost, 200
  // shielded and 500 in all writes 3:300, 6:200 and 9:500; other hits use 4, 7 and 10.
  const bool plain = JudgeLv(skillVo) == 1 && !skillVo->ifPuGongQiangHua;
  save(*credited, plain ? 3 : 4, trueDmg);
  save(*credited, plain ? 6 : 7, loseHuDun);
  save(*credited, plain ? 9 : 10, endDmg);
  Settlement::RaiseDamageShown();
  StateVo& ts = *target->stateVo;
  if (ts.state > StateDefine::TUJI && !ts.ifDiuShiShouDie) {
    // The flag makes a defeat count once, so later hits on the same fallen target add no second
    // entry under code 12.
    ts.ifDiuShiShouDie = true;
    credited->ChangeLianSha();
    save(*credited, 12, 0);
  }
}

void SkillTool::AddDamageLog(BaseActive* attack, BaseActive* target, int32_t dmgType, int64_t endDmg,
                             BattleSkillVo* skillVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::AddDamageLog, attack, target, dmgType, endDmg, skillVo, battleControl);
  (void)dmgType;
  if (!attack || !target) return;
  battleControl.trace().Add(battleControl.battleCenter->surplusFrame, " attackIndex:", attack->battleRoleVo->index,
                            " targetIndex:", target->battleRoleVo->index, " skillId:", SkillId(skillVo),
                            " damage:", endDmg, "\n");
}

}  // namespace Veyrun
