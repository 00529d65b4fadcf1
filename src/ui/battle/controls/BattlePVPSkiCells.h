#pragma once
// The opponent's three main-skill buttons, shown in player-versus-player battles and in the
// local test battle. They follow camp 2's main character and are never cast by hand.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class BattleControl;
class BattleSkillVo;
class SkillCell;

class BattlePVPSkiCells : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<SkillCell>> cells2;
  // Camp 2's main character's anger maximum.
  int32_t maxNq2 = 0;
  Engine::Ref<BattleControl> battleControl;

  static Prefab::Node Describe();

  void OnDestroy() override;

  // Binds the cells to a battle; a second call keeps one subscription each.
  void Create(BattleControl* controller);
  // On 100061.
  void InitShowView(const Payload& payload);
  // On 100062.
  void UpdateSkiView(const Payload& payload);
  void ClosePVPSKillUI();
#if VEYRUN_DEV_TOOLS
  // The local test battle: the test bench's camp-2 main skills at its test level.
  void CreateCeShi();
#endif

};

}  // namespace Veyrun
