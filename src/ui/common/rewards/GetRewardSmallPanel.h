#pragma once
// The small reward panel (1009): a fixed row of cells; closing it sends every shown reward from
// the panel to the dungeon counter of the fly panel.

#include <cstdint>
#include <vector>

#include "core/DropVo.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"

namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class DropItem;

class GetRewardSmallPanel : public BasePanel {
 public:
  static constexpr const char* kPrefabPath = "UI/PublicPanel/GetRewardSmallPanel";
  static constexpr int kCells = 4;

  // Authored.
  Engine::Ref<Ui::Widget> widgetDrops;
  std::vector<Engine::Ref<DropItem>> dropItems;

  std::vector<DropVo> dropVos;

  void Create(const std::vector<DropVo>& list);

  void Awake() override;
  // Replaces the common first-frame step: the panel is never marked started.
  void Start() override;
  void OnDestroy() override;
  void RemovePanel() override;

  static Prefab::Node Describe();
};

}  // namespace Veyrun
