/*
 * Keeps a circle on its caster and records the enemies inside it in two places: a pointer in the
 * enemy's own state, chosen by mark_, and the list allBJTargets. A derived OnFrame calls
 * FollowCaster first and goes on to MarkEnemies if that answers true, since the circle must be
 * moved before distances are measured. OnDestroy walks the list to take the remaining marks back.
 */
#include "battle/skills/executions/area/SkillLingYuServer.h"

#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

namespace {
// Every ultimate raises a domain: the lists keep their room from one domain to the next.
SpareVectors<std::vector<BaseActive*>>& SpareLists() { return SpareVectors<std::vector<BaseActive*>>::Get(); }
}  // namespace

// The list is borrowed from the spare lists and handed back by the destructor, so its memory is
// used again by later domains.
SkillLingYuServer::SkillLingYuServer(Mark mark) : allBJTargets(SpareLists().Take()), mark_(mark) {}

SkillLingYuServer::~SkillLingYuServer() { SpareLists().Give(std::move(allBJTargets)); }

// Sets by hand the fields a cast needs, without StandardStart, so there is no failing path. The
// lock made here names the caster as its actor.
void SkillLingYuServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                               std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                               int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillLingYuServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  battleControl = batControl;
  ownActive = atkActor;
  skiEffectVo = effectVo;
  unitWorking = true;
  keYiChuFaBeiDong = chuFaBeiDong;
  // Read before tmpSkiVo is moved into skillVo below; after the move the pointer is empty.
  ifFengNu = tmpSkiVo->ifFengNu0;
  // keyTagPos keeps the unset point of a new lock.
  targetData = SkiLockTargetData::New();
  targetData->ifOK = true;
  targetData->ifAOE = true;
  targetData->keyActor = atkActor;
  targetData->keyTagFow->x = 0;
  targetData->keyTagFow->y = 1;
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  RecordCast(nowframe);
  skillVo->tempXuLi = 0;
  nowSkiTarget = nullptr;
  nowSkillForward->x = 0;
  nowSkillForward->y = 1;
  StateVo& caster = *atkActor->stateVo;
  *startPos = *caster.nowPosV2;
  *nowSkiPos = *caster.nowPosV2;
  lingyuRadiu = effectVo->findTargetDis;
  caster.oldSkillEftTakeFrame = nowframe;
  // A first tick at 0 is already due in the creation frame for a domain that ticks.
  takeFrame = 0;
  ifQiangGuanZiJi = false;
  // The caster's extra channel frames are not added here.
  endFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->eftAllTime));
  allBJTargets.clear();
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

bool SkillLingYuServer::FollowCaster(int64_t nowframe) {
  if (!unitWorking || !ownActive) return false;
  // The end frame still counts: created at 100 with eftAllTime 60, the domain acts at 160 and ends
  // at 161. A caster without health ends it at once.
  if (endFrame < nowframe || ownActive->battleRoleVo->hp <= 0) {
    ChannelSteps::End(*this, nowframe);
    return false;
  }
  *nowSkiPos = *ownActive->stateVo->nowPosV2;
  return true;
}

void SkillLingYuServer::MarkEnemies() {
  BaseActive* caster = ownActive;
  const int32_t casterIndex = caster->battleRoleVo->index;
  const int32_t enemyCamp = skillVo->tempEft_enemyCamp;
  const auto& actors = battleControl->battleCenter->GetAllActiveList();
  for (size_t i = 0; i < actors.size(); ++i) {
    BaseActive* actor = actors[i].get();
    StateVo& state = *actor->stateVo;
    // Skipped enemies are neither marked nor unmarked, so one that was marked and then hides keeps
    // its mark until a later pass finds it visible and outside, or until OnDestroy.
    if (state.state > StateDefine::TUJI || state.ifYinShen() || actor->battleRoleVo->now_camp != enemyCamp) continue;
    BaseActive*& mark = state.*mark_;
    if (BatTool::GetIfGreatToTwoV2(*state.nowPosV2, *nowSkiPos, lingyuRadiu)) {
      // The mark's owner is told by battle index, not by fighter.
      if (mark && mark->battleRoleVo->index == casterIndex) {
        mark = nullptr;
        // The search may find nothing, as a mark set by another domain of the same caster passes
        // the index test too. Erasing in place keeps the marking order, which decides whom
        // SkillWYLZLYServer picks first.
        for (size_t k = 0; k < allBJTargets.size(); ++k) {
          if (allBJTargets[k] != actor) continue;
          allBJTargets.erase(allBJTargets.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        }
      }
    } else if (!mark) {
      // Another domain's mark is never taken over.
      mark = caster;
      allBJTargets.push_back(actor);
    }
  }
}

void SkillLingYuServer::OnDestroy() {
  VEYRUN_HOTFIX(&SkillLingYuServer::OnDestroy, this);
  if (!ownActive) return;
  for (BaseActive* actor : allBJTargets) {
    BaseActive*& mark = (*actor->stateVo).*mark_;
    // A mark that now names another fighter is left alone. This must run before the base's end,
    // while ownActive is known to be set.
    if (mark == ownActive) mark = nullptr;
  }
  allBJTargets.clear();
  BaseSkillExecute::OnDestroy();
}

}  // namespace Veyrun
