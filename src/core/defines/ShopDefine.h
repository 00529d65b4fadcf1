#pragma once
// The shop ids every shop screen and purchase dialog uses, and the currencies of their goods:
// the name a price is shown with and whether the role holds enough of it.

#include <cstdint>
#include <string>

namespace Veyrun {

class ShopDefine {
 public:
  static constexpr int32_t DayShop = 1;
  static constexpr int32_t PVPShop = 2;
  static constexpr int32_t GongHuiShop = 3;
  static constexpr int32_t ShenYuanShop = 4;
  static constexpr int32_t ZuanShiShop = 5;
  static constexpr int32_t DaZaoShop = 6;
  static constexpr int32_t HunJiangShop = 7;
  static constexpr int32_t HunJiangShop2 = 8;
  static constexpr int32_t XianShiDaZaoShop = 9;
  static constexpr int32_t CCShop = 10;
  static constexpr int32_t WUXIANShop = 11;
  static constexpr int32_t DATIEShop = 12;
  static constexpr int32_t WEIMIANShop = 13;
  static constexpr int32_t SHUANGMIANShop = 14;
  static constexpr int32_t BAOSHIShop = 15;

  // The currency's name in shop texts; "" for a cost type the shops do not name.
  static std::string GetResourceTxt(int32_t costType);
  // Whether the role holds at least `need` of the currency; a currency the role keeps no
  // balance of is always enough (the server decides).
  static bool GetResourceEnough(int32_t costType, int64_t need);
  // Whether the currency table has the cost type; a good priced in another is not offered.
  static bool IsShopCurrency(int32_t costType);
};

}  // namespace Veyrun
