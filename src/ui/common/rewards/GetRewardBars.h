#pragma once
// The rows of the reward windows: a row of the reward window (four slots, a slot may be empty)
// and a row of the light announcement (up to five entries), each centring the cells it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class GetRewardBar final : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardBar";
  static constexpr int kSlots = 4;

  // Authored.
  std::vector<Engine::Ref<DropItem>> items;
  Engine::Ref<Ui::Widget> container;  // its height is the row's
  int32_t space = 0;

  std::vector<std::optional<DropVo>> drops;

  // Cell i shows slot i (name colours of the light shade); the cells with an entry are centred
  // in the container.
  void Create(std::vector<std::optional<DropVo>> slots);

  static Prefab::Node Describe();
};

class GetRewardLightBar final : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardLightBar";
  static constexpr int kSlots = 5;

  // Authored.
  Engine::Ref<Ui::Widget> fitWidget;
  std::vector<Engine::Ref<DropItem>> items;
  Engine::Ref<Ui::Widget> container;

  void Create(const std::vector<DropVo>& dropVos);

  static Prefab::Node Describe();
};

// The live cells of a row, in order.
std::vector<DropItem*> LiveCells(const std::vector<Engine::Ref<DropItem>>& items);

// A template's row of `count` reward cells "DropItem0", "DropItem1"… under `row`, each appended
// to `field`.
template <class S>
Prefab::Node& AddRewardCells(Prefab::Node& row, int count, std::vector<Engine::Ref<DropItem>> S::*field) {
  std::vector<Prefab::Node> cells;
  for (int i = 0; i < count; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    row.BindAt(name, field);
  }
  return row.Children(std::move(cells));
}

}  // namespace Veyrun
