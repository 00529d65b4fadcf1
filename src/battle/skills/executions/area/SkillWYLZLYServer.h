#pragma once
// The ticking domain (code 21): applies its row every shuaXinTime frames and, when it may
// trigger passives, marks the enemies inside it in WYLZLYFromActor and drives the caster's
// passive 1181, which turns health lost by a marked enemy into an extra execution.

#include "battle/skills/executions/area/SkillLingYuServer.h"

namespace Veyrun {

class SkillWYLZLYServer : public SkillLingYuServer {
 public:
  SkillWYLZLYServer();
  void OnFrame(int64_t nowframe) override;

 private:
  // At most one extra execution a frame, on the first marked enemy over the threshold.
  void LostHpExecution(int64_t nowframe);
};

}  // namespace Veyrun
