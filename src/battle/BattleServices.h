#pragma once
// Puts the battle library under the earlier layers: the formation-cell helpers of the
// framework then use the battle geometry (BattleV2, BatTool) and the formation map's lines,
// replay records read their fighters as battle records, and each new set of models gets the
// battle's formation map model; effect components read state-text sprites and actor states
// of the battle; battles cast their skills with the real judges and execution centre. The
// desktop player and the tests call it once at start-up and keep its scope for the run.

#include "base/InstallScope.h"

namespace Veyrun::Battle {

InstallScope Install();

}  // namespace Veyrun::Battle
