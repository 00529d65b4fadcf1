/*
 * Builds the exploration layer's install scope from a list of installer functions, one for each
 * family of screens, and hands that scope to the caller, who must keep it for as long as the layer
 * is needed.
 */
#include "exploration/ExplorationInstall.h"

#include "exploration/ExplorationScreens.h"

namespace Veyrun::Exploration {

InstallScope Install() {
  // A family declared in ExplorationScreens.h takes effect through this call only once its
  // installer is listed here.
  return InstallScope::Layer("Exploration::Install", "exploration",
                             {&ExplorationScreens::InstallTanSuoScene, &ExplorationScreens::InstallTanSuoPanel,
                              &ExplorationScreens::InstallTanSuoStartTip, &ExplorationScreens::InstallTanSuoStory,
                              &ExplorationScreens::InstallTanSuoFight, &ExplorationScreens::InstallTanSuoCards,
                              &ExplorationScreens::InstallTanSuoMaps, &ExplorationScreens::InstallTanSuoMarkers,
                              &ExplorationScreens::InstallTanSuoTasks, &ExplorationScreens::InstallTanSuoProgress,
                              &ExplorationScreens::InstallTanSuoTools, &ExplorationScreens::InstallTanSuoRankTip});
}

}  // namespace Veyrun::Exploration
