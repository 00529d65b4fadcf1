/*
 * Registers the two tool prefabs under their keys and builds a meter on request, so
 * InstallQualityTools must have run, and its scope must still last, when CreateFrameRateMeter is
 * called.
 */
#include "account/settings/dev/QualityToolsInstall.h"

#if VEYRUN_DEV_TOOLS

#include "account/settings/dev/FrameRateComponent.h"
#include "account/settings/dev/QualityConfigPanel.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Account {

void InstallQualityTools(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallQualityTools, scope);
  // The Describe functions are handed over uncalled. The panel's key comes from the catalogue, the
  // meter's from the constant that CreateFrameRateMeter looks up.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::QualityConfigPanel), QualityConfigPanel::Describe);
  Prefab::Register(scope, FrameRateComponent::kPrefabPath, FrameRateComponent::Describe);
}

FrameRateComponent* CreateFrameRateMeter(Engine::Transform* parent) {
  VEYRUN_HOTFIX(&CreateFrameRateMeter, parent);
  Engine::GameObject* meter = Assets::PrefabRegistry::Instantiate(FrameRateComponent::kPrefabPath, parent);
  // The component is found because FrameRateComponent::Describe puts its script on the root node.
  return meter ? meter->GetComponent<FrameRateComponent>() : nullptr;
}

}  // namespace Veyrun::Account

#endif  // VEYRUN_DEV_TOOLS
