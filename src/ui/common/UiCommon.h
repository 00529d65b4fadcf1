#pragma once
// Installs the common UI: the prefabs of the confirm dialogs, the toast, the marquee and the
// reward windows (each built beside its screen's class), and the reward display the server
// notices use.

#include "ui/common/CommonPanels.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/dialogs/PaoMaDengPanel.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/dialogs/TipsPanel.h"

namespace Veyrun {

class UiCommon {
 public:
  // Prefab paths, as the panel catalogue and the panel manager name them.
  static constexpr const char* kConfirmPanelPath = ConfirmPanel::kPrefabPath;
  static constexpr const char* kTagConfirmPanelPath = TagConfirmPanel::kPrefabPath;
  static constexpr const char* kTipsPanelPath = TipsPanel::kPrefabPath;
  static constexpr const char* kPaoMaDengPanelPath = PaoMaDengPanel::kPrefabPath;
  static constexpr const char* kGetRewardPanelPath = GetRewardPanel::kPrefabPath;
  static constexpr const char* kGetRewardLightPanelPath = GetRewardPanel::kLightPrefabPath;

  static void Install();
  // Unregisters the prefabs and puts the reward stand-in back.
  static void Uninstall();
};

}  // namespace Veyrun
