#include "battle/view/effects/SceneEffects.h"

#include "base/HotFix.h"

namespace Veyrun {

void MainSkillFx::Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t camp) {
  VEYRUN_HOTFIX(&MainSkillFx::Create, this, stPos, fowV3, camp);
  posV3 = stPos;
  forwardV3 = fowV3;
  fromCamp = camp;
  ifWorking = true;
}

void MainAboutAtbSkillFx::Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t camp) {
  VEYRUN_HOTFIX(&MainAboutAtbSkillFx::Create, this, stPos, fowV3, camp);
  MainSkillFx::Create(stPos, fowV3, camp);
}

void SceneSkill::Create(Engine::Vector3 stPos, Engine::Vector3 fowV3, int32_t t_f_Camp) {
  VEYRUN_HOTFIX(&SceneSkill::Create, this, stPos, fowV3, t_f_Camp);
  posV3 = stPos;
  forwardV3 = fowV3;
  fromeCamp = t_f_Camp;
  ifWorking = true;
}

}  // namespace Veyrun
