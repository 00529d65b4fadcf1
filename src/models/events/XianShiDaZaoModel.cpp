/*
 * Handles the forging event through the same LimitedEventTasks::Apply as the recruitment events,
 * but with a single task table and no kept end time. Update supplies the featured field, a record
 * factory and the row lookup by which Apply sorts each new task.
 */
#include "models/events/XianShiDaZaoModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/ResponseRows.h"
#include "models/events/LimitedEventTasks.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

const StaticXianShiDaZaoTaskVo* XianShiDaZaoTaskVo::staticXianShiDaZaoTaskVo() const {
  VEYRUN_HOTFIX(&XianShiDaZaoTaskVo::staticXianShiDaZaoTaskVo, this);
  // taskId must be set before the first lookup, as Apply does by reading the task first; a row
  // once kept is not looked up again.
  if (!staticVo_) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticXianShiDaZaoTaskPool* table = store ? store->staticXianShiDaZaoTaskPool.get() : nullptr;
    if (table) staticVo_ = table->Hold(table->GetStaticDataVo(taskId));
  }
  return staticVo_.get();
}

bool XianShiDaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XianShiDaZaoModel::Update, this, json);
  // With false for keepEnd, endTime comes from the message and the 0 after it goes unused.
  return LimitedEventTasks::Apply(
      *this, json, &XianShiDaZaoModel::nowTaoZhuangId, false, 0, [] { return std::make_shared<XianShiDaZaoTaskVo>(); },
      [](const XianShiDaZaoTaskVo& task) { return task.staticXianShiDaZaoTaskVo(); }, "XianShiDaZaoModel.Update", 1223);
}

XianShiDaZaoModel::Task XianShiDaZaoModel::GetDailyTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&XianShiDaZaoModel::GetDailyTaskById, this, id);
  return KeyedMerge::Find(taskList, LimitedEventTasks::IdOf<XianShiDaZaoTaskVo>, id);
}

const std::vector<ResponseTable::Row> XianShiDaZaoModel::responseRows{
    {1223, {MSG(xianShiDaZaoModel, XianShiDaZaoModel, Update)}},  // RESPONSE_XIANSHICLP
};

}  // namespace Veyrun
