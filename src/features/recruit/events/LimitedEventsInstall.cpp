/*
 * Ties prefab paths to the functions that build them, for the limited-event dungeon and task
 * screens. Screens go in under the path PanelCatalogue gives for their panel id; the two list rows
 * have no id here and go in under their own kPrefabPath. Every registration is handed the caller's
 * InstallScope.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/events/XianDingZhaoMuBuZhenTipPanel.h"
#include "features/recruit/events/XianDingZhaoMuFuBenInfoPanels.h"
#include "features/recruit/events/XianDingZhaoMuFuBenPanel.h"
#include "features/recruit/events/XianDingZhaoMuTaskPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Recruit {

void InstallLimitedEvents(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallLimitedEvents, scope);
  // The scope is captured by reference, which holds because the helper is called just within this
  // function. Describers are passed uncalled, so no node is built here.
  auto screen = [&scope](int32_t id, Prefab::Describer describe) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(describe));
  };
  screen(PANEL_ID::XianDingZhaoMuFuBenPanel, XianDingZhaoMuFuBenPanel::Describe);
  Prefab::Register(scope, XianDingZhaoMuFuBenBar::kPrefabPath, XianDingZhaoMuFuBenBar::Describe);
  screen(PANEL_ID::XianDingZhaoMuBuZhenTipPanel, XianDingZhaoMuBuZhenTipPanel::Describe);
  screen(PANEL_ID::XianDingZhaoMuFuBenInfo1Panel, XianDingZhaoMuFuBenInfo1Panel::Describe);
  screen(PANEL_ID::XianDingZhaoMuFuBenInfo2Panel, XianDingZhaoMuFuBenInfo2Panel::Describe);
  screen(PANEL_ID::XianDingZhaoMuFuBenInfo3Panel, XianDingZhaoMuFuBenInfo3Panel::Describe);
  screen(PANEL_ID::XianDingZhaoMuTaskPanel, XianDingZhaoMuTaskPanel::Describe);
  Prefab::Register(scope, XianDingZhaoMuTaskBar::kPrefabPath, XianDingZhaoMuTaskBar::Describe);
}

}  // namespace Veyrun::Recruit
