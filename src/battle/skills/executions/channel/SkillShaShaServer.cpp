/*
 * Keeps a short list of linked allies in the skill and ticks on it. Create locks on the caster
 * itself and fills the list once; at each due tick OnFrame refreshes the list, tells the view and
 * then ticks, in that order, so the tick works with current links. UpdateShaShaSkiTargets drops
 * links that no longer qualify and fills the free places from a sorted list of candidates.
 */
#include "battle/skills/executions/channel/SkillShaShaServer.h"

#include <algorithm>
#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BlockPool.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

using BattleMath::WrapMul;

void SkillShaShaServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                               std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                               int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillShaShaServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  (void)sendData;
  battleControl = batControl;
  ownActive = atkActor;
  skiEffectVo = effectVo;
  unitWorking = true;
  ifFengNu = false;
  keYiChuFaBeiDong = chuFaBeiDong;
  // Its own lock on the caster; it never fails.
  const StateVo& caster = *atkActor->stateVo;
  targetData = SkiLockTargetData::New();
  targetData->ifOK = true;
  targetData->ifAOE = true;
  targetData->keyActor = atkActor;
  *targetData->keyTagFow = *caster.nowForward;
  *targetData->keyTagPos = *caster.nowPosV2;
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  RecordCast(nowframe);
  skillVo->tempXuLi = 0;
  // Emptied before the first update, or links left in the skill object would take up places in
  // this cast.
  skillVo->shaShaRemList.clear();
  nowSkiTarget = atkActor;
  *nowSkillForward = *targetData->keyTagFow;
  *startPos = *targetData->keyTagPos;
  *nowSkiPos = *targetData->keyTagPos;
  UpdateShaShaSkiTargets();
  // The links outlast the channel: not bound to it.
  ChannelSteps::StartTimeline(*this, nowframe, false);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillShaShaServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillShaShaServer::OnFrame, this, nowframe);
  if (!ChannelSteps::Stepping(*this, nowframe)) return;
  // Checked before the wait for takeFrame, so the caster's death ends the links at once and not at
  // the next tick.
  if (ownActive->battleRoleVo->hp < 1) {
    ChannelSteps::End(*this, nowframe);
    return;
  }
  if (nowframe < takeFrame) return;
  UpdateShaShaSkiTargets();
  UpdateShaShaSkiFxLineList();
  ChannelSteps::Tick(*this, nowframe);
}

// Surviving links keep their places even if an unlinked ally is now worse off; sorting affects
// just the places that are free.
void SkillShaShaServer::UpdateShaShaSkiTargets() {
  VEYRUN_HOTFIX(&SkillShaShaServer::UpdateShaShaSkiTargets, this);
  if (!ownActive || !skillVo) return;
  std::vector<BaseActive*>& links = skillVo->shaShaRemList;
  // Walks from the back so that an erase does not shift entries still to be visited. With links 0,
  // 1 and 2, erasing 1 moves 2, which was already checked.
  for (size_t k = links.size(); k-- > 0;) {
    const BaseActive* a = links[k];
    // Null entries go as well, which the index comparison further down depends on.
    if (!a || a->stateVo->state > StateDefine::TUJI || a->GetHealthPercentage() == 100)
      links.erase(links.begin() + static_cast<std::ptrdiff_t>(k));
  }
  SpareVector<std::vector<BaseActive*>> spare;
  std::vector<BaseActive*>& candidates = *spare;
  BatTool::GetCampAllCanGetHpHeroInto(ownActive->battleRoleVo->now_camp,
                                      battleControl->battleCenter->GetAllActiveList(), candidates);
  for (BaseActive* c : candidates) {
    StateVo& keys = *c->stateVo;
    const int32_t percent = c->GetHealthPercentage();
    const int32_t attack = c->battleRoleVo->GetShuXingAtk();
    // A formation hero's health counts a hundred times less and its attack ten times more.
    const bool hero = c->battleRoleVo->ifBuZhenHero;
    // A hero at 60 percent gets the key 60, another actor at 1 percent gets 100, so the hero comes
    // first. The attack key follows the same idea: 50 counts as 500 for a hero.
    keys.tempNowHpPfb = hero ? percent : WrapMul(percent, int32_t{100});
    keys.tempNowAtk = hero ? WrapMul(attack, int32_t{10}) : attack;
  }
  // The rules' exchange sort: its swaps decide the order of actors equal in both keys.
  for (size_t i = 0; i < candidates.size(); ++i) {
    for (size_t j = i + 1; j < candidates.size(); ++j) {
      const StateVo& a = *candidates[i]->stateVo;
      const StateVo& b = *candidates[j]->stateVo;
      // Lower health key first, and at equal health the higher attack key. Actors equal in both
      // are not swapped with each other directly, but swaps with others can still reverse them, so
      // a library sort could choose different allies.
      if (a.tempNowHpPfb > b.tempNowHpPfb || (a.tempNowHpPfb == b.tempNowHpPfb && a.tempNowAtk < b.tempNowAtk))
        std::swap(candidates[i], candidates[j]);
    }
  }
  for (BaseActive* c : candidates) {
    // Stops at three links, counting those kept from before.
    if (links.size() > 2) break;
    const int32_t index = c->battleRoleVo->index;
    // Compares the role index, not the pointer, so an ally already linked is not added twice.
    const bool linked =
        std::any_of(links.begin(), links.end(), [&](const BaseActive* a) { return a->battleRoleVo->index == index; });
    if (!linked) links.push_back(c);
  }
}

}  // namespace Veyrun
