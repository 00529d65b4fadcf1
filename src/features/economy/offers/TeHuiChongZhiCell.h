#pragma once
// The rows of the discount-pack list: three packs to a row, each cell showing the pack's first
// extra reward, what remains of its limit in the current day, week or month, and its price in
// plane crystals or "免费". A tap claims a free pack at once, opens the purchase dialog (2046)
// when the crystals cover the price, and otherwise asks to go to the recharge screen's crystal
// tab. The server decides every purchase and claim; the list redraws from its answer (1054).

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Engine {
class GameObject;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;

// The limits of a discount pack in its period.
struct TeHuiLimit {
  // Both mark a pack without a limit: the text says so, and it sells out only after 9999
  // purchases in one period.
  static constexpr int32_t kUnlimited = 9999;

  // The row's limit; 0 reads as unlimited.
  static int32_t Of(const StaticChongZhiVo& row);
  static bool Unlimited(const StaticChongZhiVo& row);
  // This period's purchases of the pack, as the pay lists show them.
  static int32_t Bought(const StaticChongZhiVo& row);
};

class TeHuiChongZhiCell : public Engine::Behaviour {
 public:
  // Authored.
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Engine::GameObject> imgCost;
  Engine::Ref<Ui::Label> txtCost;
  Engine::Ref<Engine::GameObject> ptHongDian;

  std::shared_ptr<const StaticChongZhiVo> staticChongZhiVo;
  bool ifByMaxNum = false;

  // The cell's tree under `name`; the caller adds the cell's script.
  static Prefab::Node Describe(const std::string& name);

  void Awake() override;
  // Keeps the pack and shows it; no pack hides the cell.
  void Create(std::shared_ptr<const StaticChongZhiVo> row);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked);
  // Whether the resource shop's purchase question is still to be asked today for a currency.
  static bool CheckConfirm(int32_t costType);
};

// One row's three slots, each a pack or empty.
struct TeHuiChongZhiRow {
  std::array<std::shared_ptr<const StaticChongZhiVo>, 3> packs;
};

class TeHuiChongZhiBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ChongZhiPanel/TeHuiChongZhiPanel/THChongZhiBar";

  // Authored.
  Engine::Ref<TeHuiChongZhiCell> cell0, cell1, cell2;

  static Prefab::Node Describe();
  // Takes a TeHuiChongZhiRow; anything else is logged and leaves the row empty.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
