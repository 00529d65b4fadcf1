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
namespace Veyrun::Ui {
class Panel;
}

namespace Veyrun {

class ShouLingZhanShopGroup;

class ShouLingZhanShopPanel : public BasePanel {
 public:
  Engine::Ref<Ui::Panel> scrollPanel;  // the scrolling area, fitted between the markers
  Engine::Ref<Engine::Transform> dragObject;
  Engine::Ref<Engine::Transform> topPoint, bottomPoint;
  std::vector<Engine::Ref<ShouLingZhanShopGroup>> groups;

  static Prefab::Node Describe();

  void Start() override;
  // The scrolling area between the markers, its clip centred on the panel, the dragged content
  // from its top.
  void FitPanel();

  void ShowView(const Payload& unused = {});
};

}  // namespace Veyrun
