// The economy's requests: a shop purchase (32, operate 1) and the battle pass's claims (70,
// operates 2, 3 and 6). A purchase charges the good's price per piece, counts the pieces against
// its limit and answers with the success notice, the role's update and the shops' counters
// (1052). A pass reward is paid once, for a level the role has reached (the paid one with the
// paid track), and answered with the notice, the role's update and the pass (1225); claim-all
// claims each such reward and is refused when none is left. Everything else is refused.
#include <algorithm>
#include <string>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kBuy = 1;
constexpr int32_t kClaimFree = 2;
constexpr int32_t kClaimPaid = 3;
constexpr int32_t kClaimAll = 6;

// The keys of response 1052 that hold a shop's counters: its goods ids and the pieces bought.
std::pair<const char*, const char*> CounterKeys(int32_t shop) {
  switch (shop) {
    case 1: return {"b", "c"};
    case 2:
    case 3:
    case 4:
    case 13: return {"d", "e"};
    case 5:
    case 12: return {"g", "h"};
    case 7: return {"k", "l"};
    case 8: return {"m", "n"};
    case 9: return {"o", "p"};
    case 10: return {"q", "r"};
    case 11: return {"s", "t"};
    case 14: return {"u", "v"};
    case 15: return {"w", "x"};
    default: return {"i", "j"};
  }
}

const SampleWorld::ShopGood* GoodOf(int32_t id) {
  for (const SampleWorld::ShopGood& good : SampleWorld::kShopGoods)
    if (good.id == id) return &good;
  return nullptr;
}

// Writes the pieces bought of `good` into the shops' record.
void Count(Json& shops, const SampleWorld::ShopGood& good, int32_t bought) {
  const auto [idsKey, countsKey] = CounterKeys(good.shop);
  Json& ids = shops[idsKey];
  Json& counts = shops[countsKey];
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (ids[i] == good.id) {
      counts[i] = bought;
      return;
    }
  }
  ids.push_back(good.id);
  counts.push_back(bought);
}

void Buy(Session& session, const Request& request, Answer& answer) {
  const SampleWorld::ShopGood* good = GoodOf(request.Int("id"));
  const int32_t pieces = request.Int("num");
  Json* shops = session.Record(Opcodes::RESPONSE_SHOP);
  const char* currency = good ? CurrencyKey(good->costType) : nullptr;
  if (!good || !currency || !shops || pieces < 1) {
    answer.Add(RefusalNotice(request.pktId, "商品" + std::to_string(request.Int("id")) + "无法购买"));
    return;
  }
  const bool onOffer =
      good->shop != 1 || std::find((*shops)["a"].begin(), (*shops)["a"].end(), Json(good->id)) != (*shops)["a"].end();
  const std::string key = "shop " + std::to_string(good->id);
  const int32_t bought = session.ledger.Purchases(key);
  if (!onOffer || bought + pieces > good->limit) {
    answer.Add(RefusalNotice(request.pktId, onOffer ? "已达购买上限" : "商品不在今日的货架上"));
    return;
  }
  // The pieces are one purchase of the ledger's: counted whole below, after the charge.
  const Reward goods{good->good.type, good->good.id, good->good.count * pieces};
  if (!Purchase(session, answer, request.pktId, key, Price{currency, int64_t{good->price} * pieces}, 0, {goods}))
    return;
  for (int32_t more = 1; more < pieces; ++more) session.ledger.CountPurchase(key, 0);
  Count(*shops, *good, bought + pieces);
  answer.Add(*shops);
}

const SampleWorld::PassLevel* PassLevelOf(int32_t level) {
  for (const SampleWorld::PassLevel& row : SampleWorld::kPassLevels)
    if (row.level == level) return &row;
  return nullptr;
}

// The pass's two tracks: the levels whose reward was claimed are listed in "c" (free) and "d" (paid).
constexpr bool kPaid = true;
const char* TrackKey(bool paid) { return paid ? "d" : "c"; }
std::string ClaimKey(bool paid, int32_t level) {
  return std::string("pass ") + (paid ? "paid " : "free ") + std::to_string(level);
}

// Pays one track's reward of `row` once, listing the level as claimed in the pass's record.
bool ClaimLevel(Session& session, Answer& answer, int32_t requestId, Json& pass, const SampleWorld::PassLevel& row,
                bool paid) {
  const SampleWorld::Reward& reward = paid ? row.paid : row.free;
  if (!Claim(session, answer, requestId, ClaimKey(paid, row.level), {{reward.type, reward.id, reward.count}}))
    return false;
  pass[TrackKey(paid)].push_back(row.level);
  return true;
}

// A pass reward of one track, for the level of the request.
Handler ClaimPass(bool paid) {
  return [paid](Session& session, const Request& request, Answer& answer) {
    Json* pass = session.Record(Opcodes::RESPONSE_ZHANLING);
    const int32_t level = request.Int("id");
    const SampleWorld::PassLevel* row = PassLevelOf(level);
    std::string why;
    if (!pass || !row || level < 1) {
      why = "战令等级" + std::to_string(level) + "不存在";
    } else if (level > pass->value("a", 0)) {
      why = "战令等级不足";
    } else if (paid && !pass->value("e", false)) {
      why = "尚未购买高级战令";
    }
    if (!why.empty()) {
      answer.Add(RefusalNotice(request.pktId, why));
      return;
    }
    if (ClaimLevel(session, answer, request.pktId, *pass, *row, paid)) answer.Add(*pass);
  };
}

// Every reward the role may claim now, each paid once; refused when there is none.
void ClaimAll(Session& session, const Request& request, Answer& answer) {
  Json* pass = session.Record(Opcodes::RESPONSE_ZHANLING);
  bool claimed = false;
  for (const SampleWorld::PassLevel& row : SampleWorld::kPassLevels) {
    if (!pass || row.level < 1 || row.level > pass->value("a", 0)) continue;
    for (const bool paid : {!kPaid, kPaid}) {
      if ((paid && !pass->value("e", false)) || session.ledger.Claimed(ClaimKey(paid, row.level))) continue;
      if (!ClaimLevel(session, answer, request.pktId, *pass, row, paid)) return;
      claimed = true;
    }
  }
  if (!claimed) {
    answer.Add(RefusalNotice(request.pktId, "没有可领取的奖励"));
    return;
  }
  answer.Add(*pass);
}

}  // namespace

void AddEconomyHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_SHOP, kBuy, Buy);
  handlers.Add(Opcodes::REQUEST_ZHANLING, kClaimFree, ClaimPass(!kPaid));
  handlers.Add(Opcodes::REQUEST_ZHANLING, kClaimPaid, ClaimPass(kPaid));
  handlers.Add(Opcodes::REQUEST_ZHANLING, kClaimAll, ClaimAll);
}

}  // namespace Veyrun::StandIn
