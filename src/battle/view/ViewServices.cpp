#include "battle/view/ViewServices.h"

#include "battle/view/effects/EffectsInstall.h"

namespace Veyrun::BattleView {

void Install() { InstallEffects(); }

}  // namespace Veyrun::BattleView
