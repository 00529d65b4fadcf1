#pragma once
// The win screen of a guardian-star battle (2015), shown over the battle screen (4); when the
// player closes it, the battle screen goes with it.

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ShenGeBattleWinPanel : public BasePanel {
 public:
  static Prefab::Node Describe();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Veyrun
