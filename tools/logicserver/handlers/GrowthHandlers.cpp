// A hero's growth: the rank-up (request 101) raises the hero of "targetIndex" by "upTime" ranks
// (one unless more are asked), charging each step's cost of the sample world's rank table, and
// answers with the role's updates and the hero's new record (its life and attack follow the
// rank's). A hero the role lacks, a hero at the top, or steps the role cannot pay are refused with
// nothing taken.
#include <algorithm>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"
#include "logicserver/core/WorldRows.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kHp = 10, kAttack = 12;

const SampleWorld::Rank* RankRow(int32_t level) {
  return FindRow(SampleWorld::kRanks, &SampleWorld::Rank::level, level);
}

Json* HeroOf(Session& session, int32_t index) {
  for (Json& hero : (*session.Record(1025))["heros"])
    if (hero.value("b", 0) == index) return &hero;
  return nullptr;
}

// Moves the hero's attribute `code` by `delta`.
void Raise(Json& hero, int32_t code, int64_t delta) {
  for (Json& att : hero["attProVos"])
    if (att.value("a", 0) == code) att["c"] = att.value("c", int64_t{0}) + delta;
}

void RankUp(Session& session, const Request& request, Answer& answer) {
  const int32_t index = request.Int("targetIndex");
  Json* hero = HeroOf(session, index);
  if (!hero) {
    answer.Add(RefusalNotice(request.pktId, "没有这个英雄"));
    return;
  }
  const int32_t from = hero->value("c", 1);
  const int32_t steps = std::max(1, request.Int("upTime", 1));
  Rewards cost;
  for (int32_t level = from; level < from + steps; ++level) {
    const SampleWorld::Rank* row = RankRow(level);
    if (!row || row->cost.type == 0) {
      answer.Add(RefusalNotice(request.pktId, "已达最高位阶"));
      return;
    }
    // Steps of one cost item add up.
    auto same = std::find_if(cost.begin(), cost.end(),
                             [&](const Reward& r) { return r.type == row->cost.type && r.id == row->cost.id; });
    if (same != cost.end())
      same->count += row->cost.count;
    else
      cost.push_back({row->cost.type, row->cost.id, row->cost.count});
  }
  std::string why;
  if (!session.Take(cost, &why)) {
    answer.Add(RefusalNotice(request.pktId, "材料不足"));
    return;
  }
  for (const Reward& paid : cost) session.ledger.RecordCharge("item " + std::to_string(paid.id), paid.count);
  session.ledger.CountPurchase("rank up hero " + std::to_string(index), 0);
  const SampleWorld::Rank* before = RankRow(from);
  const SampleWorld::Rank* after = RankRow(from + steps);
  (*hero)["c"] = from + steps;
  if (before && after) {
    Raise(*hero, kHp, after->hp - before->hp);
    Raise(*hero, kAttack, after->attack - before->attack);
  }
  AddRoleUpdate(session, answer);
  answer.Add(Json{{"pd", 1025}, {"a", session.Record(1025)->value("a", 0)}, {"heros", Json::array({*hero})}});
}

}  // namespace

void AddGrowthHandlers(Handlers& handlers) { handlers.Add(Opcodes::REQUEST_HERO_WEIJIE, RankUp); }

}  // namespace Veyrun::StandIn
