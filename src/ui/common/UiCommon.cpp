#include "ui/common/UiCommon.h"

#include <string>

#include "base/HotFix.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/IRewardDisplay.h"
#include "platform/assets/PrefabRegistry.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/GetRewardBars.h"
#include "ui/common/rewards/GetRewardTips.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun {
namespace {

GetRewardTips& RewardTips() {
  static GetRewardTips tips;
  return tips;
}

}  // namespace

void UiCommon::Install() {
  VEYRUN_HOTFIX(&UiCommon::Install);
  Prefab::Register(kConfirmPanelPath, ConfirmPanel::Describe());
  Prefab::Register(kTagConfirmPanelPath, TagConfirmPanel::Describe());
  Prefab::Register(kTipsPanelPath, TipsPanel::Describe());
  Prefab::Register(kPaoMaDengPanelPath, PaoMaDengPanel::Describe());
  Prefab::Register(kGetRewardPanelPath, GetRewardPanel::Describe());
  Prefab::Register(kWuJinGuaJiRewardPanelPath, GetRewardPanel::DescribeWuJin());
  Prefab::Register(kGetRewardLightPanelPath, GetRewardLightPanel::Describe());
  Prefab::Register(kGetRewardSmallPanelPath, GetRewardSmallPanel::Describe());
  Prefab::Register(GetRewardBar::kPrefabPath, GetRewardBar::Describe());
  Prefab::Register(GetRewardLightBar::kPrefabPath, GetRewardLightBar::Describe());
  Prefab::Register(kBuyTimePanelPath, BuyTimePanel::Describe());
  Prefab::Register(ItemInfoPanel::kPrefabPath, ItemInfoPanel::Describe());
  Prefab::Register(BoxInfoPanel::kPrefabPath, BoxInfoPanel::Describe());
  for (const char* path : DropItem::kTemplatePaths) Prefab::Register(path, DropItem::Describe("DropItem"));
  Prefab::Register(DropItemFlyPanel::kPrefabPath, DropItemFlyPanel::Describe());
  Prefab::Register(DropItemFlyTweenGroup::kPrefabPath, DropItemFlyTweenGroup::Describe());
  Prefab::Register(DropItemFlyTweenGroup2::kPrefabPath, DropItemFlyTweenGroup2::Describe());
  RewardDisplaySeam::Set(&RewardTips());
  UiToolkit::Install();
}

void UiCommon::Uninstall() {
  VEYRUN_HOTFIX(&UiCommon::Uninstall);
  for (const char* path :
       {kConfirmPanelPath, kTagConfirmPanelPath, kTipsPanelPath, kPaoMaDengPanelPath, kGetRewardPanelPath,
        kWuJinGuaJiRewardPanelPath, kGetRewardLightPanelPath, kGetRewardSmallPanelPath, GetRewardBar::kPrefabPath,
        GetRewardLightBar::kPrefabPath, kBuyTimePanelPath})
    Assets::PrefabRegistry::Unregister(path);
  for (const char* path :
       {ItemInfoPanel::kPrefabPath, BoxInfoPanel::kPrefabPath, DropItem::kTemplatePaths[0], DropItem::kTemplatePaths[1],
        DropItemFlyPanel::kPrefabPath, DropItemFlyTweenGroup::kPrefabPath, DropItemFlyTweenGroup2::kPrefabPath})
    Assets::PrefabRegistry::Unregister(path);
  RewardDisplaySeam::Set(nullptr);
  UiToolkit::Uninstall();
}

}  // namespace Veyrun
