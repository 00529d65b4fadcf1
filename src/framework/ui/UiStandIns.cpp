// The stand-ins of the framework screens' seams: they answer as a build without the reward,
// exploration and arena layers would, with nothing to show.

#include <string>
#include <vector>

#include "base/SeamStandIn.h"
#include "core/DropVo.h"
#include "framework/ui/IExplorationBuffs.h"
#include "framework/ui/IPanelGates.h"
#include "framework/ui/IRewardDisplay.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace StandIns {

using Engine::Debug;

class RewardDisplay final : public IRewardDisplay {
 public:
  void DropItem(int32_t type, int32_t layer) override {
    Debug::Log("GetRewardTips.DropItem(" + std::to_string(type) + ", " + std::to_string(layer) +
               "): no reward display installed");
  }
  void FillRewardPanel(Engine::GameObject*, const std::vector<DropVo>& dropVos, bool) override {
    Debug::Log("GetRewardPanel.Create(" + std::to_string(dropVos.size()) + " rewards): no reward display installed");
  }
};

class ExplorationBuffs final : public IExplorationBuffs {
 public:
  std::optional<bool> CanUse(int32_t buffId) override {
    Debug::Log("map buff " + std::to_string(buffId) + ": no exploration buff table installed");
    return std::nullopt;
  }
  void ConfigureBuffPanel(Engine::GameObject*, int32_t buffId) override {
    Debug::Log("buff panel for map buff " + std::to_string(buffId) + ": no exploration buff table installed");
  }
};

// The arena is open around the clock and every screen unlocked until the real tables arrive.
class PanelGates final : public IPanelGates {
 public:
  bool PvpCheckTime() override { return true; }
  bool CheckOpen(int32_t) override { return true; }
};

}  // namespace StandIns

template class Seam<IRewardDisplay, StandIns::RewardDisplay>;
template class Seam<IExplorationBuffs, StandIns::ExplorationBuffs>;
template class Seam<IPanelGates, StandIns::PanelGates>;

}  // namespace Veyrun
