#pragma once
// What a feature jump hands to later layers: the system-open check of a destination and the
// set-up of an opened screen (shop tab, hero biography, battle-failure coach). Until those
// layers install theirs, the stand-in keeps every screen unlocked and records the set-ups.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Seam.h"

namespace Veyrun {
namespace Engine {
class GameObject;
}

class IJumpTargets {
 public:
  virtual ~IJumpTargets() = default;
  // SystemOpenModel.CheckOpen: unlocked, or no unlock row.
  virtual bool CheckOpen(int32_t panelId) = 0;
  // ShopPanel.InitType on the opened shop.
  virtual void ShopInitType(Engine::GameObject* shop, int32_t type) = 0;
  // HeroZhuanJiPanel.Create with the hero template row of that id.
  virtual void HeroZhuanJiCreate(Engine::GameObject* panel, int32_t heroId) = 0;
  // GuideBattleFailPanel.Init(new BFGFuBen(type)).
  virtual void BattleFailCoachFuBen(Engine::GameObject* panel, int32_t fuBenType) = 0;
};

namespace StandIns {
class JumpTargets final : public IJumpTargets {
 public:
  bool CheckOpen(int32_t panelId) override {
    for (int32_t id : locked)
      if (id == panelId) return false;
    return true;
  }
  void ShopInitType(Engine::GameObject*, int32_t type) override {
    calls.push_back("InitType(" + std::to_string(type) + ")");
  }
  void HeroZhuanJiCreate(Engine::GameObject*, int32_t heroId) override {
    calls.push_back("HeroZhuanJiPanel.Create(" + std::to_string(heroId) + ")");
  }
  void BattleFailCoachFuBen(Engine::GameObject*, int32_t fuBenType) override {
    calls.push_back("BFGFuBen(" + std::to_string(fuBenType) + ")");
  }
  std::vector<int32_t> locked;
  std::vector<std::string> calls;
};
}  // namespace StandIns

using JumpTargetsSeam = Seam<IJumpTargets, StandIns::JumpTargets>;
extern template class Seam<IJumpTargets, StandIns::JumpTargets>;

}  // namespace Veyrun
