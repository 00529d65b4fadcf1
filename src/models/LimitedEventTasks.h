#pragma once
// The shared reading of the limited events' messages (limited recruitment and limited forging):
// the tasks merged by id into taskList, each sorted once on arrival into jifenTask (its row's
// activeType 21) or dailyTask; then the featured item, rate, dungeon progress, window, claimed
// battles and the optional preview time. Included by the two models' sources only.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/JsonLayout.h"
#include "models/KeyedMerge.h"
#include "models/MessageReads.h"
#include "platform/engine/Debug.h"
#include "tables/RecruitTables.h"

namespace Veyrun::LimitedEventTasks {

// "a" taskId, "b" complateTimes, "c" param, "d" hadGetReward.
template <class Task>
bool ReadTask(Task& task, const Json& json, std::string* reason) {
  static const JsonLayout<Task> layout = JsonLayout<Task>()
                                             .Int32("a", &Task::taskId)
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
  std::string reason;
  M scratch(model);
  const bool ok = Models::ReadNested(json, "a", true, &reason,
                                     [](const Json& list, std::string* why) {
                                       return KeyedMerge::CheckEach<Task>(list, ReadTask<Task>, why);
                                     }) &&
                  layout.Read(scratch, json, &reason);
  if (!ok) {
    Models::LogMessageProblem(where, code, reason);
    return false;
  }
  for (const Json& element : json.at("a")) {
    Task probe;
    ReadTask(probe, element, nullptr);
    if (auto held = KeyedMerge::Find(model.taskList, IdOf<Task>, probe.taskId)) {
      ReadTask(*held, element, nullptr);
      continue;
    }
    std::shared_ptr<Task> task = make();
    model.taskList.push_back(task);
    ReadTask(*task, element, nullptr);
    const auto* taskRow = row(*task);
    if (!taskRow) {
      Models::LogMessageProblem(
          where, code, "task " + std::to_string(task->taskId) + " has no row in its task table; held in taskList only");
      continue;
    }
    (taskRow->activeType == StaticLimitedEventTaskRow::kPointsTask ? model.jifenTask : model.dailyTask).push_back(task);
  }
  layout.Read(model, json);
  if (keepEnd) model.endTime = keptEnd;
  return true;
}

}  // namespace Veyrun::LimitedEventTasks
