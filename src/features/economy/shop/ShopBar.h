#pragma once
// A row of a shop list: three goods side by side, the places past the end of the list hidden.
// Its data is a ShopRow (three goods, null for an empty place, and the shop the row was built
// for); the shop screen and the smithing-coin shop cut their goods into such rows.

#include <array>
#include <cstdint>
#include <vector>

#include "ui/common/list/EndlessScrollBar.h"

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class ShopCell;
struct StaticShopVo;

struct ShopRow {
  static constexpr int kPerRow = 3;
  std::array<const StaticShopVo*, kPerRow> goods{};
  int32_t shopId = 0;

  // Goods cut into rows of three in their order: row k holds goods 3k, 3k+1 and 3k+2, null where
  // the list ends; each row carries `shopId`.
  static std::vector<ShopRow> Cut(const std::vector<const StaticShopVo*>& goods, int32_t shopId);
};

class ShopBar : public EndlessScrollBar {
 public:
  static constexpr const char* kPrefabPath = "UI/ShopPanel/ShopBar";
  static constexpr int kHeight = 260;

  // Authored: shopCell0, shopCell1, shopCell2.
  std::vector<Engine::Ref<ShopCell>> shopCells;

  static Prefab::Node Describe();
  // Takes a ShopRow; anything else is logged and hides the three cells.
  void Create(const Payload& data) override;
};

}  // namespace Veyrun
