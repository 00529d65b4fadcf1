/*
 * Moves the circle and refreshes its marks on each frame the base lets it act, without any tick.
 */
#include "battle/skills/executions/area/SkillWZLYServer.h"

#include "base/HotFix.h"
#include "battle/fighter/StateVo.h"

namespace Veyrun {

SkillWZLYServer::SkillWZLYServer() : SkillLingYuServer(&StateVo::WZLYFromActor) {}

void SkillWZLYServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillWZLYServer::OnFrame, this, nowframe);
  if (FollowCaster(nowframe)) MarkEnemies();
}

}  // namespace Veyrun
