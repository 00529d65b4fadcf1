#pragma once
// Puts the battle library under the earlier layers: the formation-cell helpers of the
// framework then use the battle geometry (BattleV2, BatTool) and the formation map's lines,
// replay records read their fighters as battle records, and DataPool's formation map model is
// the battle's. The desktop player and the tests call it once at start-up, after the models.

namespace Veyrun::Battle {

void Install();

}  // namespace Veyrun::Battle
