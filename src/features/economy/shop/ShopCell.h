#pragma once
// One good of a shop row: its reward, price and currency, the purchases left, the daily shop's
// must-buy and discount badges; greyed once nothing remains. A press buys one piece at once in
// the daily shop when its currency's question was ticked away today, else opens a purchase
// dialog (the single piece, or the quantity dialog for goods of a limit of two or more that are
// neither exhibits nor heroes). The cell sends nothing else; the lists redraw on the answer.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/items/CellAssets.h"

namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class Label;
class Sprite;
class Texture;
}  // namespace Veyrun::Ui

namespace Veyrun {

class DropItem;
struct ShopBuyVo;

class ShopCell : public Engine::Behaviour {
 public:
  static constexpr int32_t kUnlimited = 9999;  // a limit from here on is none

  // Authored.
  Engine::Ref<DropItem> dropItem;
  Engine::Ref<Ui::Sprite> imgColor;
  Engine::Ref<Engine::GameObject> objBiMai;
  Engine::Ref<Engine::GameObject> objSale;
  Engine::Ref<Ui::Label> txtSale;
  Engine::Ref<Engine::GameObject> widgetNum;
  Engine::Ref<Ui::Label> txtNum;
  Engine::Ref<Engine::GameObject> widgetCost;
  Engine::Ref<Ui::Texture> imgCost;
  Engine::Ref<Ui::Label> txtCost;

  int32_t shopType = 0;
  std::shared_ptr<const StaticShopVo> staticShopVo;
  std::shared_ptr<ShopBuyVo> shopBuyVo;
  // The currency icon's handle, released with the cell.
  CellAssets assetHandles;

  // The cell's layout, named `name` (a row repeats it).
  static Prefab::Node Describe(const std::string& name = "shopCell");

  void Awake() override;
  // Keeps both and shows the good; a null good hides the cell.
  void Create(int32_t shopType, const StaticShopVo* staticShopVo);
  void ShowView();
  void BtnClick(Engine::GameObject* clicked = nullptr);

  // The good's own limit plus the open shop screen's extra purchases.
  int64_t Limit() const;
  // Limit − bought.
  int64_t Remaining() const;
  // The discount badge's text: the percentage of the full price in tenths, shortest form (85 → "8.5").
  static std::string SaleText(int32_t sale);
};

}  // namespace Veyrun
