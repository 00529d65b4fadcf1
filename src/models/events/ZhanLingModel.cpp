/*
 * Reads the battle pass message into the model and keeps a monthly notice mark in PlayerPrefs.
 * Update reads the plain fields by a layout and then the tasks in a step of their own.
 * CheckClickTip and SetClickTip share the key built by ClickTipKey, which ends in the month of the
 * server date, so a mark set in one month is not found in the next. After a change of month
 * CheckClickTip has to run again to refresh clickTip.
 */
#include "models/events/ZhanLingModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/StaticServerListVo.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"

namespace Veyrun {

const StaticEverydayTaskVo* ZhanLingTaskVo::staticEverydayTaskVo() const {
  VEYRUN_HOTFIX(&ZhanLingTaskVo::staticEverydayTaskVo, this);
  // The id is inherited from TaskVo and must be set before the first lookup that succeeds, since a
  // kept row is not replaced later.
  if (!_staticEverydayTaskVo) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticEverydayTaskPool* table = store ? store->staticZhanLingTaskPool.get() : nullptr;
    if (table) _staticEverydayTaskVo = table->Hold(table->GetStaticDataVo(id));
  }
  return _staticEverydayTaskVo.get();
}

bool ZhanLingVo::Update(const JsonView& json, std::string* reason) {
  VEYRUN_HOTFIX(&ZhanLingVo::Update, this, json, reason);
  static const JsonLayout<ZhanLingVo> layout = JsonLayout<ZhanLingVo>()
                                                   .Int32("id", &ZhanLingVo::id, JsonPresence::Id)
                                                   .Int32("num", &ZhanLingVo::num)
                                                   .Int32("param", &ZhanLingVo::param)
                                                   .Int32("lqNum", &ZhanLingVo::lingqu);
  return layout.Read(*this, json, reason);
}

bool ZhanLingModel::Update(const JsonView& json) {
  VEYRUN_HOTFIX(&ZhanLingModel::Update, this, json);
  using M = ZhanLingModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::level)
                                          .Int32("b", &M::exp)
                                          .Int32List("c", &M::normalRewards)
                                          .Int32List("d", &M::rmbRewards)
                                          .Bool("e", &M::pay);
  constexpr const char* where = "ZhanLingModel.Update";
  // A false result returns before the tasks are read, so the task list stays as it was.
  if (!Models::ReadWhole(layout, *this, json, where, 1225)) return false;
  // Collects what ReadList reports about the tasks, to be logged in one go; these notes do not
  // make Update fail.
  std::string notes;
  Models::ReadList(
      json, "als", tasks, JsonPresence::Required, &notes,
      [](ZhanLingTaskVo& task, const JsonView& element, std::string* why) { return task.Update(element, why); });
  Models::LogKept(where, 1225, notes);
  return true;
}

std::string ZhanLingModel::ClickTipKey() {
  VEYRUN_HOTFIX(&ZhanLingModel::ClickTipKey);
  std::shared_ptr<MyDateTime> now = Models::ServerDate("ZhanLingModel.ClickTipKey");
  // Without a server date the month is 0, so the key ends in "_zhanLingClickTip0".
  const int32_t month = now ? now->_month : 0;
  return GameMain::AccountServerKey() + "_zhanLingClickTip" + std::to_string(month);
}

void ZhanLingModel::CheckClickTip() {
  VEYRUN_HOTFIX(&ZhanLingModel::CheckClickTip, this);
  // A key that was never written reads as the default 0, which turns the notice on; the 1 stored
  // by SetClickTip turns it off.
  clickTip = Store::PlayerPrefs::GetInt(ClickTipKey(), 0) == 0;
}

void ZhanLingModel::SetClickTip() {
  VEYRUN_HOTFIX(&ZhanLingModel::SetClickTip, this);
  clickTip = false;
  Store::PlayerPrefs::SetInt(ClickTipKey(), 1);
}

const std::vector<ResponseTable::Row> ZhanLingModel::responseRows{
    {1225, {VIEW(zhanLingModel, ZhanLingModel, Update)}},  // RESPONSE_ZHANLING
};

}  // namespace Veyrun
