#pragma once
// The shown battle's animation speed (pfbPlaySpeed of the battle being shown): 1 at normal
// speed, 0 while paused; 1 when no battle is shown.

namespace Veyrun {

float BattlePlaySpeed();

}  // namespace Veyrun
