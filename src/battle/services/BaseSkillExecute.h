#pragma once
// One running skill execution. The skills library provides them.

#include <cstdint>
#include <memory>

namespace Veyrun {

class BaseActive;
class BattleSkillVo;

class BaseSkillExecute {
 public:
  virtual ~BaseSkillExecute() = default;

  // The part of a magic hit this execution absorbs; 0 for all but the absorbing field.
  virtual int64_t ReturnXiShouDmg(BaseActive* attack, BaseActive* target, int64_t endDamage) = 0;

  std::shared_ptr<BattleSkillVo> skillVo;
  BaseActive* ownActive = nullptr;
  // Setting it to the current frame ends the execution at the next step.
  int64_t endFrame = 0;
};

}  // namespace Veyrun
