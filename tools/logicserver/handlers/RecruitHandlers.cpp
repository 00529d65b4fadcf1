// Recruitment (request 6): a draw of the standing pool takes the pool's next heroes, in the sample
// world's order, and charges the draw: one ticket a hero, each ticket short paid in diamonds at the
// draw's price (the role's first ten draw is free, as the client, which asks nothing then,
// expects). A draw the role cannot pay is refused with nothing taken. A new hero joins the roster;
// one the role has, or draws twice at once, turns into its fragments. The pool's record holds the
// draw until it is settled (End). The answer is the pool's record, then the role's updates.
#include <algorithm>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"
#include "logicserver/core/WorldRows.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kStart = 0;
constexpr int32_t kEnd = 3;
constexpr int32_t kDiamond = 3, kItem = 5, kHero = 8;
constexpr int32_t kTenDraw = 10;
// Draws between two guarantees: the screen shows how many are left.
constexpr int32_t kGuaranteeDraws = 30;

// The standing pool's record (response 1035's one entry): "b" heroes drawn, "c" the guarantee
// counter, "d" and "e" the replacement progress and tickets, "f" the draw awaiting settlement,
// "g" ten draws made. Made at the first draw; sent at every later login.
Json& PoolRecord(Session& session) {
  Json* record = session.Record(1035);
  if (!record) {
    session.records.push_back(Json{{"pd", 1035},
                                   {"a", Json::array({Json{{"a", SampleWorld::kRecruitPool},
                                                           {"b", 0},
                                                           {"c", 0},
                                                           {"d", 0},
                                                           {"e", 0},
                                                           {"f", ""},
                                                           {"g", 0}}})}});
    record = &session.records.back();
  }
  return (*record)["a"][0];
}

// What the draw costs the role now: its tickets first, diamonds for the rest.
Rewards Cost(const Session& session, const SampleWorld::Draw& draw, int32_t tenDraws) {
  if (draw.times == kTenDraw && tenDraws == 0) return {};
  const int64_t tickets = std::min<int64_t>(draw.times, session.Held(kItem, SampleWorld::kDrawTicket));
  Rewards cost;
  if (tickets > 0) cost.push_back({kItem, SampleWorld::kDrawTicket, tickets});
  if (tickets < draw.times) cost.push_back({kDiamond, 0, (draw.times - tickets) * draw.pricePerTicket});
  return cost;
}

bool Owns(Session& session, int32_t templateId) {
  const Json& heroes = (*session.Record(1025))["heros"];
  return std::any_of(heroes.begin(), heroes.end(), [&](const Json& hero) { return hero.value("a", 0) == templateId; });
}

// The hero joins the roster with the next index; the new record is added to `joined`.
void Join(Session& session, const SampleWorld::Hero& row, Json& joined) {
  Json& heroes = (*session.Record(1025))["heros"];
  int32_t index = 1;
  for (const Json& hero : heroes) index = std::max(index, hero.value("b", 0) + 1);
  Json record = Json::parse(row.record);
  record["b"] = index;
  heroes.push_back(record);
  joined.push_back(std::move(record));
}

void Draw(Session& session, const Request& request, Answer& answer) {
  const SampleWorld::Draw* draw = FindRow(SampleWorld::kDraws, &SampleWorld::Draw::id, request.Int("id"));
  if (!draw) {
    answer.Add(RefusalNotice(request.pktId, "没有这种招募"));
    return;
  }
  Json& pool = PoolRecord(session);
  std::string why;
  const Rewards cost = Cost(session, *draw, pool.value("g", 0));
  if (!session.Take(cost, &why)) {
    answer.Add(RefusalNotice(request.pktId, "钻石不足"));
    return;
  }
  for (const Reward& paid : cost)
    session.ledger.RecordCharge(paid.type == kItem ? "item " + std::to_string(paid.id) : "f", paid.count);
  session.ledger.CountPurchase("draw " + std::to_string(draw->id), 0);

  const int32_t drawn = pool.value("b", 0);
  constexpr int32_t kPoolSize = static_cast<int32_t>(std::size(SampleWorld::kPoolHeroes));
  Rewards heroes, fragments;
  Json joined = Json::array();
  for (int32_t i = 0; i < draw->times; ++i) {
    const int32_t id = SampleWorld::kPoolHeroes[(drawn + i) % kPoolSize];
    heroes.push_back({kHero, id, 1});
    const SampleWorld::Hero* row = FindRow(SampleWorld::kHeroes, &SampleWorld::Hero::id, id);
    if (!row) continue;
    if (Owns(session, id))
      fragments.push_back({kItem, row->fragment, row->fragments});
    else
      Join(session, *row, joined);
  }
  // Fragments are items, which this server always pays.
  session.Pay(fragments, &why);
  pool["b"] = drawn + draw->times;
  pool["c"] = (pool.value("c", 0) + draw->times) % kGuaranteeDraws;
  pool["f"] = RewardText(heroes);
  if (draw->times == kTenDraw) pool["g"] = pool.value("g", 0) + 1;

  // The pool first: the reveal tells new heroes from those the role had by the roster before it.
  answer.Add(*session.Record(1035));
  AddRoleUpdate(session, answer);
  if (!joined.empty()) answer.Add(Json{{"pd", 1025}, {"a", session.Record(1025)->value("a", 0)}, {"heros", joined}});
}

void Settle(Session& session, const Request&, Answer& answer) {
  PoolRecord(session)["f"] = "";
  answer.Add(*session.Record(1035));
}

}  // namespace

void AddRecruitHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_CHOUJIANG, kStart, Draw);
  handlers.Add(Opcodes::REQUEST_CHOUJIANG, kEnd, Settle);
}

}  // namespace Veyrun::StandIn
