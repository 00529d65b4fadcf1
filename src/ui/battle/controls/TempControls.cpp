/*
 * Gives two battle controls a minimal form: each Describe builds a named node with just its
 * script, each Create stores the battle control, and the closing methods and CreateCeShi do
 * nothing.
 */
#include "ui/battle/controls/BattleNorComponent.h"
#include "ui/battle/controls/BattlePVPSkiCells.h"
#include "framework/prefab/Prefab.h"
namespace Veyrun {
Prefab::Node BattleNorComponent::Describe() { using namespace Prefab; return Node("tongyongZuJian").Add(Script<BattleNorComponent>()); }
void BattleNorComponent::Create(BattleControl* c) { battleControl = c; }
void BattleNorComponent::CloseNolBattleUI() {}
Prefab::Node BattlePVPSkiCells::Describe() { using namespace Prefab; return Node("pvpSkiCells").Add(Script<BattlePVPSkiCells>()); }
void BattlePVPSkiCells::Create(BattleControl* c) { battleControl = c; }
void BattlePVPSkiCells::CreateCeShi() {}
void BattlePVPSkiCells::ClosePVPSKillUI() {}
}
