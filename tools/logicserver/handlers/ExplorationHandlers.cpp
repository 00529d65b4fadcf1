// The exploration world's requests (51, and 52 a progress claim): the avatar's moves and the fog
// it lifts, saved on the map's record without an answer (the client has drawn them already), an
// opened treasure box, which pays its rewards once, and a finished task, which pays the task's
// rewards once, hands out the tasks that follow it in the sample world's chain and answers with
// the new task list. A move to a cell off the map or blocked is refused and not saved; so is a box
// that is not on the avatar's map, was opened, or is out of reach of the avatar's last reported
// position, and a task the role does not hold, or has finished. A progress goal pays once it is
// met, a milestone box once the map's claimed goals reach its points.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"
#include "logicserver/core/WorldRows.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kMove = 1;
constexpr int32_t kFogIndex = 2;
constexpr int32_t kFogId = 3;
constexpr int32_t kTask = 4;
constexpr int32_t kResource = 5;
// Progress rows: goals by what they count, and the milestone boxes.
constexpr int32_t kGoalTasks = 1;
constexpr int32_t kGoalEnemies = 2;
constexpr int32_t kGoalBoxes = 3;
constexpr int32_t kMilestone = 99;

// A row of the grid is this many times as deep as a cell is wide, on every exploration map.
constexpr double kDepthScale = 1.3054;
// How far (in cells, either way) from a box the avatar's last reported position may be: the
// client reports a move at most once a second, so the avatar may have walked a second's worth
// (at most four cells at the fastest pace) past that report, to the box's front (two cells off).
constexpr int32_t kBoxReach = 6;

