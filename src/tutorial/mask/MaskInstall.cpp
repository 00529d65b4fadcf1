/*
 * Registers the descriptions of the two screens under their catalogue names, and plugs in the
 * adapter through which the daily dungeon result fills an icon fly panel without knowing its
 * class.
 */
#include "tutorial/mask/MaskInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/daily_dungeon/ISystemUnlockIcon.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tutorial/mask/GuideIconFlyPanel.h"
#include "tutorial/mask/GuideMaskPanel.h"

namespace Veyrun::Tutorial {

namespace {

// The daily dungeon result's unlock icon: the system-open row, and no action once it closes.
class SystemUnlockIcon final : public ISystemUnlockIcon {
 public:
  // The null action means that nothing runs when the icon closes. A panel without the icon
  // component is logged and left as it is.
  void Create(Engine::GameObject& panel, const StaticSystemOpenVo& row) override {
    if (GuideIconFlyPanel* icon = panel.GetComponent<GuideIconFlyPanel>())
      icon->Create(row, nullptr);
    else
      Engine::Debug::LogError("Tutorial: the system-unlock icon " + panel.name() +
                              " is no icon screen; it shows nothing");
  }
};

}  // namespace

void InstallMask(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallMask, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::GuideMaskPanel), GuideMaskPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::GuideIconFlyPanel), GuideIconFlyPanel::Describe);
  // The scope is given a bare pointer, so the object has to outlive this call; being static and
  // without state, it can serve repeated installs.
  static SystemUnlockIcon unlockIcon;
  scope.Set<SystemUnlockIconSeam>(&unlockIcon);
}

}  // namespace Veyrun::Tutorial
