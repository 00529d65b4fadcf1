#pragma once
// The raid settlement layout (292): places for a rank badge, the rank, the damage and the drops.
// Nothing opens it and its show fills nothing.

#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;

class ShouLingZhanJieSuanPanel : public BasePanel {
 public:
  static constexpr int kDropSlots = 4;

  Engine::Ref<Ui::Sprite> imgWeiJie;
  Engine::Ref<Ui::Label> txtWeiJieLevel, txtWeiJie, txtRank, txtDamage;
  std::vector<Engine::Ref<DropItem>> dropItems;

  static Prefab::Node Describe();

  void Create();
  void ShowView(const Payload& unused = {});
};

}  // namespace Veyrun
