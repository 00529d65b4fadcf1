// The battles fought on the exploration map (51, operate 6): the client fights an enemy cell and
// reports its win; the server pays the enemy's drops once (a claim), records the enemy among the
// map's defeated ones and answers with the success notice, the role update and the world record
// that lists it. An enemy not on the avatar's map, or defeated before, is refused.
#include <algorithm>
#include <string>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"
#include "logicserver/core/WorldRows.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kEnemyWon = 6;
constexpr int32_t kWorldRecord = 1201;

void EnemyWon(Session& session, const Request& request, Answer& answer) {
  const int32_t id = request.Int("id");
  Json* world = session.Record(kWorldRecord);
  const int32_t mapId = world ? world->value("b", -1) : -1;
  const auto row = std::find_if(std::begin(SampleWorld::kEnemies), std::end(SampleWorld::kEnemies),
                                [&](const SampleWorld::Enemy& enemy) { return enemy.id == id && enemy.mapId == mapId; });
  Json* map = nullptr;
  if (world && world->contains("a") && (*world)["a"].is_array())
    for (Json& held : (*world)["a"])
      if (held.is_object() && held.value("a", -2) == mapId) map = &held;
  if (row == std::end(SampleWorld::kEnemies) || !map) {
    answer.Add(RefusalNotice(request.pktId, "敌人" + std::to_string(id) + "不在当前地图"));
    return;
  }
  Json& defeated = (*map)["d"];
  if (std::find(defeated.begin(), defeated.end(), Json(id)) != defeated.end()) {
    answer.Add(RefusalNotice(request.pktId, "敌人已经被击败了"));
    return;
  }
  if (!Claim(session, answer, request.pktId, "enemy " + std::to_string(id), RewardsOf(row->drops))) return;
  defeated.push_back(id);
  answer.Add(*world);
}

}  // namespace

void AddBattleHandlers(Handlers& handlers) { handlers.Add(Opcodes::REQUEST_WORLD, kEnemyWon, EnemyWon); }

}  // namespace Veyrun::StandIn
