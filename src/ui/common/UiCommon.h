#pragma once
// Installs the common UI: the prefabs of the confirm dialogs, the toast, the marquee, the
// reward windows and the buy panel (each built beside its screen's class), and the reward
// display the server notices use.

#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/dialogs/PaoMaDengPanel.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/dialogs/TipsPanel.h"
#include "ui/common/items/BuyTimePanel.h"
#include "ui/common/rewards/GetRewardLightPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/GetRewardSmallPanel.h"

namespace Veyrun {

class InstallScope;

class UiCommon {
 public:
  // Prefab paths, as the panel catalogue and the panel manager name them.
  static constexpr const char* kConfirmPanelPath = ConfirmPanel::kPrefabPath;
  static constexpr const char* kTagConfirmPanelPath = TagConfirmPanel::kPrefabPath;
  static constexpr const char* kTipsPanelPath = TipsPanel::kPrefabPath;
  static constexpr const char* kPaoMaDengPanelPath = PaoMaDengPanel::kPrefabPath;
  static constexpr const char* kGetRewardPanelPath = GetRewardPanel::kPrefabPath;
  static constexpr const char* kWuJinGuaJiRewardPanelPath = GetRewardPanel::kWuJinPrefabPath;
  static constexpr const char* kGetRewardLightPanelPath = GetRewardLightPanel::kPrefabPath;
  static constexpr const char* kGetRewardSmallPanelPath = GetRewardSmallPanel::kPrefabPath;
  static constexpr const char* kBuyTimePanelPath = BuyTimePanel::kPrefabPath;

  // Registers all of it until `scope` ends; part of UiLayer::Install.
  static void Install(InstallScope& scope);
};

}  // namespace Veyrun
