/*
 * Registers the prefab builders of the common UI by path and puts the reward display in place for
 * server notices. Everything goes through the caller's InstallScope, which bounds how long the
 * entries last. Each path is paired with the Describe function that builds its tree, so a new
 * common screen needs its own line here.
 */
#include "ui/common/UiCommon.h"

#include <string>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/IRewardDisplay.h"
#include "ui/common/dialogs/WaitingPanel.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/GetRewardBars.h"
#include "ui/common/rewards/GetRewardTips.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun {
namespace {

// Created on the first call and kept until the program exits, so the pointer given to the scope,
// and the `this` held by window callbacks still waiting, stay valid.
GetRewardTips& RewardTips() {
  static GetRewardTips tips;
  return tips;
}

}  // namespace

void UiCommon::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&UiCommon::Install, scope);
  Prefab::Register(scope, UiToolkit::kClickEffect, UiToolkit::DescribeClickEffect);
  Prefab::Register(scope, kConfirmPanelPath, ConfirmPanel::Describe);
  Prefab::Register(scope, kTagConfirmPanelPath, TagConfirmPanel::Describe);
  Prefab::Register(scope, kTipsPanelPath, TipsPanel::Describe);
  Prefab::Register(scope, kPaoMaDengPanelPath, PaoMaDengPanel::Describe);
  Prefab::Register(scope, WaitingPanel::kPrefabPath, WaitingPanel::Describe);
  Prefab::Register(scope, kGetRewardPanelPath, GetRewardPanel::Describe);
  // The same class under a second path, with its own builder.
  Prefab::Register(scope, kWuJinGuaJiRewardPanelPath, GetRewardPanel::DescribeWuJin);
  Prefab::Register(scope, kGetRewardLightPanelPath, GetRewardLightPanel::Describe);
  Prefab::Register(scope, kGetRewardSmallPanelPath, GetRewardSmallPanel::Describe);
  Prefab::Register(scope, GetRewardBar::kPrefabPath, GetRewardBar::Describe);
  Prefab::Register(scope, GetRewardLightBar::kPrefabPath, GetRewardLightBar::Describe);
  Prefab::Register(scope, kBuyTimePanelPath, BuyTimePanel::Describe);
  Prefab::Register(scope, ItemInfoPanel::kPrefabPath, ItemInfoPanel::Describe);
  Prefab::Register(scope, BoxInfoPanel::kPrefabPath, BoxInfoPanel::Describe);
  // Describe takes a name here, so a lambda supplies it; each template path builds the same
  // "DropItem" tree.
  for (const char* path : DropItem::kTemplatePaths)
    Prefab::Register(scope, path, [] { return DropItem::Describe("DropItem"); });
  Prefab::Register(scope, DropItemFlyPanel::kPrefabPath, DropItemFlyPanel::Describe);
  Prefab::Register(scope, DropItemFlyTweenGroup::kPrefabPath, DropItemFlyTweenGroup::Describe);
  Prefab::Register(scope, DropItemFlyTweenGroup2::kPrefabPath, DropItemFlyTweenGroup2::Describe);
  // The scope gets only a pointer, so the display has to outlive it.
  scope.Set<RewardDisplaySeam>(&RewardTips());
  UiToolkit::Install(scope);
}

}  // namespace Veyrun
