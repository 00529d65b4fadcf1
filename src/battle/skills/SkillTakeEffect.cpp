/*
 * Works out whom one hit reaches and drives its effects over them. Create copies the execution's
 * state into members, MakeGetEftTargets fills allTargets from the rule code and its parameters,
 * and the passives and ExecutreEftToOneTag then work through that list. Create returns a reference
 * to allTargets, so the next hit through the same applier overwrites what a caller still holds.
 * The skill object carries state from hit to hit: the damage of the previous one and the targets
 * already picked.
 */
#include "battle/skills/SkillTakeEffect.h"

#include <string>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/PasSkiEftVo.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::ToInt32;
using BattleMath::WrapAdd;
using S = SkillDefine;

bool Visible(const BaseActive* actor) { return actor && !actor->stateVo->ifYinShen(); }

// A bad target rule of an effect row, logged once per battle, row and fault.
void LogBadRule(const BattleControl* control, int32_t rowId, int32_t code, const char* fault) {
  LogRowFaultOnce(control, "Config/SkillEffect", rowId,
                  ": target rule " + std::to_string(code) + " " + fault + "; its hits find nothing");
}

}  // namespace

double SkillTakeEffect::Parm(size_t i) const { return BeiDongVo::ParmOf(findTagParms.get(), i, findTagType); }

int32_t SkillTakeEffect::TruncParm(size_t i) const { return ToInt32(Parm(i)); }

// Drops null actors, and hidden ones on request, but does not look for duplicates; the
// nearest-actor rules avoid repeats by searching with allTargets as the list to leave out.
void SkillTakeEffect::AddIf(BaseActive* actor, bool visibleOnly) {
  if (actor && (!visibleOnly || Visible(actor))) allTargets.push_back(actor);
}

void SkillTakeEffect::Append(const std::vector<BaseActive*>& actors) {
  allTargets.insert(allTargets.end(), actors.begin(), actors.end());
}

// The execution, its skill and the control must be set, while targetData, skiEffectVo and fdVo may
// be null. The eftVos list is held by pointer and has to outlive the call. ifWorking covers the
// whole time allTargets is being filled and walked, so both exits must clear it.
const std::vector<BaseActive*>& SkillTakeEffect::Create(BaseSkillExecute* skub, const PasSkiEftVo* fdVo,
                                                        const std::vector<PasSkiEftVo>& eftVos, bool ifChuFaBeiDong,
                                                        BattleControl* batControl) {
  ifWorking = true;
  battleControl = batControl;
  skillVo = skub->skillVo;
  BattleSkillVo& skill = *skillVo;
  skill.ifFengNu1 = skub->ifFengNu;
  // The order matters: the last hit's damage is saved before the counter restarts. If hit one
  // recorded 300, HealByOldDmg in hit two reads 300. This happens before targets are sought, so a
  // hit that finds nobody still moves the values on.
  skill.tempOldEftDmg = skill.tempNowEftDmg;
  skill.tempNowEftDmg = 0;
  ownActive = skub->ownActive;
  nowSkiTarget = skub->targetData ? skub->targetData->keyActor : nullptr;
  nowSkiPos = skub->nowSkiPos;
  nowSkillForward = skub->nowSkillForward;
  frameFlyDis = skub->frameDis;
  rowId_ = skub->skiEffectVo ? skub->skiEffectVo->id : 0;
  findTagType = fdVo ? fdVo->skiLogType : 0;
  findTagParms = fdVo ? fdVo->skiParms : nullptr;
  eftVoList = &eftVos;
  MakeGetEftTargets();
  if (allTargets.empty()) {
    ifWorking = false;
    return allTargets;
  }
  targetNum = static_cast<int32_t>(allTargets.size());
  if (ifChuFaBeiDong) ExcuteSkiHitBeforeTakeEft();
  // Entries are the outer loop: all targets take the first entry before any takes the second, so
  // later entries see its result on the whole list. The index w becomes the place that NuoNuoHeal
  // uses for its falloff.
  for (size_t e = 0; e < eftVoList->size(); ++e) {
    const PasSkiEftVo& entry = (*eftVoList)[e];
    for (size_t w = 0; w < allTargets.size(); ++w) {
      BaseActive* target = allTargets[w];
      ExecutreEftToOneTag(target, entry, static_cast<int32_t>(w));
      if (ifChuFaBeiDong) ExcuteSkiHitAfterTakeEftWitch(target);
    }
  }
  if (ifChuFaBeiDong) ExcuteSkiHitAfterTakeEft();
  ifWorking = false;
  return allTargets;
}

