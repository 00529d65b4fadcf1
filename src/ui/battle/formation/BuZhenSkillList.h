#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

// The three main-skill slots and the skills that can go in them.
class BuZhenSkillList : public Engine::Behaviour {
 public:
  std::vector<SkillMainLevelVo> skillList;
  // Per slot the skill it holds, or none.
  std::vector<std::optional<SkillMainLevelVo>> cells;
  int32_t battleType = 0;
  std::function<void()> onCellTap;

  // Redraws the slots from the edited formation's skill ids.
  void Refresh(std::function<void()> onTap);
};

}  // namespace Veyrun
