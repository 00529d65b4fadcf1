#include "battle/view/ViewServices.h"

#include "battle/view/effects/EffectsInstall.h"
#include "battle/view/executions/ExecutionViews.h"

namespace Veyrun::BattleView {

void Install() {
  InstallEffects();
  InstallExecutionViews();
}

}  // namespace Veyrun::BattleView
