// The screens the player's package ships: each names a prefab the game registers, at the asset
// location the game loads it from.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "account/AccountServices.h"
#include "account/first/FirstPanel.h"
#include "account/first/FirstPanelUI.h"
#include "account/notice/SystemGongGaoPanel.h"
#include "framework/panels/CheckDownloadPanel.h"
#include "platform/assets/PrefabRegistry.h"
#include "player/PlayerSetup.h"
#include "ui/common/UiCommon.h"

namespace Veyrun {
namespace {

namespace fs = std::filesystem;

TEST(ShippedScreensTest, EveryShippedPrefabIsRegisteredAtItsLocation) {
  InstallScope layers = PlayerHost::InstallLayers();
  const fs::path root = fs::path(VEYRUN_PLAYER_CONTENT) / "DefaultPackage" / "Assets" / "PackageResources";
  std::vector<std::string> shipped;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".prefab") continue;
    const std::string registered = Testing::ReadAll(entry.path());
    const std::string location = entry.path().lexically_relative(root).replace_extension().generic_string();
    EXPECT_EQ(registered, location) << "the prefab file names another location";
    EXPECT_TRUE(Assets::PrefabRegistry::Contains(registered)) << registered << " is not registered";
    shipped.push_back(registered);
  }
  // The road from the first screen needs these at least.
  for (const char* needed : {FirstPanelUI::kPrefabPath, FirstPanel::kQualityTestPath, SystemGongGaoPanel::kPrefabPath,
                             Account::kServerStatePanelPath, UiCommon::kConfirmPanelPath, UiCommon::kTipsPanelPath})
    EXPECT_NE(std::find(shipped.begin(), shipped.end(), needed), shipped.end()) << needed << " is not shipped";
  layers.End();
}

}  // namespace
}  // namespace Veyrun
