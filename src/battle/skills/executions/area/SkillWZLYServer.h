#pragma once
// The marking domain (code 19): marks the enemies inside it in WZLYFromActor and applies no row.

#include "battle/skills/executions/area/SkillLingYuServer.h"

namespace Veyrun {

class SkillWZLYServer : public SkillLingYuServer {
 public:
  SkillWZLYServer();
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
