#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenLevelUpPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenListPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenResultPanel.h"
#include "features/pve/daily_dungeon/EverydayFuBenSaoDangConfirmPanel.h"
#include "features/pve/daily_dungeon/FuBenPanel.h"
#include "features/pve/daily_tasks/EverydayTaskPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Pve {

void InstallDailyDungeons(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDailyDungeons, scope);
  auto screen = [&scope](int32_t id, Prefab::Node node) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(node));
  };
  screen(PANEL_ID::EverydayFuBenEnterPanel, EverydayFuBenEnterPanel::Describe());
  screen(PANEL_ID::EverydayFuBenSaoDangConfirmPanel, EverydayFuBenSaoDangConfirmPanel::Describe());
  screen(PANEL_ID::EverydayFuBenLevelUpPanel, EverydayFuBenLevelUpPanel::Describe());
  screen(PANEL_ID::EverydayFuBenResultPanel, EverydayFuBenResultPanel::Describe());
  screen(PANEL_ID::EverydayFuBenListPanel, EverydayFuBenListPanel::Describe());
  Prefab::Register(scope, EverydayFuBenListBar::kPrefabPath, EverydayFuBenListBar::Describe());
  screen(PANEL_ID::FuBenPanel, FuBenPanel::Describe());
  screen(PANEL_ID::FuBenDifficultyPanel, FuBenDifficultyPanel::Describe());
  Prefab::Register(scope, FuBenPanel::kGroupBar, FuBenBar::Describe());
  Prefab::Register(scope, FuBenPanel::kDifficultyBar, FuBenDifficultyBar::Describe());
  screen(PANEL_ID::EverydayTaskPanel, EverydayTaskPanel::Describe());
  Prefab::Register(scope, EverydayTaskPanel::kDailyBar, EverydayTaskBar::Describe("EverydayTaskBar"));
  Prefab::Register(scope, EverydayTaskPanel::kWeeklyBar, EverydayTaskBar::Describe("EverydayTaskWeeklyBar"));
}

}  // namespace Veyrun::Pve
