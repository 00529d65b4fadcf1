#pragma once
// The wait while the server verifies a won battle (screen 2033): the victory panel opens it
// once its show has ended and the server said it is verifying, and closes it when the rewards
// come, when the verification fails and when the wait for the server is given up. It covers
// the screen and has nothing to press.

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class CheckBattlePanel : public BasePanel {
 public:
  static Prefab::Node Describe();
};

}  // namespace Veyrun
