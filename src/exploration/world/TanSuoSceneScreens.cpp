/*
 * Registers the templates of the exploration scene, pairing each path with a function that builds
 * its node tree, all under the scope passed in. Scenes, route markers, tile and fog groups and the
 * boss effect bring their own Describe. The five cell templates have none here: a loop gives each
 * a small function that calls the scene's shared CellTemplate with a name and a kind number.
 */
#include <string>
#include <string_view>
#include <utility>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/world/RouteArrowCell.h"
#include "exploration/world/TanSuo3DMapGroup.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoDialogScene.h"
#include "exploration/world/TrackingStepCell.h"
#include "exploration/world/cells/TanSuoCellBaseData.h"
#include "exploration/world/events/TanSuoDiYuBossDefeatEft.h"
#include "exploration/world/fog/TanSuo3DFogGroup.h"
#include "exploration/world/fog/TanSuoFogGroupData.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"

namespace Veyrun {

void ExplorationScreens::InstallTanSuoScene(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoScene, scope);
  Prefab::Register(scope, TanSuo3DScene::kPrefabPath, TanSuo3DScene::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::TanSuoDialogScene), TanSuoDialogScene::Describe);
  Prefab::Register(scope, RouteArrowCell::kPrefabPath, RouteArrowCell::Describe);
  Prefab::Register(scope, TrackingStepCell::kPrefabPath, TrackingStepCell::Describe);
  Prefab::Register(scope, TanSuo3DMapGroup::kTemplatePath, TanSuo3DMapGroup::Describe);
  Prefab::Register(scope, TanSuoFogGroupData::kTemplatePath, TanSuo3DFogGroup::Describe);
  Prefab::Register(scope, TanSuoDiYuBossDefeatEft::kPrefabPath, TanSuoDiYuBossDefeatEft::Describe);
  // The cell holders load their cells' templates by path: the scene's own templates, by kind.
  const std::pair<const char*, int> kCells[] = {
      {TanSuoCellNPCData::kTemplatePath, 1},       {TanSuoCellEnemyData::kTemplatePath, 2},
      {TanSuoCellResourceData::kTemplatePath, 3},  {TanSuoCellBuildingData::kTemplatePath, 4},
      {TanSuoCellChuanSongData::kTemplatePath, 5},
  };
  for (const auto& cell : kCells) {
    // The name is what follows the last slash, so "a/b/Cell" gives "Cell". Without a slash, rfind
    // returns npos, adding 1 wraps to 0, and the whole path is the name.
    const std::string_view name = std::string_view(cell.first).substr(std::string_view(cell.first).rfind('/') + 1);
    const int kind = cell.second;
    // Name and kind are captured by value because the function can run after this loop's variables
    // are gone.
    Prefab::Register(scope, cell.first,
                     [name, kind] { return TanSuo3DScene::CellTemplate(std::string(name).c_str(), kind); });
  }
}

}  // namespace Veyrun
