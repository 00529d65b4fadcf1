#include "ui/common/UiCommon.h"

#include <string>

#include "base/HotFix.h"
#include "framework/ui/IRewardDisplay.h"
#include "platform/assets/PrefabRegistry.h"
#include "ui/common/CommonPanels.h"
#include "ui/common/GetRewardTips.h"

namespace Veyrun {
namespace {

GetRewardTips& RewardTips() {
  static GetRewardTips tips;
  return tips;
}

}  // namespace

void UiCommon::Install() {
  VEYRUN_HOTFIX(&UiCommon::Install);
  Assets::PrefabRegistry::Register(ConfirmPanel::kPrefabPath, &ConfirmPanel::BuildPrefab);
  Assets::PrefabRegistry::Register(TipsPanel::kPrefabPath, &TipsPanel::BuildPrefab);
  Assets::PrefabRegistry::Register(PaoMaDengPanel::kPrefabPath, &PaoMaDengPanel::BuildPrefab);
  Assets::PrefabRegistry::Register(GetRewardPanel::kPrefabPath, [](Engine::Transform* parent) {
    return GetRewardPanel::BuildPrefab(parent, "GetRewardPanel", GetRewardTips::kGetRewardPanel);
  });
  Assets::PrefabRegistry::Register(GetRewardPanel::kLightPrefabPath, [](Engine::Transform* parent) {
    return GetRewardPanel::BuildPrefab(parent, "GetRewardLightPanel", GetRewardTips::kGetRewardLightPanel);
  });
  RewardDisplaySeam::Set(&RewardTips());
}

void UiCommon::Uninstall() {
  VEYRUN_HOTFIX(&UiCommon::Uninstall);
  for (const char* path :
       {kConfirmPanelPath, kTipsPanelPath, kPaoMaDengPanelPath, kGetRewardPanelPath, kGetRewardLightPanelPath})
    Assets::PrefabRegistry::Unregister(path);
  RewardDisplaySeam::Set(nullptr);
}

}  // namespace Veyrun
