/*
 * Registers the prefab descriptions of the hero replacement, hero-obtained, fragment and box
 * screens in the given scope, and hands the models the object that opens the hero-obtained
 * screens. Nothing is built here: the Describe functions are passed on uncalled, under the path by
 * which their prefab is found.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/BoxShowPanel.h"
#include "features/recruit/HeroGetPanel.h"
#include "features/recruit/HeroGetScreens.h"
#include "features/recruit/HeroSuiPianGetPanel.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/ZhaoMuChangeConfirmPanels.h"
#include "features/recruit/ZhaoMuChangePanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "models/services/IHeroGetScreens.h"

namespace Veyrun::Recruit {

void InstallHeroScreens(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallHeroScreens, scope);
  // The new-hero notices of the models and the reward announcements open the real screens now.
  static HeroGetScreens heroGetScreens;
  // The scope gets a bare pointer. The object is a function-local static, so the pointer outlives
  // this call, and a second install hands out the same object.
  scope.Set<ModelServices::HeroGetScreensSeam>(&heroGetScreens);
  // Panels take their path from the catalogue by id; the bars and the cell have no panel id here
  // and bring their own kPrefabPath.
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ZhaoMuChangePanel), ZhaoMuChangePanel::Describe);
  Prefab::Register(scope, ZhaoMuChangeBar::kPrefabPath, ZhaoMuChangeBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhaoMuChangeHeroConfirmPanel), ZhaoMuChangeHeroConfirmPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhaoMuChangeMaxStarConfirmPanel), ZhaoMuChangeMaxStarConfirmPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::HeroGetPanel), HeroGetPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::HeroSuiPianGetPanel), HeroSuiPianGetPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::BoxShowPanel), BoxShowPanel::Describe);
  Prefab::Register(scope, BoxShowBar::kPrefabPath, BoxShowBar::Describe);
  Prefab::Register(scope, BoxShowCell::kPrefabPath, BoxShowCell::Describe);
}

}  // namespace Veyrun::Recruit
