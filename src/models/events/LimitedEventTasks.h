#pragma once
// The shared reading of the limited events' messages (limited recruitment and limited forging):
// the tasks merged by id into taskList, each sorted once on arrival into jifenTask (its row's
// activeType 21) or dailyTask; then the featured item, rate, dungeon progress, window, claimed
// battles and the optional preview time. Included by the two models' sources only.

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "platform/engine/Debug.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun::LimitedEventTasks {

// "a" taskId, "b" complateTimes, "c" param, "d" hadGetReward.
template <class Task>
bool ReadTask(Task& task, const Json& json, std::string* reason) {
  static const JsonLayout<Task> layout = JsonLayout<Task>()
                                             .Int32("a", &Task::taskId, JsonPresence::Id)
                                             .Int32("b", &Task::complateTimes)
                                             .Int32("c", &Task::param)
                                             .Bool("d", &Task::hadGetReward);
  return layout.Read(task, json, reason);
}

template <class Task>
int32_t IdOf(const Task& task) {
  return task.taskId;
}

// `featured` is nowHeroId or nowTaoZhuangId; with `keepEnd` the model's endTime is not read from
// "f" but set to `keptEnd`. `make` creates a task record of the model; `row(task)` is its table
// row or null.
template <class M, class Make, class Row>
bool Apply(M& model, const Json& json, int32_t M::*featured, bool keepEnd, int64_t keptEnd, Make make, Row row,
           const char* where, int32_t code) {
  using Task = typename M::Task::element_type;
  JsonLayout<M> layout = JsonLayout<M>()
                             .Int32("b", featured)
                             .Int32("c", &M::nowRate)
                             .Int32("d", &M::nowBattleId)
                             .Int64("e", &M::startTime)
                             .Int64("f", &M::endTime)
                             .Int32List("g", &M::lingquBattleId)
                             .Int64("h", &M::preTime, JsonPresence::Optional);
  if (!Models::ReadWhole(layout, model, json, where, code)) return false;
  if (keepEnd) model.endTime = keptEnd;
  const Json* list = Models::FindArray(json, "a", where, code);
  if (!list) return true;
  Models::ForEachElement(*list, where, code, "task", [&](const Json& element, std::string& notes) {
    int32_t id = 0;
    if (!KeyedMerge::IdKey<int32_t>{"a"}(element, id, &notes)) return false;
    if (auto held = KeyedMerge::Find(model.taskList, IdOf<Task>, id)) return ReadTask(*held, element, &notes);
    std::shared_ptr<Task> task = make();
    ReadTask(*task, element, &notes);
    model.taskList.push_back(task);
    const auto* taskRow = row(*task);
    if (!taskRow) {
      Models::LogMessageProblem(
          where, code, "task " + std::to_string(task->taskId) + " has no row in its task table; held in taskList only");
      return true;
    }
    (taskRow->activeType == StaticLimitedEventTaskRow::kPointsTask ? model.jifenTask : model.dailyTask).push_back(task);
    return true;
  });
  return true;
}

}  // namespace Veyrun::LimitedEventTasks
