/*
 * Keeps the tasks of response 1140 in one merged list and derives two views from it: the days
 * elapsed and the tasks of a colour grouped into chains. Update fills the start time and the list;
 * the views are computed afresh on each call. Grouping relies on each task's table row, which the
 * task looks up on demand and caches.
 */
#include "models/events/Active30Model.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/events/EventTasks.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/EventTables.h"

namespace Veyrun {

namespace {

void LogIfNoRow(const Active30Vo& vo) {
  StaticDataPool* store = StaticDataPool::instance;
  if (store && store->staticActive30Pool && !vo.staticActive30Vo())
    Engine::Debug::LogError("Active30Model.Update: task " + std::to_string(vo.id) +
                            " has no row in Config/Active30; it is held but never listed");
}

}  // namespace

const StaticActive30Vo* Active30Vo::staticActive30Vo() const {
  VEYRUN_HOTFIX(&Active30Vo::staticActive30Vo, this);
  if (!_staticActive30Vo) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticActive30Pool* table = store ? store->staticActive30Pool.get() : nullptr;
    // The task itself holds the row, so the raw pointer returned below stays usable as long as the
    // task lives.
    if (table) _staticActive30Vo = table->Hold(table->GetStaticDataVo(id));
  }
  return _staticActive30Vo.get();
}

bool Active30Model::Update(const Json& json) {
  VEYRUN_HOTFIX(&Active30Model::Update, this, json);
  using M = Active30Model;
  static const JsonLayout<M> layout =
      JsonLayout<M>().Int64("startTime", &M::startTime).Int64("nowTime", &M::nowTime).Int32("nowDay", &M::nowDay);
  constexpr const char* kWhere = "Active30Model.Update";
  if (!Models::ReadWhole(layout, *this, json, kWhere, 1140)) return false;
  // The callback runs for newly added tasks only, so a missing row is reported on arrival and not
  // again with every later change to the task.
  EventTasks::Merge<Active30Vo>(cells, json, kWhere, 1140, LogIfNoRow);
  return true;
}

Active30Model::Task Active30Model::GetActive(int32_t id) const {
  VEYRUN_HOTFIX(&Active30Model::GetActive, this, id);
  for (const Task& vo : cells)
    if (vo->id == id) return vo;
  return nullptr;
}

float Active30Model::OverDay() const {
  VEYRUN_HOTFIX(&Active30Model::OverDay, this);
  DataPool* pool = DataPool::instance;
  // Without a pool the difference is 0, so day 0 is reported. The division is on integers before
  // the cast: 129,600,000 ms (a day and a half) gives 1.0, not 1.5.
  const int64_t now = pool ? pool->GetServerTime() : startTime;
  // A start time far from any clock (a broken message) would overflow the difference: saturate.
  return static_cast<float>(IntMath::SaturatingSub(now, startTime) / kDayMs);
}

std::vector<std::vector<Active30Model::Task>> Active30Model::GetListByColor(int32_t color) const {
  VEYRUN_HOTFIX(&Active30Model::GetListByColor, this, color);
  std::vector<std::vector<Task>> groups;
  for (const Task& vo : cells) {
    const StaticActive30Vo* row = vo->staticActive30Vo();
    if (!row || row->color != color) continue;
    std::vector<Task>* chain = nullptr;
    for (std::vector<Task>& group : groups) {
      // Neither pointer can be null here: a group is created with its first task, and only tasks
      // with a row get this far.
      const StaticActive30Vo* head = group.front()->staticActive30Vo();
      if (head->activeType == row->activeType && head->param1 == row->param1) {
        chain = &group;
        break;
      }
    }
    // Tasks with (activeType, param1) of (1,5), (2,5), (1,5) give two chains: the first and third
    // task, then the second. Chains stand in the order of their first task.
    if (chain) {
      chain->push_back(vo);
    } else {
      groups.push_back({vo});
    }
  }
  return groups;
}

const std::vector<ResponseTable::Row> Active30Model::responseRows{
    {1140, {MSG(active30Model, Active30Model, Update)}},  // RESPONSE_ACTIVE30
};

}  // namespace Veyrun
