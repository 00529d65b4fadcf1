#include "ui/hero/HeroScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "base/SeamStandIn.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/HeroScene.h"
#include "ui/hero/IHeroScreenFacts.h"

namespace Veyrun {

void HeroScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&HeroScreens::Install, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroListPanel), HeroListPanel::Describe());
  Prefab::Register(scope, HeroListBar::kPrefabPath, HeroListBar::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroPanel), HeroPanel::Describe());
  HeroScene::Install(scope);
}

template class Seam<IHeroScreenFacts, StandIns::HeroScreenFacts>;

}  // namespace Veyrun
