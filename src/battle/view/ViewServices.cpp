/*
 * Bundles the installers of effects, execution views and the battle scene, listed in that order,
 * into one named scope.
 */
#include "battle/view/ViewServices.h"

#include "battle/view/BattleScene.h"
#include "battle/view/effects/EffectsInstall.h"
#include "battle/view/executions/ExecutionViews.h"

namespace Veyrun::BattleView {

InstallScope Install() {
  return InstallScope::Layer("BattleView::Install", "battle view",
                             {&InstallEffects, &InstallExecutionViews, &InstallBattleScene});
}

}  // namespace Veyrun::BattleView
