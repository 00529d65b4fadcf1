/*
 * Registers the prefab builders of the guardian screens, so that each can be created from its
 * path. Install passes the same scope to every registration: first the page inside HeroPanel, then
 * one page per tier, then the panels.
 */
#include "ui/hero/guardian/GuardianScreens.h"

#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/guardian/HeroShouHuXingComponent.h"
#include "ui/hero/guardian/HeroShouHuXingConfirmPanel.h"
#include "ui/hero/guardian/HeroShouHuXingPageComponent.h"
#include "ui/hero/guardian/HeroShouHuXingPanel.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"
#include "ui/hero/guardian/HeroShouHuXingTuPoSuccessPanel.h"
#include "ui/hero/guardian/ShenGeBattleWinPanel.h"

namespace Veyrun {
void GuardianScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&GuardianScreens::Install, scope);
  Prefab::Register(scope, HeroPanel::kPagePaths[HeroPanel::kShenGePage], HeroShouHuXingComponent::Describe);
  // Each tier from 0 to kMapCount - 1 has its own path but shares one Describe, fed with that
  // tier's nodes.
  for (int32_t tier = 0; tier < HeroShouHuXingPageComponent::kMapCount; ++tier)
    Prefab::Register(scope, HeroShouHuXingPageComponent::PrefabPath(tier), [tier] {
      // The tier is captured by value, since the loop variable is gone if the builder runs later.
      return HeroShouHuXingPageComponent::Describe(HeroShouHuXingPageComponent::NodesOf(tier));
    });
  // Panel paths are looked up in the catalogue by id, not spelled out again here.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShouHuXingConfirmPanel),
                   HeroShouHuXingConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShouHuXingTuPoSuccessPanel),
                   HeroShouHuXingTuPoSuccessPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShouHuXingPanel), HeroShouHuXingPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShenGeBattleWinPanel),
                   ShenGeBattleWinPanel::Describe);
}

}  // namespace Veyrun
