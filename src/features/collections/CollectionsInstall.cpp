#include "features/collections/CollectionsInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/collections/titles/ChengHaoPanel.h"
#include "features/collections/titles/ChengHaoPopups.h"
#include "features/collections/titles/ChengJiuPanel.h"
#include "features/collections/titles/ChengJiuZongLanPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Collections {

void InstallTitles(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTitles, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChengJiuZongLanPanel), ChengJiuZongLanPanel::Describe());
  Prefab::Register(scope, ChengJiuZongLanBar::kPrefabPath, ChengJiuZongLanBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengJiuPanel), ChengJiuPanel::Describe());
  Prefab::Register(scope, ChengJiuBar::kPrefabPath, ChengJiuBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengHaoPanel), ChengHaoPanel::Describe());
  Prefab::Register(scope, ChengHaoBar::kPrefabPath, ChengHaoBar::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengHaoRewardPanel), ChengHaoRewardPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ChengHaoLevelUpPanel), ChengHaoLevelUpPanel::Describe());
}

}  // namespace Veyrun::Collections
