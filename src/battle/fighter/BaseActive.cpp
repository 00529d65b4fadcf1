#include "battle/fighter/BaseActive.h"

#include <algorithm>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/SkillServices.h"
#include "battle/space/BatTool.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/GameObject.h"
#include "tables/SkillTables.h"

namespace Veyrun {

BaseActive::BaseActive() = default;
BaseActive::~BaseActive() = default;

void BaseActive::Create(std::shared_ptr<BattleRoleVo> vo, BattleControl* batControl) {
  VEYRUN_HOTFIX(&BaseActive::Create, this, vo, batControl);
  battleControl = batControl;
  battleRoleVo = std::move(vo);
  stateVo = std::make_shared<StateVo>();
  const BattleV2& cell = *battleRoleVo->initPosV2;
  stateVo->nowPos->x = cell.x;
  stateVo->nowPos->y = cell.y;
  stateVo->nowPosV2 = BatTool::GetVector2ByV2Int(cell);
  stateVo->nowForward->x = 0;
  stateVo->nowForward->y = stateVo->nowPos->y < 4 ? 1.0f : -1.0f;
  stateVo->targetEnemy = nullptr;
  modelLoadFinish = false;
  CreatSkillJudeList(battleRoleVo);
}

void BaseActive::CreatSkillJudeList(const std::shared_ptr<BattleRoleVo>& vo) {
  VEYRUN_HOTFIX(&BaseActive::CreatSkillJudeList, this, vo);
  skillJudges.clear();
  for (size_t i = 0; i < vo->battleSkillVos.size(); ++i) {
    const std::shared_ptr<BattleSkillVo>& skill = vo->battleSkillVos[i];
    if (!skill || !skill->staticSkillVo || skill->staticSkillVo->skillType == SkillDefine::Judge_BeiDongSkill) continue;
    auto judge = SkillServices::Get().CreateJudge(this, skill, static_cast<int32_t>(i), battleControl);
    if (judge) skillJudges.push_back(std::move(judge));
  }
}

void BaseActive::UpdateFrameLogic(int64_t nowFrame) { VEYRUN_HOTFIX(&BaseActive::UpdateFrameLogic, this, nowFrame); }

void BaseActive::MakeStartTuJi(int64_t nowFrame, bool ifGameFirst) {
  VEYRUN_HOTFIX(&BaseActive::MakeStartTuJi, this, nowFrame, ifGameFirst);
}

void BaseActive::MakeActorLostOneTarget(BaseActive* loseTarget) {
  VEYRUN_HOTFIX(&BaseActive::MakeActorLostOneTarget, this, loseTarget);
  if (loseTarget == this) return;
  if (stateVo->targetEnemy == loseTarget) stateVo->targetEnemy = nullptr;
  if (stateVo->useJudege) stateVo->useJudege->MakeKeyTargetLost(loseTarget);
}

void BaseActive::AddMainNuQi() {
  VEYRUN_HOTFIX(&BaseActive::AddMainNuQi, this);
  BattleRoleVo& vo = *battleRoleVo;
  const int64_t raised = static_cast<int64_t>(vo.nuqi) + vo.huiNuMeiMiao;
  vo.nuqi = static_cast<int32_t>(std::min<int64_t>(raised, vo.nuqiMax));
  HpBarUpdateView();
}

void BaseActive::LoseNuQi(int32_t points) {
  VEYRUN_HOTFIX(&BaseActive::LoseNuQi, this, points);
  if (points <= 0) return;
  BattleRoleVo& vo = *battleRoleVo;
  vo.nuqi = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(vo.nuqi) - points, 0));
  HpBarUpdateView();
}

void BaseActive::UpdateMainPlayerOnFm(int64_t nowFrame) {
  VEYRUN_HOTFIX(&BaseActive::UpdateMainPlayerOnFm, this, nowFrame);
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

void BaseActive::WhenHeroUseMainSki(int32_t nowCamp, int32_t zhongZu) {
  VEYRUN_HOTFIX(&BaseActive::WhenHeroUseMainSki, this, nowCamp, zhongZu);
}

}  // namespace Veyrun
