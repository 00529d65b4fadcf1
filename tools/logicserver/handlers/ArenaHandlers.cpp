// The arena's requests (7): its state, which the arena screen asks for when it opens (operate 4),
// and a challenge (operate 2), which the server resolves: the stronger side wins (the role's,
// when they are even), the record of the battle is answered for the client to replay, the score
// moves by the arena's rule and the result's reward is paid (a win over an opponent once); then
// the role update and the arena's new state. A challenge without attempts left,
// of an opponent the list does not hold or has beaten, or with a formation the role has not
// filled is refused.
#include <algorithm>
#include <string>

#include "core/defines/GameDefine.h"
#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Battles.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kBattle = 2;
constexpr int32_t kData = 4;
constexpr int32_t kArenaRecord = 1012;

// The role's arena record, made from the sample world the first time the role opens the arena.
Json& ArenaOf(Session& session) {
  if (Json* arena = session.Record(kArenaRecord)) return *arena;
  session.records.push_back(Json::parse(SampleWorld::kArenaMessages[0]));
  return session.records.back();
}

void Data(Session& session, const Request&, Answer& answer) { answer.Add(ArenaOf(session)); }

const Json* Opponent(const Json& arena, const std::string& roleId) {
  const auto list = arena.find("roleList");
  if (list == arena.end() || !list->is_array()) return nullptr;
  for (const Json& role : *list)
    if (role.is_object() && role.value("d", std::string()) == roleId) return &role;
  return nullptr;
}

bool Beaten(const Json& arena, const std::string& roleId) {
  const Json won = arena.value("winIds", Json::array());
  return std::find(won.begin(), won.end(), Json(roleId)) != won.end();
}

void Challenge(Session& session, const Request& request, Answer& answer) {
  Json& arena = ArenaOf(session);
  Json& role = session.Role();
  const std::string roleId = request.Text("roleId");
  const Json* opponent = Opponent(arena, roleId);
  if (role.value("jjcTime", 0) < 1) {
    answer.Add(RefusalNotice(request.pktId, "挑战次数不足。"));
    return;
  }
  if (!opponent || Beaten(arena, roleId)) {
    answer.Add(RefusalNotice(request.pktId, "该对手不可挑战"));
    return;
  }
  Team team = TeamOf(session, request.Int("bzId"));
  if (team.is_null()) {
    answer.Add(RefusalNotice(request.pktId, "上阵伙伴不能为0"));
    return;
  }
  const bool won = PowerOf(team) >= PowerOf(*opponent);
  const SampleWorld::Reward& paid = won ? SampleWorld::kArenaWinReward : SampleWorld::kArenaLossReward;
  BattleRecord record;
  record.battleType = BattleTypeDefine::JJC;
  record.seed = SampleWorld::kArenaSeed;
  record.teamA = std::move(team);
  record.teamB = *opponent;
  record.winner = won ? kSideA : kSideB;
  record.paidA = {{paid.type, paid.id, paid.count}};
  Json message = RecordMessage(record);
  // A win over an opponent of the list is paid once (the ledger's claim); a loss each time.
  const std::string claim = "arena win " + roleId;
  std::string why;
  if (message.is_null()) why = "该对手不可挑战";
  if (!why.empty() || (won && session.ledger.Claimed(claim)) || !session.Pay(record.paidA, &why)) {
    answer.Add(RefusalNotice(request.pktId, why.empty() ? "已经领取过了" : why));
    return;
  }
  if (won) session.ledger.RecordClaim(claim);
  const int32_t score = role.value("jjJifen", 0);
  role["jjJifen"] = won ? score + SampleWorld::kArenaWinScore : std::max(0, score - SampleWorld::kArenaLossScore);
  role["jjcTime"] = role.value("jjcTime", 0) - 1;
  arena["todayAttackTimes"] = arena.value("todayAttackTimes", 0) + 1;
  if (won) {
    arena["winTime"] = arena.value("winTime", 0) + 1;
    arena["linkWinTime"] = arena.value("linkWinTime", 0) + 1;
    arena["winIds"].push_back(roleId);
  } else {
    arena["loseTime"] = arena.value("loseTime", 0) + 1;
    arena["linkWinTime"] = 0;
  }
  answer.Add(std::move(message));
  AddRoleUpdate(session, answer);
  answer.Add(arena);
}

}  // namespace

void AddArenaHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_JJCDATA, kData, Data);
  handlers.Add(Opcodes::REQUEST_JJCDATA, kBattle, Challenge);
}

}  // namespace Veyrun::StandIn
