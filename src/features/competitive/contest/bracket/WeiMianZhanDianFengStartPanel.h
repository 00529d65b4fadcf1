#pragma once
// The announcement of the round of 64's players: first and second place on top, the rest paired
// two to a row in standings order; the list opens on the row holding the player.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/items/CellAssets.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class EndlessScrollView;
class WeiMianZhanBiWuRoleVo;

class WeiMianZhanDianFengStartCell : public Engine::Behaviour {
 public:
  Engine::Ref<Ui::Label> txtRank, txtName;
  Engine::Ref<Ui::Texture> imgIcon;
  Engine::Ref<Engine::GameObject> objMe;
  std::shared_ptr<WeiMianZhanBiWuRoleVo> roleVo;
  int32_t rank = 0;
  CellAssets assetHandles;  // released with the cell

  static Prefab::Node Describe(const std::string& name);
  // A null player leaves the place empty: its number, no name, no portrait.
  void Create(int32_t place, std::shared_ptr<WeiMianZhanBiWuRoleVo> player);
};

class WeiMianZhanDianFengStartBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath =
      "UI/WeiMianZhanPanel/WeiMianZhanDianFengPanel/WeiMianZhanDianFengStartPanel/WeiMianZhanDianFengStartBar";

  // A row's data: two players side by side, the first in place `rank`, the second in the next;
  // the second is null at the end of an odd count.
  struct Row {
    std::shared_ptr<WeiMianZhanBiWuRoleVo> first;
    std::shared_ptr<WeiMianZhanBiWuRoleVo> second;
    int32_t rank = 0;
  };

  Engine::Ref<WeiMianZhanDianFengStartCell> cell0, cell1;

  static Prefab::Node Describe();
  // Takes a Row; anything else is logged and leaves the row as it was. A missing second player
  // hides its cell.
  void Create(const Payload& data) override;
};

class WeiMianZhanDianFengStartPanel : public BasePanel {
 public:
  // The rows below the top two places, and the one holding `ownRoleId` (0 when none does).
  struct Layout {
    std::vector<WeiMianZhanDianFengStartBar::Row> rows;
    int ownRow = 0;
  };

  Engine::Ref<WeiMianZhanDianFengStartCell> cells0, cells1;
  Engine::Ref<EndlessScrollView> scrollView;

  static Prefab::Node Describe();
  static Layout Pair(const std::vector<std::shared_ptr<WeiMianZhanBiWuRoleVo>>& standings,
                     const std::string& ownRoleId);
  void Start() override;
  void ShowView();
};

}  // namespace Veyrun
