#include "models/economy/ShopModel.h"

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

namespace {

using List = ShopModel::BuyList ShopModel::*;

// The shop types (ShopDefine codes 1 to 15) and the list of each.
constexpr std::array<std::pair<int32_t, List>, 15> kShopLists{{
    {1, &ShopModel::dayList},              // DayShop
    {2, &ShopModel::monthList},            // PVPShop
    {3, &ShopModel::monthList},            // GongHuiShop
    {4, &ShopModel::monthList},            // ShenYuanShop
    {5, &ShopModel::weekList},             // ZuanShiShop
    {6, &ShopModel::dayList2},             // DaZaoShop
    {7, &ShopModel::xiandingzhaomuList},   // HunJiangShop
    {8, &ShopModel::xiandingzhaomu2List},  // HunJiangShop2
    {9, &ShopModel::xianShiDaZaoList},     // XianShiDaZaoShop
    {10, &ShopModel::ccShopList},          // CCShop
    {11, &ShopModel::zjwxShopList},        // WUXIANShop
    {12, &ShopModel::weekList},            // DATIEShop
    {13, &ShopModel::monthList},           // WEIMIANShop
    {14, &ShopModel::shuangmianShopList},  // SHUANGMIANShop
    {15, &ShopModel::baoshiShopList},      // BAOSHIShop
}};

struct Pair {
  const char* ids;
  const char* counts;
  List list;
  bool optional;  // kept when the ids key is absent
};

// In the message's key order; "f" (refreshes) comes between the month and week pairs.
constexpr std::array<Pair, 11> kPairs{{
    {"b", "c", &ShopModel::dayList, false},
    {"d", "e", &ShopModel::monthList, false},
    {"g", "h", &ShopModel::weekList, false},
    {"i", "j", &ShopModel::dayList2, false},
    {"k", "l", &ShopModel::xiandingzhaomuList, false},
    {"m", "n", &ShopModel::xiandingzhaomu2List, false},
    {"o", "p", &ShopModel::xianShiDaZaoList, true},
    {"q", "r", &ShopModel::ccShopList, true},
    {"s", "t", &ShopModel::zjwxShopList, true},
    {"u", "v", &ShopModel::shuangmianShopList, true},
    {"w", "x", &ShopModel::baoshiShopList, true},
}};

const ShopModel::BuyList& ListOf(const ShopModel& model, int32_t shopType) {
  for (const auto& [type, list] : kShopLists)
    if (type == shopType) return model.*list;
  return model.dayList2;
}

// The goods of one pair as records: element i of the ids goes with element i of the counts, so
// a position unreadable in either is left out of both, as is an id without a count. False
// (noted) when either key is missing or no array: the list then stays as it was.
bool ReadPair(const Json& json, const Pair& pair, ShopModel::BuyList& out, std::string* notes) {
  const Json* ids = JsonFields::Find(json, pair.ids);
  const Json* counts = JsonFields::Find(json, pair.counts);
  for (auto [key, value] : {std::pair{pair.ids, ids}, std::pair{pair.counts, counts}}) {
    if (value && JsonFields::IsArray(*value)) continue;
    JsonFields::Note(notes, std::string("key \"") + key + "\" " + (value ? "is not an array" : "missing"));
    return false;
  }
  const JsonFields::KeyKind lists[] = {{pair.ids, JsonKind::Int32List}, {pair.counts, JsonKind::Int32List}};
  const std::vector<size_t> unreadable = JsonFields::UnreadablePositions(json, lists);
  std::vector<int32_t> goods;
  std::vector<int32_t> bought;
  JsonFields::ReadValue(JsonKind::Int32List, *ids, &goods, pair.ids, notes, &unreadable);
  JsonFields::ReadValue(JsonKind::Int32List, *counts, &bought, pair.counts, notes, &unreadable);
  if (bought.size() < goods.size())
    JsonFields::Note(notes, std::string("key \"") + pair.counts + "\" has " + std::to_string(bought.size()) +
                                " counts for " + std::to_string(goods.size()) + " ids in \"" + pair.ids +
                                "\"; the ids without a count left out");
  out.clear();
  for (size_t i = 0; i < goods.size() && i < bought.size(); ++i)
    out.push_back(std::make_shared<ShopBuyVo>(ShopBuyVo{goods[i], bought[i]}));
  return true;
}

}  // namespace

bool ShopModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShopModel::Update, this, json);
  constexpr const char* kWhere = "ShopModel.Update";
  if (!Models::IsMessage(json, kWhere, 1052)) return false;
  std::string notes;
  JsonFields::ReadKey(json, "a", dayShop, &notes);
  JsonFields::ReadKey(json, "f", dayFleshTime, &notes);
  for (const Pair& pair : kPairs) {
    if (pair.optional && !JsonFields::Find(json, pair.ids)) continue;
    ReadPair(json, pair, this->*pair.list, &notes);
  }
  Models::LogKept(kWhere, 1052, notes);
  return true;
}

std::shared_ptr<ShopBuyVo> ShopModel::GetShopBuyVo(int32_t shopType, int32_t id) const {
  VEYRUN_HOTFIX(&ShopModel::GetShopBuyVo, this, shopType, id);
  for (const auto& vo : ListOf(*this, shopType))
    if (vo->id == id) return vo;
  return nullptr;
}

const std::vector<ResponseTable::Row> ShopModel::responseRows{
    {1052, {MSG(shopModel, ShopModel, Update)}},  // RESPONSE_SHOP
};

}  // namespace Veyrun
