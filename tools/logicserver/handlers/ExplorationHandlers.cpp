// The exploration world's requests (51): the avatar's moves and the fog it lifts, saved on the
// map's record without an answer (the client has drawn them already), and a finished task, which
// pays the task's rewards once, hands out the tasks that follow it in the sample world's chain
// and answers with the new task list. A task the role does not hold, or has finished, is refused.
#include <algorithm>

#include "core/defines/Opcodes.h"
#include "logicserver/SampleWorldRole.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Handlers.h"

namespace Veyrun::StandIn {
namespace {

constexpr int32_t kMove = 1;
constexpr int32_t kFogIndex = 2;
constexpr int32_t kFogId = 3;
constexpr int32_t kTask = 4;

const SampleWorld::Task* TaskRow(int32_t id) {
  for (const SampleWorld::Task& task : SampleWorld::kTasks)
    if (task.id == id) return &task;
  return nullptr;
}

void Move(Session& session, const Request& request, Answer&) {
  if (Json* map = session.Record(1201)) {
    (*map)["c"] = request.Int("x");
    (*map)["d"] = request.Int("y");
  }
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
    if (std::find(lifted.begin(), lifted.end(), Json(id)) == lifted.end()) lifted.push_back(id);
  };
}

void FinishTask(Session& session, const Request& request, Answer& answer) {
  const int32_t id = request.Int("id");
  const SampleWorld::Task* row = TaskRow(id);
  if (!row || !session.TaskHeld(id) || session.TaskFinished(id)) {
    answer.Add(RefusalNotice(request.pktId, "任务" + std::to_string(id) + "不可完成"));
    return;
  }
  Rewards drops;
  for (const SampleWorld::Reward& drop : row->drops)
    if (drop.type != 0) drops.push_back({drop.type, drop.id, drop.count});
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

}  // namespace

void AddExplorationHandlers(Handlers& handlers) {
  handlers.Add(Opcodes::REQUEST_WORLD, kMove, Move);
  handlers.Add(Opcodes::REQUEST_WORLD, kFogIndex, LiftFog("b"));
  handlers.Add(Opcodes::REQUEST_WORLD, kFogId, LiftFog("c"));
  handlers.Add(Opcodes::REQUEST_WORLD, kTask, FinishTask);
}

}  // namespace Veyrun::StandIn
