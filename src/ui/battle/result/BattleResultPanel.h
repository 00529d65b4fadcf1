#pragma once
// The plain result notice (screen 2001): a win, defeat or draw group and one button that closes
// the notice and the battle screen. Children: "groupWin", "groupDef", "groupPing", "btnOk".

#include <cstdint>

#include "framework/ui/BasePanel.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleResultPanel : public BasePanel {
 public:
  static Prefab::Node Describe();

  void Start() override;
  // Draws nothing: the notice is all in its groups.
  void Show();
  // 0 win, 1 defeat, 2 draw; any other value hides all three groups.
  void Create(int32_t resType);
  void BtnClick(Engine::GameObject* goObj);

  Engine::Ref<Engine::GameObject> groupWin;
  Engine::Ref<Engine::GameObject> groupDef;
  Engine::Ref<Engine::GameObject> groupPing;
  Engine::Ref<Engine::GameObject> btnOk;
};

}  // namespace Veyrun
