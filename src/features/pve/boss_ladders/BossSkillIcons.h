#pragma once
// The boss skill icons both ladders show: one icon per skill of the boss's stat row, the basic
// attack at level 1, the artifact skill at the slot's artifact level (black while 0), the others
// at the slot's skill level; a skill id of 0 hides its icon. The shown icons are centred.

#include <cstdint>
#include <vector>

#include "models/hero/HeroVo.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Ui {
class Texture;
class Widget;
}  // namespace Veyrun::Ui
namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class BasePanel;
struct EnemyBuZhenVo;
struct StaticEnemyShuXingVo;
struct StaticSkillVo;

struct BossSkillIcons {
  std::vector<Engine::Ref<Ui::Texture>> showedSkillIcon;
  std::vector<SkillLevelVo> showedSkillLevelVo;
  std::vector<const StaticSkillVo*> showedSkillVo;

  // `owner` holds the loaded icons; `who` names the screen in log lines.
  void Show(BasePanel* owner, const char* who, const std::vector<Engine::Ref<Ui::Texture>>& icons,
            Ui::Widget* container, const EnemyBuZhenVo& slot, const StaticEnemyShuXingVo& enemy);
  // The one-skill panel for a shown icon, at its height and depth with horizontal position 0.
  void Click(Engine::GameObject* button, const StaticEnemyShuXingVo* enemy) const;
};

}  // namespace Veyrun
