/*
 * Connects asset paths with the functions that build the main-skill screens and rows, so that each
 * can be created by path. Install does all of it in one pass and ties every registration to the
 * scope it is given.
 */
#include "ui/hero/mainskill/MainSkillScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/mainskill/MainSkillBar.h"
#include "ui/hero/mainskill/MainSkillCell.h"
#include "ui/hero/mainskill/MainSkillInfoPanel.h"
#include "ui/hero/mainskill/MainSkillPanel.h"
#include "ui/hero/mainskill/SkillPreviewPanel.h"

namespace Veyrun {

void MainSkillScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainSkillScreens::Install, scope);
  // Screens are registered under the catalogue's string for their id, rows under their own path
  // constant. MainSkillPanel and MainSkillPanel2 pass the same constants when they add rows, so a
  // path has to change on both sides together.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillPanel2), MainSkillPanel2::Describe);
  Prefab::Register(scope, MainSkillCell::kPrefabPath, MainSkillCell::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillPanel), MainSkillPanel::Describe);
  Prefab::Register(scope, MainSkillBar::kPrefabPath, MainSkillBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillInfoPanel), MainSkillInfoPanel::Describe);
  Prefab::Register(scope, MainSkillInfoBar::kPrefabPath, MainSkillInfoBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::SkillPreviewPanel), SkillPreviewPanel::Describe);
  // The current stage stands out; passed and coming stages are muted.
  Prefab::Register(scope, SkillPreviewBar::kCurrentPath, [] {
    // This Describe takes a name and a colour, hence the wrapping lambda.
    return SkillPreviewBar::Describe("SkillPreviewBar1", {1, 0.93f, 0.8f, 1});
  });
  Prefab::Register(scope, SkillPreviewBar::kPassedPath, [] {
    return SkillPreviewBar::Describe("SkillPreviewBar2", {0.7f, 0.7f, 0.7f, 1});
  });
  Prefab::Register(scope, SkillPreviewBar::kAheadPath, [] {
    return SkillPreviewBar::Describe("SkillPreviewBar3", {0.5f, 0.5f, 0.5f, 1});
  });
}

}  // namespace Veyrun
