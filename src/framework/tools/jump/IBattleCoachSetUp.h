#pragma once
// The dungeon a jump hands to the battle-failure coach it opened. The tutorial installs its own
// when it is built; until then the stand-in records what it was asked, in `calls`.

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
};

namespace StandIns {
class BattleCoachSetUp final : public IBattleCoachSetUp {
 public:
  void InitFuBen(Engine::GameObject*, int32_t fuBenType) override {
    calls.push_back("BFGFuBen(" + std::to_string(fuBenType) + ")");
  }
  std::vector<std::string> calls;
};
}  // namespace StandIns

using BattleCoachSetUpSeam = Seam<IBattleCoachSetUp, StandIns::BattleCoachSetUp>;
extern template class Seam<IBattleCoachSetUp, StandIns::BattleCoachSetUp>;

}  // namespace Veyrun
