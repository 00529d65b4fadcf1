#pragma once
// A stage's bonus along a raid shop ladder: the bonus item, marked claimed, drawn grey while the
// stage is out of reach.

#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class DropItem;
class ShouLingZhanShopVo;
struct StaticShouLingZhanShopVo;

class ShouLingZhanShopRewardCell : public Engine::Behaviour {
 public:
  std::shared_ptr<const StaticShouLingZhanShopVo> staticShouLingZhanShopVo;
  std::shared_ptr<const ShouLingZhanShopVo> shouLingZhanShopVo;
  bool lastReward = true;  // the stage before has its bonus claimed (true for the first)
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Engine::GameObject> objYiLingQu;

  static Prefab::Node Describe(const std::string& name);

  void Create(std::shared_ptr<const StaticShouLingZhanShopVo> row, std::shared_ptr<const ShouLingZhanShopVo> state,
              bool lastReward);
  void ShowView();
};

}  // namespace Veyrun