void SkillTakeEffect::Reserve(size_t fighters) {
  VEYRUN_HOTFIX(&SkillTakeEffect::Reserve, this, fighters);
  // Clearing a vector keeps its capacity, so later hits within this size fill the lists without
  // allocating.
  allTargets.reserve(fighters);
  found_.reserve(fighters);
}

void SkillTakeEffect::MakeGetEftTargets() {
  VEYRUN_HOTFIX(&SkillTakeEffect::MakeGetEftTargets, this);
  // Clearing comes before any early return, so a failed rule leaves an empty list and Create stops
  // without passives or effects.
  allTargets.clear();
  if (!findTagParms || !ownActive) return;
  // The rules below read parameters 0 to 2 and no further, so this one check covers them all.
  if (findTagParms->size() < 3) {
    LogBadRule(battleControl, rowId_, findTagType, "has fewer than 3 parameters");
    return;
  }
  BattleControl& control = *battleControl;
  const auto& all = control.battleCenter->GetAllActiveList();
  const BattleSkillVo& skill = *skillVo;
  // These camps come from the skill; the friend rules further down read the caster's own now_camp
  // instead.
  const int32_t enemy = skill.tempEft_enemyCamp;
  const int32_t ally = skill.tempEft_actorCamp;
  const int32_t radius = ownActive->excRadiu;
  // Codes above 1000 look for allies. Camp and visibility both follow from this, which lets paired
  // enemy and partner rules share one body; the shared filter drops hidden fighters only among
  // enemies.
  const bool forAllies = findTagType > 1000;
  const int32_t camp = forAllies ? ally : enemy;
  const bool visibleOnly = !forAllies;
  BaseActive* key = nowSkiTarget;
  const auto filtered = [&](const std::vector<BaseActive*>& found) {
    for (BaseActive* a : found) AddIf(a, visibleOnly);
  };
  const auto without = [&](const std::vector<BaseActive*>& found, const BaseActive* out) {
    for (BaseActive* a : found)
      if (a != out) AddIf(a, visibleOnly);
  };
  switch (findTagType) {
    case S::EftTarget_AcotrRoundEenmy:
    case S::EftTarget_AcotrRoundPartner:
      if (!key) return;
      // p0 itself, not its truncation: 1.5 takes the area around the key actor.
      if (Parm(0) == 1) {
        if (key->battleRoleVo->now_camp == camp && (!visibleOnly || Visible(key))) allTargets.push_back(key);
        return;
      }
      // The reach is the caster's excRadiu plus parameter 1, so 40 and 200 search within 240.
      // found_ is filled and read at once, which is why the rules can share it.
      BatTool::GetInLogicDisSelfsInto(*key->stateVo->nowPosV2, WrapAdd(radius, TruncParm(1)), camp, forAllies, control,
                                      found_);
      filtered(found_);
      return;
    case S::EftTarget_SkillRoundEenmy:
    case S::EftTarget_SkillRoundPartner:
      BatTool::GetInLogicDisSelfsInto(*nowSkiPos, WrapAdd(radius, TruncParm(1)), camp, forAllies, control, found_);
      filtered(found_);
      return;
    case S::EftTarget_AcotrRoundEnemyButActor:
    case S::EftTarget_AcotrRoundPartnerButActor:
      BatTool::GetInLogicDisSelfsInto(*nowSkiPos, WrapAdd(radius, TruncParm(1)), camp, forAllies, control, found_);
      // The same circle as the skill-position rule, minus the key actor; with no key actor nobody
      // is left out.
      without(found_, key);
      return;
    case S::EftTarget_AllLiveEnemy:
    case S::EftTarget_AllLivePartner: filtered(BatTool::GetEquipCampLifeHero(camp, forAllies, all)); return;
    case S::EftTarget_BuLuSiCubeEnemy:
    case S::EftTarget_BuLuSiCubePartner:
      // The area is laid from the caster's own position; the SkillPosCube rule passes the same two
      // parameters from the skill's position.
      filtered(BatTool::GetTargetsByPosForwLWEqualCamp(*ownActive->stateVo->nowPosV2, *nowSkillForward, camp,
                                                       TruncParm(1), TruncParm(2), control));
      return;
    case S::EftTarget_FengYuCubeEnemy:
    case S::EftTarget_FengYuCubePartner:
      filtered(BatTool::GetZiDanAOECube(*nowSkiPos, *nowSkillForward, camp, TruncParm(1), frameFlyDis, control));
      return;
    case S::EftTarget_SkillSectorEnemy:
    case S::EftTarget_SkillSectorPartner:
      filtered(BatTool::GetInShanXingEqualCamp(*nowSkiPos, *nowSkillForward, WrapAdd(radius, TruncParm(1)),
                                               TruncParm(2), camp, control));
      return;
    case S::EftTarget_ShanXingNeiEnemyOutMainTarget:
      without(BatTool::GetInShanXingEqualCamp(*nowSkiPos, *nowSkillForward, WrapAdd(radius, TruncParm(1)), TruncParm(2),
                                              camp, control),
              key);
      return;
    case S::EftTarget_SkillPosCubeEnemy:
    case S::EftTarget_AcotrCubePartner:
      filtered(
          BatTool::GetTargetsInOneCubeByDatas(*nowSkiPos, *nowSkillForward, TruncParm(1), TruncParm(2), camp, control));
      return;
    case S::EftTarget_ShanDianLianEnemy: {
      if (!key || key->battleRoleVo->now_camp != enemy) return;
      AddIf(key, true);
      // Links are searched outside the list of targets: an invisible link, never listed, is
      // its own nearest one from then on.
      BaseActive* link = key;
      // Parameter 1 counts the links after the key actor: 3 gives up to four targets. A hidden
      // link is not listed but still uses up a step.
      for (int32_t n = 0; n < TruncParm(1); ++n) {
        BaseActive* next = BatTool::GetMinDisEqualCampRemList(*link->stateVo->nowPosV2, *link->stateVo->nowForward,
                                                              enemy, allTargets, all);
        if (!next) return;
        AddIf(next, true);
        link = next;
      }
      return;
    }
    case S::EftTarget_ShanDianLianPartner: {
      if (!key) return;
      allTargets.push_back(key);
      BaseActive* link = key;
      // Here parameter 1 is the total with the key actor included, so 3 gives at most three
      // targets, one fewer than the enemy chain. The key actor is taken without a camp check.
      while (static_cast<int32_t>(allTargets.size()) < TruncParm(1)) {
        BaseActive* next = BatTool::GetMinDisEqualCampRemList(*link->stateVo->nowPosV2, *link->stateVo->nowForward,
                                                              ally, allTargets, all);
        if (!next) return;
        allTargets.push_back(next);
        link = next;
      }
      return;
    }
    case S::EftTarget_ZuiJinDuoGeEnemy:
    case S::EftTarget_ZuiJinDuoGePartner: {
      if (!key || key->battleRoleVo->now_camp != camp) return;
      AddIf(key, visibleOnly);
      for (int32_t n = 0; n < TruncParm(1); ++n) {
        // Each search is measured from the key actor, not from the last one found, so the targets
        // gather around it instead of forming a chain.
        BaseActive* next = BatTool::GetMinDisEqualCampRemList(*key->stateVo->nowPosV2, *key->stateVo->nowForward, camp,
                                                              allTargets, all);
        if (!next) return;
        AddIf(next, visibleOnly);
      }
      return;
    }
    case S::EftTarget_XueShiCubeEnemy: {
      const BattleV2& from = *ownActive->stateVo->nowPosV2;
      // The box is moved ahead of the caster by the forward vector scaled with disScale and 50.
      const std::shared_ptr<BattleV2> ahead = from.Jia(*nowSkillForward->Cheng(BatTool::disScale)->Cheng(50.0f));
      filtered(BatTool::GetTargetsByPosForwLWEqualCamp(*ahead, *nowSkillForward, enemy, TruncParm(1), TruncParm(2),
                                                       control));
      return;
    }
    case S::EftTarget_LongHouRemberTarget:
      // One target per record, so an actor recorded twice is listed twice.
      for (const RemDmgVo& record : skill.remDmgLongHou) allTargets.push_back(record.dmgFromActor);
      return;
    case S::EftTarget_DuoRenYouXianXuLiYinDao:
      Append(BatTool::GetActorListByAtkAndStateInCamp(enemy, TruncParm(1), false, all));
      return;
    case S::EftTarget_DuoRenYouXianAtk: {
      const std::vector<BaseActive*> ranked = BatTool::GetActorListByAtkInCamp(enemy, false, all);
      for (size_t i = 0; i < ranked.size() && static_cast<int32_t>(i) < TruncParm(1); ++i)
        allTargets.push_back(ranked[i]);
      return;
    }
    case S::EftTarget_RemberExcSuiJiLifeTarget: {
      BattleSkillVo& own = *skillVo;
      // The first hit takes the key actor and each later one a random enemy not yet picked. The
      // memory sits on the skill, so it outlasts this hit; when no candidate is left, the hit
      // finds nobody.
      BaseActive* pick = own.kstdRemList.empty()
                             ? key
                             : BatTool::GetRandomOneEnemyNoInRemberList(enemy, own.kstdRemList, &all, control);
      if (!pick) return;
      own.kstdRemList.push_back(pick);
      allTargets.push_back(pick);
      return;
    }
    case S::EftTarget_MaxAtkFriendsAndOwn:
    case S::EftTarget_MinHpBfbFriendsAndOwn: {
      // The caster becomes the hit's key target as well, so code that reads nowSkiTarget
      // afterwards no longer sees the locked actor.
      nowSkiTarget = ownActive;
      allTargets.push_back(ownActive);
      const int32_t own = ownActive->battleRoleVo->now_camp;
      const std::vector<BaseActive*> ranked = findTagType == S::EftTarget_MaxAtkFriendsAndOwn
                                                  ? BatTool::GetMaxNeedUpBuffFirentList(own, all)
                                                  : BatTool::GetMaxNeedZhiLiaoFirentList(own, all);
      for (BaseActive* a : ranked) {
        if (a == ownActive) continue;
        // The caster is already in the list and not counted, hence the strict comparison: a
        // parameter of 2 gives the caster and two friends.
        if (static_cast<int32_t>(allTargets.size()) > TruncParm(1)) break;
        allTargets.push_back(a);
      }
      return;
    }
    case S::EftTarget_JinGuLian: {
      if (!key || key->battleRoleVo->hp < 1) return;
      allTargets.push_back(key);
      // The direction from caster to key actor is worked out once and kept for every step; only
      // the starting point moves on to the last actor found.
      const std::shared_ptr<BattleV2> fow =
          BatTool::GetForwardByTowPos(*ownActive->stateVo->nowPosV2, *key->stateVo->nowPosV2);
      BaseActive* current = key;
      for (int32_t n = 0; n < TruncParm(2); ++n) {
        BaseActive* next = BatTool::GetOneInShanXingEqualCamp(*current, *fow, TruncParm(1), TruncParm(0),
                                                              ownActive->battleRoleVo->enemy_camp, control);
        if (!next) return;
        allTargets.push_back(next);
        current = next;
      }
      return;
    }
    case S::EftTarget_MinHpBfbFriendsInScence: {
      const std::vector<BaseActive*> ranked =
          BatTool::GetMaxNeedZhiLiaoFirentList(ownActive->battleRoleVo->now_camp, all);
      for (size_t i = 0; i < ranked.size() && static_cast<int32_t>(i) < TruncParm(1); ++i)
        allTargets.push_back(ranked[i]);
      return;
    }
    case S::EftTarget_GongJiLiYouGaoDaoDi: {
      const int32_t kind = TruncParm(2);
      if (kind < 0 || kind > 2) return;
      const std::vector<BaseActive*> ranked =
          BatTool::GetMaxNeedUpBuffFirentList(ownActive->battleRoleVo->now_camp, all);
      for (BaseActive* a : ranked) {
        if (static_cast<int32_t>(allTargets.size()) >= TruncParm(1)) break;
        const int32_t range = a->battleRoleVo->viewRange;
        // Kind 0 takes a view range up to 142, kind 1 from 143 and kind 2 both. The ranked order
        // is kept, so the cap in parameter 1 applies to matching fighters only.
        if (kind == 2 || (kind == 1 && range >= 143) || (kind == 0 && range <= 142)) allTargets.push_back(a);
      }
      return;
    }
    case S::EftTarget_GetShaShaRemberList: Append(skill.shaShaRemList); return;
    case S::EftTarget_MakeOwnBecomeOnlyTarget: allTargets.push_back(ownActive); return;
    case S::EftTarget_AllLiveAZuPartner: {
      const int32_t race = TruncParm(1);
      const int32_t own = ownActive->battleRoleVo->now_camp;
      for (const auto& a : all) {
        const BattleRoleVo& r = *a->battleRoleVo;
        // Only living fighters of the race in the caster's present camp are taken, and the caster
        // is among them if it matches.
        if (r.hp > 0 && r.zhongzu == race && r.now_camp == own) allTargets.push_back(a.get());
      }
      return;
    }
    default: LogBadRule(battleControl, rowId_, findTagType, "is unknown"); return;
  }
}

}  // namespace Veyrun
