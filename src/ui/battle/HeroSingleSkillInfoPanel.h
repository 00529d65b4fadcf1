#pragma once
// The description of one skill (screen 1005): its name and its description text. The hero
// growth screens open it with their own heroes; the battle screen's skill cells open it while
// held, with no hero; the formation's card opens it for an enemy's skill. Children: "content"
// (what SetPosition moves) holding "txtName" and "txtDesc".

#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

struct StaticEnemyShuXingVo;
struct StaticHeroVo;
struct StaticSkillVo;

class HeroSingleSkillInfoPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/HeroPanel/HeroSkillPanel/HeroSingleSkillInfoPanel";
  static Prefab::Node Describe();

  // `staticHeroVo` may be null. A null skill empties both texts.
  void Create(const StaticSkillVo* staticSkillVo, const StaticHeroVo* staticHeroVo);
  // One enemy skill: its name and its description. A null skill empties both texts.
  void CreateEnemy(const StaticSkillVo* staticSkillVo, const StaticEnemyShuXingVo* staticEnemyShuXingVo);

  Engine::Ref<Ui::Label> txtName;
  Engine::Ref<Ui::Label> txtDesc;

 private:
  void ShowSkill(const StaticSkillVo* staticSkillVo);
};

}  // namespace Veyrun
