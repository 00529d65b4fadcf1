/*
 * Describes the role bar's prefab as a script node whose mainBtnGroup is bound to the child from
 * MainBtnGroup::Describe(); SetNowPanel changes no state.
 */
#include "ui/main/RoleInfoBar.h"

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "ui/main/MainBtnGroup.h"

namespace Veyrun {

Prefab::Node RoleInfoBar::Describe() {
  using namespace Prefab;
  return Node("RoleInfoBar")
      .Add(Script<RoleInfoBar>())
      .BindAt("MainBtnGroup", &RoleInfoBar::mainBtnGroup)
      .Children({MainBtnGroup::Describe()});
}

void RoleInfoBar::SetNowPanel(int32_t panelId) {
  VEYRUN_HOTFIX(&RoleInfoBar::SetNowPanel, this, panelId);
}

}  // namespace Veyrun
