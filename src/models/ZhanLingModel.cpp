/*
 * Loads the level, rewards and tasks from message 1225 and keeps a per-month mark that the notice
 * was seen. Update fills a copy and commits it last, so a message without its task array changes
 * nothing. The mark lives in PlayerPrefs, not in the message: CheckClickTip reads it into
 * clickTip, SetClickTip writes it, and both take the key from ClickTipKey so that they agree.
 */
#include "models/ZhanLingModel.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/StaticServerListVo.h"
#include "models/CompetitiveCalendar.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/DailyTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

const StaticEverydayTaskVo* ZhanLingTaskVo::staticEverydayTaskVo() const {
  VEYRUN_HOTFIX(&ZhanLingTaskVo::staticEverydayTaskVo, this);
  // Looked up on first use. A null result is not remembered, so a call made before the tables are
  // loaded can still succeed later.
  if (!_staticEverydayTaskVo) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticEverydayTaskPool* table = store ? store->staticZhanLingTaskPool.get() : nullptr;
    if (table) _staticEverydayTaskVo = table->Hold(table->GetStaticDataVo(id));
  }
  return _staticEverydayTaskVo.get();
}

bool ZhanLingVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&ZhanLingVo::Update, this, json, reason);
  static const JsonLayout<ZhanLingVo> layout = JsonLayout<ZhanLingVo>()
                                                   .Int32("id", &ZhanLingVo::id)
                                                   .Int32("num", &ZhanLingVo::num)
                                                   .Int32("param", &ZhanLingVo::param)
                                                   .Int32("lqNum", &ZhanLingVo::lingqu);
  return layout.Read(*this, json, reason);
}

bool ZhanLingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ZhanLingModel::Update, this, json);
  using M = ZhanLingModel;
  static const JsonLayout<M> layout = JsonLayout<M>()
                                          .Int32("a", &M::level)
                                          .Int32("b", &M::exp)
                                          .Int32List("c", &M::normalRewards)
                                          .Int32List("d", &M::rmbRewards)
                                          .Bool("e", &M::pay);
  constexpr const char* where = "ZhanLingModel.Update";
  const Json* list = Models::FindArray(json, "als", where, 1225);
  if (!list) return false;
  // The copy carries over clickTip, which the message does not contain.
  ZhanLingModel next = *this;
  if (!Models::ReadWhole(layout, next, json, where, 1225)) return false;
  next.tasks.clear();
  Models::ForEachElement(*list, where, 1225, "task", [&](const Json& element, std::string& reason) {
    auto task = std::make_shared<ZhanLingTaskVo>();
    if (!task->Update(element)) {
      // ZhanLingTaskVo::Update is given no place for a reason, so a fixed one is reported for the
      // skipped element.
      reason = "not a task record";
      return false;
    }
    next.tasks.push_back(std::move(task));
    return true;
  });
  *this = std::move(next);
  return true;
}

std::string ZhanLingModel::ClickTipKey() {
  VEYRUN_HOTFIX(&ZhanLingModel::ClickTipKey);
  std::shared_ptr<MyDateTime> now = Models::ServerDate("ZhanLingModel.ClickTipKey");
  // Falls back to 0 when there is no server date. With _month 7 the key ends in
  // "_zhanLingClickTip7", apart from the mark stored under 6.
  const int32_t month = now ? now->_month : 0;
  return GameMain::AccountServerKey() + "_zhanLingClickTip" + std::to_string(month);
}

void ZhanLingModel::CheckClickTip() {
  VEYRUN_HOTFIX(&ZhanLingModel::CheckClickTip, this);
  // An absent mark and a stored 0 both count as unseen; SetClickTip stores 1 under the same key.
  clickTip = Store::PlayerPrefs::GetInt(ClickTipKey(), 0) == 0;
}

void ZhanLingModel::SetClickTip() {
  VEYRUN_HOTFIX(&ZhanLingModel::SetClickTip, this);
  clickTip = false;
  Store::PlayerPrefs::SetInt(ClickTipKey(), 1);
}

const std::vector<ResponseTable::Row> ZhanLingModel::responseRows{
    {1225, {MSG(zhanLingModel, ZhanLingModel, Update)}},  // RESPONSE_ZHANLING
};

}  // namespace Veyrun
