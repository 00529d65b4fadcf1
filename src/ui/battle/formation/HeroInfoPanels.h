#pragma once
// What the formation's hero card asks of the hero screens it opens. Each screen of the hero
// feature derives the base of its shape; until one does, the screen opened at that id is
// configured with nothing.

#include <cstdint>

#include "framework/ui/BasePanel.h"

namespace Veyrun {

class HeroVo;
class SkillLevelVo;
struct StaticSkillVo;

// The detail of one hero skill (1006). `skillType`: 3 normal attack, 0 active, 1 passive.
class HeroSkillInfoPanelBase : public BasePanel {
 public:
  virtual void Create(HeroVo* hero, const SkillLevelVo& skillLevelVo, const StaticSkillVo& staticSkillVo,
                      int32_t skillType) = 0;
};

// The detail of the hero's artifact skill (1010).
class HeroShenQiSkillInfoPanelBase : public BasePanel {
 public:
  virtual void Create(HeroVo* hero) = 0;
};

// The hero's attribute screen (9).
class HeroShuXingPanelBase : public BasePanel {
 public:
  virtual void Create(HeroVo* hero, int32_t battleType) = 0;
};

}  // namespace Veyrun
