#pragma once
// Installs the common UI: the prefabs of the confirm dialog, the floating tip, the marquee and
// the reward windows, and the reward display the server notices use.

namespace Veyrun {

class UiCommon {
 public:
  // Prefab paths, as the panel catalogue and the panel manager name them.
  static constexpr const char* kConfirmPanelPath = "UI/PublicPanel/ConfirmPanel";
  static constexpr const char* kTipsPanelPath = "UI/PublicPanel/TipsPanel";
  static constexpr const char* kPaoMaDengPanelPath = "UI/PublicPanel/PaoMaDengPanel";
  static constexpr const char* kGetRewardPanelPath = "UI/PublicPanel/GetRewardPanel";
  static constexpr const char* kGetRewardLightPanelPath = "UI/PublicPanel/GetRewardLightPanel";

  static void Install();
  // Unregisters the prefabs and puts the reward stand-in back.
  static void Uninstall();
};

}  // namespace Veyrun
