#pragma once
// The skill pop-up of the rank-up result (2029): the new main skill's card at level 1, placed by
// its opener beside the tapped icon.

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class MainSkillBar;

class MainWeiJieUpSkillInfoPanel : public BasePanel {
 public:
  Engine::Ref<MainSkillBar> mainSkillBar;
  SkillMainLevelVo skillMainLevelVo;

  static Prefab::Node Describe();

  void Create(const SkillMainLevelVo& vo);
};

}  // namespace Veyrun
