// The endless tower's requests (5): a fight's report, from the tower screen (operate 1) or its
// background run (operate 4). The client fights the floor the tower record names; a won report
// pays that floor's drops once (a claim), moves the record one floor up and answers with the
// success notice, the role update and the tower record. A lost one answers with the record as it
// stands; a win past the last floor is refused.
#include <string>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"
#include "logicserver/core/WorldRows.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kChallenge = 1;
constexpr int32_t kBackgroundChallenge = 4;
constexpr int32_t kTowerRecord = 1008;

const SampleWorld::TowerFloor* FloorRow(int32_t level) {
  for (const SampleWorld::TowerFloor& floor : SampleWorld::kTowerFloors)
    if (floor.level == level) return &floor;
  return nullptr;
}

void Fight(Session& session, const Request& request, Answer& answer) {
  Json* tower = session.Record(kTowerRecord);
  if (!tower) {
    answer.Add(RefusalNotice(request.pktId, "试炼未开启"));
    return;
  }
  // A report that does not say it was won counts as lost.
  const auto win = request.body.find("win");
  if (win == request.body.end() || !win->is_boolean() || !win->get<bool>()) {
    answer.Add(*tower);
    return;
  }
  const int32_t level = tower->value("a", 0);
  const SampleWorld::TowerFloor* row = FloorRow(level);
  if (!row) {
    answer.Add(RefusalNotice(request.pktId, "已通关全部楼层"));
    return;
  }
  if (!Claim(session, answer, request.pktId, "tower floor " + std::to_string(level), RewardsOf(row->drops))) return;
  (*tower)["a"] = level + 1;
  answer.Add(*tower);
}

}  // namespace

void AddTowerHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_WUJING, kChallenge, Fight);
  handlers.Add(Opcodes::REQUEST_WUJING, kBackgroundChallenge, Fight);
}

}  // namespace Veyrun::StandIn
