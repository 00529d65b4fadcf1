/*
 * Gives currencies their display name and icon from one table, and tests whether the player can
 * pay a list of costs. The lookups answer an unknown type with an empty string. The cost test
 * stops at the first shortage and can open a panel for it, but its answer does not wait for that
 * panel.
 */
#include "core/defines/ResourceType.h"

#include <string_view>

#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/services/IItemGetMethodPanel.h"
#include "core/services/IResourceHoldings.h"
#include "core/services/IUIManager.h"

namespace Veyrun {
namespace {

struct Currency {
  int32_t type;
  std::string_view name;
  std::string_view icon;
};

// 19 and 26 have no "icon_" sprite: their icon is the display name.
constexpr Currency kCurrencies[] = {
    {ResourceType::DROP_JINBI, "金币", "icon_jinbi"},
    {ResourceType::DROP_TILI, "体力", "icon_tili"},
    {ResourceType::DROP_ZUANSHI, "钻石", "icon_zuanshi"},
    {ResourceType::DROP_JINGJIBI, "竞技币", "icon_jingjibi"},
    {ResourceType::DROP_HERO_EXP, "伙伴经验", "icon_jingyanmojing"},
    {ResourceType::DROP_WEIMIANBI, "位面币", "icon_weimianbi"},
    {ResourceType::DROP_ROLE_EXP, "主角经验", "icon_zjjy"},
    {ResourceType::DROP_CAICAIBI, "猜猜币", "icon_caicaibi"},
    {ResourceType::DROP_HUANLEBI, "欢乐币", "icon_huanlebi"},
    {ResourceType::DROP_WUXIANBI, "无限币", "icon_wuxianbi"},
    {ResourceType::DROP_XUEJING, "血精石", "血精石"},
    {ResourceType::DROP_SHOULINGBI, "首领币", "icon_shoulingbi"},
    {ResourceType::DROP_DATIEBI, "打铁币", "icon_datiebi"},
    {ResourceType::DROP_GONGHUIBI, "公会币", "公会币"},
    {ResourceType::DROP_SHENYUANBI, "深渊币", "icon_shenyuanbi"},
    {ResourceType::DROP_SHUANGMIANBI, "双免币", "icon_shuangmianbi"},
    {ResourceType::DROP_WEIMIANJIEJING, "位面结晶", "icon_weimianjiejing"},
};

// Null for a type without a row, which includes DROP_COMMONITEM, so callers must test the result.
const Currency* FindCurrency(int32_t type) {
  for (const auto& c : kCurrencies)
    if (c.type == type) return &c;
  return nullptr;
}

}  // namespace

std::string ResourceType::GetResourceName(int32_t type) {
  VEYRUN_HOTFIX(&ResourceType::GetResourceName, type);
  const Currency* c = FindCurrency(type);
  return c ? std::string(c->name) : std::string();
}

std::string ResourceType::GetResourceIcon(int32_t type) {
  VEYRUN_HOTFIX(&ResourceType::GetResourceIcon, type);
  const Currency* c = FindCurrency(type);
  return c ? std::string(c->icon) : std::string();
}

bool ResourceType::GetResourceEnough(const std::vector<DropVo>& dropVos, bool withTip, int32_t layer) {
  VEYRUN_HOTFIX(&ResourceType::GetResourceEnough, dropVos, withTip, layer);
  IResourceHoldings& holdings = HoldingsSeam::Get();
  // Checked one by one, two costs of one resource would each pass against the same balance.
  for (const DropVo& cost : DropVo::CombineDropVos(dropVos)) {
    // Common items are counted by itemId; every other type has one balance, found by type alone.
    // With 100 held, two costs of 60 arrive here as 120 and fail.
    int64_t held =
        cost.itemType == DROP_COMMONITEM ? holdings.ItemCount(cost.itemId) : holdings.GetResByType(cost.itemType);
    if (held >= cost.itemNum) continue;
    if (withTip) {
      // The callback holds its own copy of cost, because the loop variable may be gone when the
      // panel arrives. A null panel is left unfilled.
      UIManagerSeam::Get().CreateAsync(
          kItemGetMethodPanelId,
          [cost](Engine::GameObject* panel) {
            if (panel) ItemGetMethodSeam::Get().Create(panel, cost);
          },
          false, layer);
    }
    // Leaving here means at most one tip per call, for the first cost that falls short.
    return false;
  }
  return true;
}

}  // namespace Veyrun
