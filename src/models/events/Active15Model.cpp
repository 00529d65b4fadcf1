/*
 * Merges the tasks of response 1082 into one list, ties each to its table row and answers queries
 * by day or kind. Update takes the times and the day first, then the tasks; the list queries go
 * through the row, which a task fetches on demand and caches. Opening is a separate pass: the
 * model's CheckOpen needs the event times from a message and asks the unlock model about the
 * system of each task still closed.
 */
#include "models/events/Active15Model.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "models/MessageReads.h"
#include "models/ModelSet.h"
#include "models/ResponseRows.h"
#include "models/events/EventTasks.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/EventTables.h"

namespace Veyrun {

namespace {

// Without a pool or an unlock model the answer is false, so the task stays closed and a later
// check can still open it.
bool SystemOpen(int32_t systemId) {
  DataPool* pool = DataPool::instance;
  SystemOpenModel* unlocks = pool && pool->models ? pool->models->systemOpenModel.get() : nullptr;
  return unlocks && unlocks->CheckOpen(systemId);
}

void LogIfNoRow(const Active15Vo& vo) {
  // While the table is not loaded, a null row says nothing about the id, so no error is logged.
  StaticDataPool* store = StaticDataPool::instance;
  if (store && store->staticActive15Pool && !vo.staticActive15Vo())
    Engine::Debug::LogError("Active15Model.Update: task " + std::to_string(vo.id) +
                            " has no row in Config/Active15; it is held but never listed or opened");
}

}  // namespace

void Active15Vo::CheckOpen() {
  VEYRUN_HOTFIX(&Active15Vo::CheckOpen, this);
  if (open) return;
  const StaticActive15Vo* row = staticActive15Vo();
  if (!row) return;
  // A negative systemId means no system is needed: -1 opens at once, while 12 waits until system
  // 12 is open.
  open = row->systemId < 0 || SystemOpen(row->systemId);
}

const StaticActive15Vo* Active15Vo::staticActive15Vo() const {
  VEYRUN_HOTFIX(&Active15Vo::staticActive15Vo, this);
  if (!_staticActive15Vo) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticActive15Pool* table = store ? store->staticActive15Pool.get() : nullptr;
    // As long as the cached row is null each call looks again, so a task asked before the table is
    // loaded finds its row later.
    if (table) _staticActive15Vo = table->Hold(table->GetStaticDataVo(id));
  }
  return _staticActive15Vo.get();
}

bool Active15Model::Update(const Json& json) {
  VEYRUN_HOTFIX(&Active15Model::Update, this, json);
  using M = Active15Model;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int64("startTime", &M::startTime)
                                          .Int64("endTime", &M::endTime)
                                          .Int64("nowTime", &M::nowTime)
                                          .Int32("nowDay", &M::nowDay);
  constexpr const char* kWhere = "Active15Model.Update";
  if (!Models::ReadWhole(layout, *this, json, kWhere, 1082)) return false;
  EventTasks::Merge<Active15Vo>(cells, json, kWhere, 1082, LogIfNoRow);
  return true;
}

Active15Model::Task Active15Model::GetActive(int32_t id) const {
  VEYRUN_HOTFIX(&Active15Model::GetActive, this, id);
  for (const Task& vo : cells)
    if (vo->id == id) return vo;
  return nullptr;
}

int32_t Active15Model::OverDay() {
  VEYRUN_HOTFIX(&Active15Model::OverDay, this);
  // A reported day 17 becomes 15; lower values pass unchanged. The cap lasts until a message sets
  // nowDay again.
  if (nowDay > kLastDay) nowDay = kLastDay;
  return nowDay;
}

std::vector<Active15Model::Task> Active15Model::GetActivesByDay(int32_t day) const {
  VEYRUN_HOTFIX(&Active15Model::GetActivesByDay, this, day);
  std::vector<Task> tasks;
  for (const Task& vo : cells) {
    const StaticActive15Vo* row = vo->staticActive15Vo();
    if (row && row->openDay == day && row->activeType != StaticActive15Vo::kPointBox) tasks.push_back(vo);
  }
  return tasks;
}

std::vector<Active15Model::Task> Active15Model::GetActivesByType(int32_t activeType) const {
  VEYRUN_HOTFIX(&Active15Model::GetActivesByType, this, activeType);
  std::vector<Task> tasks;
  for (const Task& vo : cells) {
    const StaticActive15Vo* row = vo->staticActive15Vo();
    if (row && row->activeType == activeType) tasks.push_back(vo);
  }
  return tasks;
}

void Active15Model::CheckOpen() {
  VEYRUN_HOTFIX(&Active15Model::CheckOpen, this);
  DataPool* pool = DataPool::instance;
  if (!pool) return;
  const int64_t now = pool->GetServerTime();
  // Both ends are excluded: with an event from 1000 to 2000, 1001 passes and 2000 does not. Before
  // the first message both times are 0, so no clock value passes.
  if (now <= startTime || now >= endTime) return;
  for (const Task& vo : cells) vo->CheckOpen();
}

const std::vector<ResponseTable::Row> Active15Model::responseRows{
    {1082, {MSG(active15Model, Active15Model, Update)}},  // RESPONSE_ACTIVE15
};

}  // namespace Veyrun