// The row of `id` in a table of the sample world; null when none.
template <class Row, size_t N>
const Row* RowOf(const Row (&rows)[N], int32_t id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

bool Lists(const Json& list, int32_t id) {
  return list.is_array() && std::find(list.begin(), list.end(), Json(id)) != list.end();
}

struct Cell {
  int32_t x = 0, y = 0;
};

// The grid cell of a scene-local position (x, z), as the client places it.
Cell CellOf(const SampleWorld::Map& map, int32_t x, int32_t z) {
  const double cell = map.cell;
  return {static_cast<int32_t>(std::floor(x / cell)),
          static_cast<int32_t>(std::floor((z + cell / 2) / kDepthScale / cell))};
}

bool Walkable(const SampleWorld::Map& map, Cell c) {
  return c.x >= 0 && c.y >= 0 && c.x < map.width && c.y < map.height && map.walk[c.y * map.width + c.x] == '0';
}

void Move(Session& session, const Request& request, Answer& answer) {
  Json* world = session.Record(1201);
  if (!world) return;
  const SampleWorld::Map* map = RowOf(SampleWorld::kMaps, world->value("b", -1));
  const int32_t x = request.Int("x"), z = request.Int("y");
  if (!map) {
    answer.Add(RefusalNotice(request.pktId, "不在探索地图上"));
    return;
  }
  if (!Walkable(*map, CellOf(*map, x, z))) {
    answer.Add(RefusalNotice(request.pktId, "无法到达该位置"));
    return;
  }
  (*world)["c"] = x;
  (*world)["d"] = z;
}

// The map record of the map the avatar is on.
Json* NowMap(Session& session) {
  Json* world = session.Record(1201);
  if (!world) return nullptr;
  const int32_t now = world->value("b", 0);
  for (Json& map : (*world)["a"])
    if (map.value("a", -1) == now) return &map;
  return nullptr;
}

// Records the request's "id" in the current map's list `key` ("b" the fog indexes, "c" the fog ids).
Handler LiftFog(const char* key) {
  return [key](Session& session, const Request& request, Answer&) {
    Json* map = NowMap(session);
    if (!map) return;
    Json& lifted = (*map)[key];
    const int32_t id = request.Int("id");
    if (!Lists(lifted, id)) lifted.push_back(id);
  };
}

// Opens a box of the avatar's map within its reach: its rewards are a claim, paid once; the map's
// record lists it as opened and is the answer's last message.
void OpenBox(Session& session, const Request& request, Answer& answer) {
  const int32_t id = request.Int("id");
  const SampleWorld::Box* box = RowOf(SampleWorld::kBoxes, id);
  Json* world = session.Record(1201);
  Json* map = NowMap(session);
  const SampleWorld::Map* grid = world ? RowOf(SampleWorld::kMaps, world->value("b", -1)) : nullptr;
  const auto refuse = [&](const std::string& why) { answer.Add(RefusalNotice(request.pktId, why)); };
  if (!box || !map || !grid || box->mapId != grid->id) return refuse("宝箱" + std::to_string(id) + "不在当前地图");
  if (Lists((*map)["e"], id)) return refuse("宝箱已经打开过了");
  const Cell at = CellOf(*grid, world->value("c", 0), world->value("d", 0));
  if (std::abs(at.x - box->x) > kBoxReach || std::abs(at.y - box->y) > kBoxReach) return refuse("离宝箱太远了");
  const Rewards drops = RewardsOf(box->drops);
  if (!Claim(session, answer, request.pktId, "box " + std::to_string(id), drops)) return;
  (*map)["e"].push_back(id);
  answer.Add(*world);
}

void FinishTask(Session& session, const Request& request, Answer& answer) {
  const int32_t id = request.Int("id");
  const SampleWorld::Task* row = RowOf(SampleWorld::kTasks, id);
  if (!row || !session.TaskHeld(id) || session.TaskFinished(id)) {
    answer.Add(RefusalNotice(request.pktId, "任务" + std::to_string(id) + "不可完成"));
    return;
  }
  const Rewards drops = RewardsOf(row->drops);
  // The rewards are a claim: a task reported twice pays once.
  if (!drops.empty() && !Claim(session, answer, request.pktId, "task " + std::to_string(id), drops)) return;
  Json& held = session.tasks["a"];
  held.erase(std::remove_if(held.begin(), held.end(), [id](const Json& task) { return task.value("a", 0) == id; }),
             held.end());
  session.tasks["b"].push_back(id);
  for (int32_t next : row->next)
    if (next != 0 && !session.TaskHeld(next) && !session.TaskFinished(next))
      held.push_back(Json{{"a", next}, {"b", 0}});
  answer.Add(session.tasks);
}

// Whether a goal's tasks are finished, its enemies defeated ("d") or its boxes opened ("e").
bool GoalMet(const Session& session, const Json& map, const SampleWorld::Progress& goal) {
  for (int32_t id : goal.param) {
    if (id == 0) break;
    const bool met = goal.type == kGoalTasks     ? session.TaskFinished(id)
                     : goal.type == kGoalEnemies ? Lists(map.value("d", Json::array()), id)
                     : goal.type == kGoalBoxes   ? Lists(map.value("e", Json::array()), id)
                                                 : false;
    if (!met) return false;
  }
  return true;
}

// The points of a map's claimed goals ("g").
int32_t ClaimedPoints(const Json& map) {
  int32_t points = 0;
  for (const SampleWorld::Progress& row : SampleWorld::kProgress)
    if (row.mapId == map.value("a", -1) && Lists(map.value("g", Json::array()), row.id)) points += row.points;
  return points;
}

// A claim of a progress goal once it is met, or of a milestone box once the map's claimed goals
// reach its points: paid once; the map's record lists it ("g" goals, "f" boxes) and is the
// answer's last message.
void ClaimProgress(Session& session, const Request& request, Answer& answer) {
  const int32_t id = request.Int("id");
  const SampleWorld::Progress* row = RowOf(SampleWorld::kProgress, id);
  Json* world = session.Record(1201);
  Json* map = nullptr;
  if (world && row)
    for (Json& each : (*world)["a"])
      if (each.value("a", -1) == row->mapId) map = &each;
  const auto refuse = [&](const std::string& why) { answer.Add(RefusalNotice(request.pktId, why)); };
  if (!row || !map) return refuse("探索进度" + std::to_string(id) + "不存在");
  const bool milestone = row->type == kMilestone;
  if (milestone ? ClaimedPoints(*map) < row->param[0] : !GoalMet(session, *map, *row)) return refuse("探索进度未完成");
  const Rewards drops = RewardsOf(row->drops);
  if (!Claim(session, answer, request.pktId, "progress " + std::to_string(id), drops)) return;
  (*map)[milestone ? "f" : "g"].push_back(id);
  answer.Add(*world);
}

}  // namespace

void AddExplorationHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_WORLD, kMove, Move);
  handlers.Add(Opcodes::REQUEST_WORLD, kFogIndex, LiftFog("b"));
  handlers.Add(Opcodes::REQUEST_WORLD, kFogId, LiftFog("c"));
  handlers.Add(Opcodes::REQUEST_WORLD, kTask, FinishTask);
  handlers.Add(Opcodes::REQUEST_WORLD, kResource, OpenBox);
  handlers.Add(Opcodes::REQUEST_WORLD_PROGRESS, ClaimProgress);
}

}  // namespace Veyrun::StandIn
