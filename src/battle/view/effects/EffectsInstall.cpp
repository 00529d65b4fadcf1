#include "battle/view/effects/EffectsInstall.h"

namespace Veyrun::BattleView {

void InstallEffects() {}

}  // namespace Veyrun::BattleView
