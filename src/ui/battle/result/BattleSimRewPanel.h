#pragma once
// The reward summary of a background continuous challenge (screen 1927): the levels cleared
// and one cell per reward gathered, centred in the row. Closing it raises PnClose twice (the
// removal, then the destruction); the challenge reacts to the first.

#include <cstdint>
#include <vector>

#include "platform/engine/objects/Trackable.h"
#include "ui/battle/result/BattleResultPanels.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Widget;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;

class BattleSimRewPanel : public BattleSimRewPanelBase {
 public:
  static constexpr const char* kPrefabPath = "UI/BattlePanel/BattleResultPanel/BattleSimRewPanel";
  // Reward cells of the asset; rewards beyond them are not shown.
  static constexpr int kCells = 6;

  static Prefab::Node Describe();

  void Awake() override;
  void OnDestroy() override;
  void CreateShowView(const std::vector<DropVo>& remAllDropVos, int32_t lv) override;

  // Authored.
  Engine::Ref<Engine::GameObject> btnToStateFour;
  Engine::Ref<Ui::Label> labelRewWJLV;
  Engine::Ref<Ui::Widget> widgetItem;
  std::vector<Engine::Ref<DropItem>> items;
};

}  // namespace Veyrun
