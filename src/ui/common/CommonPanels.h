#pragma once
// The reward window the panel manager configures after opening it, with the prefab that builds
// it and its authored children. The dialogs, toasts and the marquee are in dialogs/.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

// The reward window (screens 1002 and 2008). Child "grid": one child "item<i>" per reward, each
// with a Label showing the count.
class GetRewardPanel : public BasePanel {
 public:
  // Two prefabs of one window: named by their screens, GetRewardPanel (1002) and GetRewardLightPanel (2008).
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardPanel";
  static constexpr const char* kLightPrefabPath = "UI/PublicPanel/GetRewardLightPanel";
  static Prefab::Node Describe(const std::string& name, int32_t panelId);

  Engine::Ref<Engine::Transform> grid;
  std::vector<DropVo> dropVos;

  void Create(const std::vector<DropVo>& list, bool combine);
};

}  // namespace Veyrun
