// The player's packages hold every object template its layers register, at the asset path the
// game loads it from: the screens open by path as they do in the player.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedScreenFixture.h"
#include "base/Settings.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuoCellBaseData.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"
#include "platform/engine/Debug.h"
#include "player/PlayerSetup.h"
#include "support/screens/ScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class ShippedScreensTest : public ShippedScreenTest {
 protected:
  // The asset at `path` (a prefab), loaded as the game loads it; null when it is not there.
  const Assets::PrefabAsset* LoadPrefab(const std::string& path) {
    std::optional<const Assets::Asset*> got;
    assets->LoadAsync(path, Assets::AssetKind::Prefab,
                      YooAssetManager::OnAsset([&](const Assets::Asset* asset) { got = asset; }));
    if (!RunUntil([&] { return got.has_value(); }) || !*got) return nullptr;
    return (*got)->As<Assets::PrefabAsset>();
  }
};

TEST_F(ShippedScreensTest, TheExplorationScreensLoadByTheirPaths) {
  for (const char* path : {"UI/TanSuoPanel/TanSuoPanel2", "UI/TanSuoPanel/TanSuoMapListPanel/TanSuoMapLoadingPanel"}) {
    SCOPED_TRACE(path);
    const Assets::PrefabAsset* prefab = LoadPrefab(path);
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* screen = prefab->Instantiate();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetComponent<BasePanel>(), nullptr);
    Engine::Object::Destroy(screen);
    RunFrames(1);
  }
  EXPECT_EQ(log->Count("资源不存在："), 0u);
}

TEST_F(ShippedScreensTest, TheExplorationCellsLoadByTheirHoldersPaths) {
  for (const char* path :
       {TanSuoCellNPCData::kTemplatePath, TanSuoCellEnemyData::kTemplatePath, TanSuoCellResourceData::kTemplatePath,
        TanSuoCellBuildingData::kTemplatePath, TanSuoCellChuanSongData::kTemplatePath}) {
    SCOPED_TRACE(path);
    const Assets::PrefabAsset* prefab = LoadPrefab(path);
    ASSERT_NE(prefab, nullptr);
    Engine::GameObject* cell = prefab->Instantiate();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<TanSuo3DBaseCell>(), nullptr);
    Engine::Object::Destroy(cell);
    RunFrames(1);
  }
}

TEST_F(ShippedScreensTest, EveryRegisteredTemplateIsShippedAndLoads) {
  const std::vector<std::string> paths = Assets::PrefabRegistry::Paths();
  ASSERT_FALSE(paths.empty());
  std::optional<YooAssetManager::AssetMap> loaded;
  assets->LoadAsync(
      paths, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetList([&](const YooAssetManager::AssetMap& got, const auto&) { loaded = got; }));
  ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
  for (const std::string& path : paths) {
    EXPECT_TRUE(assets->Lists(path)) << path << " is not in the player's package";
    auto it = loaded->find(path);
    EXPECT_TRUE(it != loaded->end() && it->second) << path << " does not load";
  }
  EXPECT_EQ(log->Count("资源不存在："), 0u);
}

TEST_F(ShippedScreensTest, EveryRegisteredScreenIdOpens) {
  CreateManager();
  std::vector<int32_t> opened;
  for (const PanelEntry& entry : PanelIds::All()) {
    const std::string path = PanelCatalogue::GetPanelString(entry.code);
    if (path.empty() || !Assets::PrefabRegistry::Contains(path)) continue;
    SCOPED_TRACE(path);
    Engine::Ref<Engine::GameObject> screen(OpenAsync(entry.code));
    EXPECT_TRUE(screen) << "screen " << entry.code << " did not open";
    opened.push_back(entry.code);
    if (screen) ui->DestroyInt(entry.code);
    RunFrames(2);
  }
  // The road's and the chat's screens are among them.
  for (int32_t id : {static_cast<int32_t>(PANEL_ID::TanSuoPanel2), static_cast<int32_t>(PANEL_ID::ChatPanel)})
    EXPECT_NE(std::find(opened.begin(), opened.end(), id), opened.end()) << "screen " << id << " was not tried";
}

}  // namespace
}  // namespace Veyrun::Testing
