#pragma once
// What the player has bought in every shop (1052): per group of shop types, the goods ids with
// their bought counts, plus the goods of the refreshable day shop and its refreshes used.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Json.h"
#include "core/ModelBase.h"
#include "core/ResponseTable.h"

namespace Veyrun {

struct ShopBuyVo {
  int32_t id = 0;   // goods id of the shop table
  int32_t num = 0;  // count bought
};

class ShopModel : public ModelBase {
 public:
  // The response codes this model answers, each with its steps in order.
  static const std::vector<ResponseTable::Row> responseRows;
  using BuyList = std::vector<std::shared_ptr<ShopBuyVo>>;

  // 1052: every required pair replaces its list; an optional pair whose id key is absent keeps
  // its list. Ids and counts pair by position; ids without a count are left out, logged. A
  // missing required key or a malformed one changes nothing.
  bool Update(const Json& json);
  // The first record of that goods id in the list of the shop type (ShopDefine code; a type
  // outside 1 to 15 reads dayList2), else null (nothing bought).
  std::shared_ptr<ShopBuyVo> GetShopBuyVo(int32_t shopType, int32_t id) const;

  std::vector<int32_t> dayShop;
  BuyList dayList;
  BuyList monthList;
  BuyList weekList;
  BuyList dayList2;
  BuyList xiandingzhaomuList;
  BuyList xiandingzhaomu2List;
  BuyList xianShiDaZaoList;
  BuyList ccShopList;
  BuyList zjwxShopList;
  BuyList shuangmianShopList;
  BuyList baoshiShopList;
  int32_t dayFleshTime = 0;
};

}  // namespace Veyrun
