#pragma once
// The ways from the main-skill rows and the info screen to the upgrade screen (76): opened by
// id, then given the skill's record, which the skill model updates in place.

#include <memory>

namespace Veyrun {

class SkillMainLevelVo;

class MainSkillOpeners {
 public:
  static void OpenUpgrade(std::shared_ptr<SkillMainLevelVo> vo);
};

}  // namespace Veyrun
