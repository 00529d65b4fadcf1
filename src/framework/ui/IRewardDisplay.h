#pragma once
// The reward displays, as the panel manager's success notices show them. The common-screens
// layer installs them; until then a stand-in only logs what it would show.

#include <cstdint>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {

namespace Engine {
class GameObject;
}
class DropVo;

class IRewardDisplay {
 public:
  virtual ~IRewardDisplay() = default;
  // GetRewardTips.DropItem: the rewards of the last notice in display `type` (1–4) in `layer`.
  virtual void DropItem(int32_t type, int32_t layer) = 0;
  // GetRewardPanel.Create on the reward window inside `panel`.
  virtual void FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) = 0;
};

namespace StandIns {
class RewardDisplay;
}
using RewardDisplaySeam = Seam<IRewardDisplay, StandIns::RewardDisplay>;
extern template class Seam<IRewardDisplay, StandIns::RewardDisplay>;

}  // namespace Veyrun
