#pragma once
// The battle-info 3D scene (3D scene 5): a recorded clear's line-up against the level's enemies.
// It keeps copies of what it shows, so a table reload under it changes nothing shown.

#include <optional>

#include "framework/ui/BasePanel.h"
#include "models/records/BattleInfoVo.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class InstallScope;

class BattleInfoScene : public Base3DScene {
 public:
  // Registers the scene at its asset path.
  static void Install(InstallScope& scope);
  static Prefab::Node Describe();

  // Either may be missing: the side without one is shown empty (logged).
  void Create(const BattleInfoVo* battleInfoVo, const StaticBattleEnemyVo* staticBattleEnemyVo);

  std::optional<BattleInfoVo> shownInfo;
  std::optional<StaticBattleEnemyVo> shownEnemy;
};

}  // namespace Veyrun
