#include "exploration/ExplorationInstall.h"

#include "exploration/ExplorationScreens.h"

namespace Veyrun::Exploration {

InstallScope Install() {
  return InstallScope::Layer("Exploration::Install", "exploration",
                             {&ExplorationScreens::InstallTanSuoScene, &ExplorationScreens::InstallTanSuoPanel,
                              &ExplorationScreens::InstallTanSuoStartTip, &ExplorationScreens::InstallTanSuoStory});
}

}  // namespace Veyrun::Exploration
