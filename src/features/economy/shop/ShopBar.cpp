/*
 * Cuts a list of goods into rows of three and shows one such row in a scrolling list. Cut prepares
 * the row data, and Create later receives one ShopRow as its payload and hands each cell its good
 * and the shop id.
 */
#include "features/economy/shop/ShopBar.h"

#include <utility>

#include "base/HotFix.h"
#include "features/economy/shop/ShopCell.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"

namespace Veyrun {

// Seven goods give three rows, the last holding good 6 and two nulls; an empty list gives no rows.
// The rows keep bare pointers, so the goods must outlive them.
std::vector<ShopRow> ShopRow::Cut(const std::vector<const StaticShopVo*>& goods, int32_t shopId) {
  VEYRUN_HOTFIX(&ShopRow::Cut, goods, shopId);
  std::vector<ShopRow> rows;
  for (size_t start = 0; start < goods.size(); start += kPerRow) {
    ShopRow row;
    row.shopId = shopId;
    for (size_t k = 0; k < static_cast<size_t>(kPerRow) && start + k < goods.size(); ++k)
      row.goods[k] = goods[start + k];
    rows.push_back(row);
  }
  return rows;
}

Prefab::Node ShopBar::Describe() {
  VEYRUN_HOTFIX(&ShopBar::Describe);
  using namespace Prefab;
  using B = ShopBar;
  return Node("ShopBar")
      .Add(Widget().Size(660, kHeight), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("grid/shopCell0", &B::shopCells)
      .BindAt("grid/shopCell1", &B::shopCells)
      .BindAt("grid/shopCell2", &B::shopCells)
      .Children({
          Node("grid")
              .Add(Grid(220, static_cast<float>(kHeight), ShopRow::kPerRow))
              .At(-220, 0)
              .Children({ShopCell::Describe("shopCell").Repeat(ShopRow::kPerRow)}),
      });
}

// Cell k takes goods[k], so the order of the cell bindings sets the order on screen.
void ShopBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ShopBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const ShopRow* row = data.As<ShopRow>();
  if (!row) Engine::Debug::LogError("ShopBar: row data that is no row of goods; the row is empty");
  for (size_t k = 0; k < shopCells.size(); ++k)
    if (ShopCell* cell = shopCells[k].Get())
      cell->Create(row ? row->shopId : 0, row && k < row->goods.size() ? row->goods[k] : nullptr);
}

}  // namespace Veyrun
