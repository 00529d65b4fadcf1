#pragma once
// The upgradable test of one main skill (its red dot), as the main-skill rows and the info
// screen ask it. The rule belongs to the main-screen layer, which installs it; until then a
// stand-in answers.

#include <cstdint>
#include <set>
#include <vector>

#include "base/SeamStandIn.h"
#include "tables/battle/SkillMainLevelVo.h"

namespace Veyrun {

class IMainSkillRedPoint {
 public:
  virtual ~IMainSkillRedPoint() = default;
  // RedPointTool.MainSkill: never asked for a skill at level 0.
  virtual bool MainSkill(const SkillMainLevelVo& skill) = 0;
};

namespace StandIns {

// Answers true for the skill ids in `on`; records the ids asked.
class MainSkillRedPoint final : public IMainSkillRedPoint {
 public:
  bool MainSkill(const SkillMainLevelVo& skill) override {
    asked.push_back(skill.templateId);
    return on.count(skill.templateId) != 0;
  }
  std::set<int32_t> on;
  std::vector<int32_t> asked;
};

}  // namespace StandIns

using MainSkillRedPointSeam = Seam<IMainSkillRedPoint, StandIns::MainSkillRedPoint>;

}  // namespace Veyrun
