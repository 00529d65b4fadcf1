#pragma once
// The reward displays of the server's notices: the rewards in param2 of DataPool.tipData,
// combined, as floating tips or in one of the reward windows.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/IRewardDisplay.h"

namespace Veyrun {

class GetRewardTips : public IRewardDisplay {
 public:
  static constexpr int32_t kGetRewardLightPanel = 2008;
  static constexpr int32_t kGetRewardPanel = 1002;
  // The endless tower's result window.
  static constexpr int32_t kWuJinResultPanel = 2031;

  // 1 one floating tip per reward, 2 the light-ray window, 3 the reward window, 4 the endless-tower
  // window; the windows open in UI layer `layer`. Nothing when param2 holds no rewards.
  void DropItem(int32_t type, int32_t layer) override;
  // GetRewardPanel.Create on the reward window inside `panel`.
  void FillRewardPanel(Engine::GameObject* panel, const std::vector<DropVo>& dropVos, bool combine) override;

  // The floating tip's text for one reward: its resource name followed by "x" and the count.
  static std::string TipText(const DropVo& dropVo);
};

}  // namespace Veyrun
