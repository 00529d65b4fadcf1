#pragma once
#include "platform/engine/objects/Component.h"
namespace Veyrun::Prefab { class Node; }
namespace Veyrun {
class BattleControl;
class BattlePVPSkiCells : public Engine::Behaviour {
 public:
  static Prefab::Node Describe();
  void Create(BattleControl* control);
  void CreateCeShi();
  void ClosePVPSKillUI();
  BattleControl* battleControl = nullptr;
};
}
