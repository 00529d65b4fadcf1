/*
 * Answers shop questions about a currency from one constant table, where a row gives the cost
 * type, its display text and whether the balance counts. The three public methods go through the
 * same lookup and differ in what a missing row means: an empty text, enough, or not a shop
 * currency. Only the balance check reads the role's holdings.
 */
#include "core/defines/ShopDefine.h"

#include <string_view>

#include "base/HotFix.h"
#include "core/defines/ResourceType.h"
#include "core/services/IResourceHoldings.h"

namespace Veyrun {
namespace {

struct ShopCurrency {
  int32_t costType;
  std::string_view text;
  bool compared;  // false: the role's balance is not checked, always enough
};

// Two rows have an empty text and are still shop currencies, so an empty GetResourceTxt does not
// prove that a cost type is unknown; IsShopCurrency does.
constexpr ShopCurrency kShopCurrencies[] = {
    {ResourceType::DROP_JINBI, "金币", true},          {ResourceType::DROP_ZUANSHI, "钻石", true},
    {ResourceType::DROP_JINGJIBI, "竞技币", false},    {ResourceType::DROP_WEIMIANBI, "位面币", true},
    {ResourceType::DROP_HUANLEBI, "欢乐币", true},     {ResourceType::DROP_WUXIANBI, "无限币", true},
    {ResourceType::DROP_XUEJING, "血精石", true},      {ResourceType::DROP_DATIEBI, "打铁币", true},
    {ResourceType::DROP_GONGHUIBI, "公会币", false},   {ResourceType::DROP_TAOZHUANGSUIPIAN, "", true},
    {ResourceType::DROP_SHENYUANBI, "深渊币", true},   {ResourceType::DROP_ZHENYINGBI, "", true},
    {ResourceType::DROP_SHUANGMIANBI, "双免币", true},
};

// The first match wins, so a second row for the same cost type would never be reached.
const ShopCurrency* Find(int32_t costType) {
  for (const ShopCurrency& row : kShopCurrencies)
    if (row.costType == costType) return &row;
  return nullptr;
}

}  // namespace

std::string ShopDefine::GetResourceTxt(int32_t costType) {
  VEYRUN_HOTFIX(&ShopDefine::GetResourceTxt, costType);
  const ShopCurrency* row = Find(costType);
  return row ? std::string(row->text) : std::string();
}

bool ShopDefine::GetResourceEnough(int32_t costType, int64_t need) {
  VEYRUN_HOTFIX(&ShopDefine::GetResourceEnough, costType, need);
  const ShopCurrency* row = Find(costType);
  // A cost type without a row also counts as enough: DROP_TILI (2) gives true here but false from
  // IsShopCurrency. A true result therefore does not show that the shops take the currency.
  if (!row || !row->compared) return true;
  return HoldingsSeam::Get().GetResByType(costType) >= need;
}

bool ShopDefine::IsShopCurrency(int32_t costType) {
  VEYRUN_HOTFIX(&ShopDefine::IsShopCurrency, costType);
  return Find(costType) != nullptr;
}

}  // namespace Veyrun
