#pragma once
// One main-skill button of the battle screen, in its least form: it keeps the slot it was bound
// to and the anger it was last shown, so the control bars can be built and driven. The icon,
// the readiness look, the tap and the hold are added by the skill cell's own widget work.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleControl;
class BattleSkillVo;

class SkillCell : public Engine::Behaviour {
 public:
  // A small node named "SkillCell" carrying the cell.
  static Prefab::Node Describe();

  // `skill` null binds an empty slot; `manual` says whether the player may cast it by hand in
  // this battle.
  void Create(BattleControl* batControl, std::shared_ptr<BattleSkillVo> skill, int32_t camp, int32_t index,
              int32_t maxNuQi, bool manual);
  // The main character's current anger and the skill's use count.
  void UpdateShowView(int32_t nowNuQi, int32_t useNum);
  // 1 normal, 2 locked, 3 unlocked look but not usable.
  void SetGuideState(int32_t state);

  using Row = std::vector<Engine::Ref<SkillCell>>;
  using Skills = std::vector<std::shared_ptr<BattleSkillVo>>;
  // A side's row of cells: slot i gets skill i of `skills` (hand-castable when `manual`); a slot
  // without a skill is an empty one marked hand-castable.
  static void CreateRow(const Row& cells, BattleControl* batControl, const Skills& skills, int32_t camp,
                        int32_t maxNuQi, bool manual);
  // Each cell that has a skill of `skills` in its slot gets the anger and that skill's use count.
  static void UpdateRow(const Row& cells, const Skills& skills, int32_t nowNuQi);

  Engine::Ref<BattleControl> battleControl;
  std::shared_ptr<BattleSkillVo> vo;
  int32_t camp = 0;
  int32_t index = 0;
  int32_t maxNuQi = 0;
  bool ifcouldShouDong = false;
  // Bound to a skill: the cell reacts to updates.
  bool ifWorking = false;
  int32_t guideState = 1;
  // What the last update gave; -1 before one.
  int32_t nowNuQi = -1;
  int32_t useNum = -1;
};

}  // namespace Veyrun
