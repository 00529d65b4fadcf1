/*
 * Ties asset paths to the functions that describe the matching prefabs. Install makes all of the
 * registrations against the one scope it is given. It passes the Describe functions themselves and
 * does not call them, so no node tree is built by Install's own code.
 */
#include "ui/hero/skills/HeroSkillScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/info/HeroChaKanPanel.h"
#include "ui/hero/info/HeroGongLveCell.h"
#include "ui/hero/info/HeroGongLvePanel.h"
#include "ui/hero/skills/HeroSkillEffectBar.h"
#include "ui/hero/skills/HeroSkillInfoPanel.h"
#include "ui/hero/skills/HeroSkillPanel.h"
#include "ui/hero/skills/HeroSkillPreviewPanel.h"

namespace Veyrun {

void HeroSkillScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&HeroSkillScreens::Install, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroSkillPanel), HeroSkillPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroSkillPreviewPanel),
                   HeroSkillPreviewPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroSkillInfoPanel), HeroSkillInfoPanel::Describe);
  // Rows are not panels and have no panel id, so they register under their own kPrefabPath.
  // HeroSkillInfoPanel loads its row by this same constant, which keeps registration and request
  // on one path.
  Prefab::Register(scope, HeroSkillEffectBar::kPrefabPath, HeroSkillEffectBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroChaKanPanel), HeroChaKanPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroGongLvePanel), HeroGongLvePanel::Describe);
  Prefab::Register(scope, HeroGongLveCell::kPrefabPath, HeroGongLveCell::Describe);
}

}  // namespace Veyrun
