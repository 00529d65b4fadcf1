// The side task list's rows, the task list panel (85) with its rows, the touch check that
// hides the guide hand of the side list, and the goal guide's map steps.

#include <memory>
#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/tasks/TanSuoMuBiaoMapGuide.h"
#include "exploration/ui/tasks/TanSuoProgressTrackingBar.h"
#include "exploration/ui/tasks/TanSuoSmallTaskBar.h"
#include "exploration/ui/tasks/TanSuoSmallTaskComponent.h"
#include "exploration/ui/tasks/TanSuoTaskListBar.h"
#include "exploration/ui/tasks/TanSuoTaskListPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/ui/Atlases.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoTasks(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoTasks, scope);
  using C = TanSuoSmallTaskComponent;
  // Declared before the descriptions that cut sprites from it; another part may have done so.
  if (!Ui::Atlases::Known("TanSuoTaskListPanel")) {
    Ui::Atlases::Declare("TanSuoTaskListPanel");
    scope.OnEnd([] { Ui::Atlases::Forget("TanSuoTaskListPanel"); });
  }
  Prefab::Register(scope, C::kBarPath, [] { return TanSuoSmallTaskBar::Describe("TanSuoSmallTaskBar", 1); });
  Prefab::Register(scope, C::kBarPath2, [] { return TanSuoSmallTaskBar::Describe("TanSuoSmallTaskBar2", 2); });
  Prefab::Register(scope, C::kBarPath3, [] { return TanSuoSmallTaskBar::Describe("TanSuoSmallTaskBar3", 3); });
  Prefab::Register(scope, C::kProgressBarPath, TanSuoProgressTrackingBar::Describe);
  Prefab::Register(scope, TanSuoTaskListBar::kPrefabPath, TanSuoTaskListBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoTaskListPanel), TanSuoTaskListPanel::Describe);
  // The scene's touches and the joystick reach the live list through the click checks.
  auto previous = std::exchange(UiToolkit::checks().tanSuoSmallTask, &C::CheckClick);
  scope.OnEnd([previous = std::move(previous)] { UiToolkit::checks().tanSuoSmallTask = previous; });
  // The goal guide's map steps track on this world.
  auto mapGuide = std::make_shared<TanSuoMuBiaoMapGuide>();
  scope.OnEnd([mapGuide] {});
  scope.Set<MuBiaoMapGuideSeam>(mapGuide.get());
}

}  // namespace Veyrun
