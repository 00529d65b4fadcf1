/*
 * Turns message 1052 into today's offer, a refresh count and purchase lists, and finds a purchase
 * by shop type and item id. Two tables of member pointers drive this: kPairs ties the message's
 * key pairs to lists, and kShopLists ties shop types to those same lists. Update gathers
 * everything in locals and assigns it to the model only after all keys have passed, so a refused
 * message leaves the earlier state in place.
 */
#include "models/ShopModel.h"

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

// Describes two parallel arrays in the message: the count at position i belongs to the id at
// position i.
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

// Shop types may share a list: 2, 3, 4 and 13 all give monthList, and 5 and 12 give weekList. A
// type outside the table falls back to dayList2, the list of type 6.
const ShopModel::BuyList& ListOf(const ShopModel& model, int32_t shopType) {
  for (const auto& [type, list] : kShopLists)
    if (type == shopType) return model.*list;
  return model.dayList2;
}

// `out` is stored only after the check has passed, and `reason` names the key that failed.
bool ReadInts(const Json& json, const char* key, std::vector<int32_t>& out, std::string& reason) {
  const Json* value = JsonFields::Find(json, key);
  if (!value) {
    reason = std::string("key \"") + key + "\" missing";
    return false;
  }
  std::string why;
  if (!JsonFields::Check(JsonKind::Int32List, *value, &why)) {
    reason = std::string("key \"") + key + "\": " + why;
    return false;
  }
  JsonFields::Store(JsonKind::Int32List, *value, &out);
  return true;
}

}  // namespace

bool ShopModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShopModel::Update, this, json);
  constexpr const char* kWhere = "ShopModel.Update";
  std::string reason;
  std::vector<int32_t> offer;
  const Json* refreshes = JsonFields::Find(json, "f");
  // "a" is judged before "f", so when both are missing the logged reason names "a".
  bool ok = ReadInts(json, "a", offer, reason);
  if (ok && !refreshes) {
    reason = "key \"f\" missing";
    ok = false;
  } else if (ok && !JsonFields::Check(JsonKind::Int32, *refreshes, &reason)) {
    reason = "key \"f\": " + reason;
    ok = false;
  }
  // Keeps the new records beside the member they are meant for, until the remaining pairs have
  // been read.
  struct Read {
    List list;
    BuyList records;
  };
  std::vector<Read> reads;
  for (const Pair& pair : kPairs) {
    // An absent ids key in an optional pair adds no entry to `reads`, which is what keeps the old
    // list. Once the ids key is present, its counts key is required as well.
    if (!ok || (pair.optional && !JsonFields::Find(json, pair.ids))) continue;
    std::vector<int32_t> ids;
    std::vector<int32_t> counts;
    ok = ReadInts(json, pair.ids, ids, reason) && ReadInts(json, pair.counts, counts, reason);
    if (!ok) break;
    // Short counts are logged but do not refuse the message: ids 5, 6, 7 with counts 1, 0 store
    // records for 5 and 6 and leave out 7.
    if (counts.size() < ids.size())
      Models::LogMessageProblem(kWhere, 1052,
                                std::string("key \"") + pair.counts + "\" has " + std::to_string(counts.size()) +
                                    " counts for " + std::to_string(ids.size()) + " ids in \"" + pair.ids +
                                    "\"; the ids without a count left out");
    Read read{pair.list, {}};
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
      read.records.push_back(std::make_shared<ShopBuyVo>(ShopBuyVo{ids[i], counts[i]}));
    reads.push_back(std::move(read));
  }
  if (!ok) {
    Models::LogMessageProblem(kWhere, 1052, reason);
    return false;
  }
  // From here on nothing can refuse the message. "f" has already passed the Int32 check, so it can
  // be read directly.
  dayShop = std::move(offer);
  dayFleshTime = refreshes->get<int32_t>();
  // Each list is replaced, not merged, so a pair sent with empty arrays clears its list. A record
  // a caller still holds stays alive but no longer belongs to the model.
  for (Read& read : reads) this->*read.list = std::move(read.records);
  return true;
}

// Null means the shop's list has no record for that id.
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
