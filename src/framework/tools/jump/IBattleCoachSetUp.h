#pragma once
// What the battle-failure coach (screen 5008) is handed by those that open it: the dungeon of a
// jump, the lost battle's type and the coach to add. The tutorial installs the answer; where
// nothing is installed (a test of an opener alone) the stand-in records what it was asked, in
// `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IBattleCoachSetUp {
 public:
  virtual ~IBattleCoachSetUp() = default;
  // GuideBattleFailPanel.Init(new BFGFuBen(type)).
  virtual void InitFuBen(Engine::GameObject* panel, int32_t fuBenType) = 0;
  // GuideBattleFailPanel.SetBattleType: the type of the battle just lost.
  virtual void SetBattleType(Engine::GameObject* panel, int32_t battleType) = 0;
  // GuideBattleFailPanel.Init(type): adds the coach at that index when its condition holds.
  virtual void Init(Engine::GameObject* panel, int32_t type) = 0;
};

namespace StandIns {
class BattleCoachSetUp final : public IBattleCoachSetUp {
 public:
  void InitFuBen(Engine::GameObject*, int32_t fuBenType) override {
    calls.push_back("BFGFuBen(" + std::to_string(fuBenType) + ")");
  }
  void SetBattleType(Engine::GameObject*, int32_t battleType) override {
    calls.push_back("SetBattleType(" + std::to_string(battleType) + ")");
  }
  void Init(Engine::GameObject*, int32_t type) override { calls.push_back("Init(" + std::to_string(type) + ")"); }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using BattleCoachSetUpSeam = Seam<IBattleCoachSetUp, StandIns::BattleCoachSetUp>;
extern template class Seam<IBattleCoachSetUp, StandIns::BattleCoachSetUp>;

}  // namespace Veyrun
