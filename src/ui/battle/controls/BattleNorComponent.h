#pragma once
#include "platform/engine/objects/Component.h"
namespace Veyrun::Prefab { class Node; }
namespace Veyrun {
class BattleControl;
class BattleNorComponent : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();
  void Create(BattleControl* control);
  void CloseNolBattleUI();
  BattleControl* battleControl = nullptr;
};
}
