#pragma once
// The raid shop (295): two ladders side by side. Opening it marks the shop seen today, which
// clears the daily shop tip.

#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

class ShouLingZhanShopGroup;

class ShouLingZhanShopPanel : public BasePanel {
 public:
  Engine::Ref<Engine::GameObject> scrollPanel;
  Engine::Ref<Engine::Transform> dragObject;
  Engine::Ref<Engine::GameObject> topPoint, bottomPoint;
  std::vector<Engine::Ref<ShouLingZhanShopGroup>> groups;

  static Prefab::Node Describe();

  void Start() override;

  void ShowView(const Payload& unused = {});
};

}  // namespace Veyrun
