/*
 * Serves two recruitment events with one class, where modelId picks the task table, the message
 * code and whether store review matters. Update leaves the reading to LimitedEventTasks::Apply and
 * supplies the featured field, a factory for task records and the row lookup that sorts new tasks.
 * InitReview sets the end time that Update then keeps in place of the message's own.
 */
#include "models/events/XianDingZhaoMuModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "models/ResponseRows.h"
#include "models/events/LimitedEventTasks.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

const StaticXianDingZhaoMuTaskVo* XianDingZhaoMuTaskVo::staticXianDingZhaoMuTaskVo() const {
  VEYRUN_HOTFIX(&XianDingZhaoMuTaskVo::staticXianDingZhaoMuTaskVo, this);
  if (!staticVo_) {
    StaticDataPool* store = StaticDataPool::instance;
    const StaticXianDingZhaoMuTaskPool* table =
        !store ? nullptr
               : (modelId == 1 ? store->staticXianDingZhaoMuTaskPool : store->staticXianDingZhaoMuTask2Pool).get();
    if (table) staticVo_ = table->Hold(table->GetStaticDataVo(taskId));
  }
  return staticVo_.get();
}

XianDingZhaoMuModel::XianDingZhaoMuModel(int32_t modelIdValue) : modelId(modelIdValue) {}

bool XianDingZhaoMuModel::Reviewing() const {
  VEYRUN_HOTFIX(&XianDingZhaoMuModel::Reviewing, this);
  GameMain* main = GameMain::instance.Get();
  return modelId == 2 && main && main->inReview;
}

bool XianDingZhaoMuModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XianDingZhaoMuModel::Update, this, json);
  const int32_t id = modelId;
  // A new record gets modelId from the factory, before Apply asks for its row, because modelId
  // decides which table is searched. Until InitReview has run, inReviewEndTime is 0, and under
  // review Apply writes that 0 into endTime.
  return LimitedEventTasks::Apply(
      *this, json, &XianDingZhaoMuModel::nowHeroId, Reviewing(), inReviewEndTime,
      [id] { return std::make_shared<XianDingZhaoMuTaskVo>(id); },
      [](const XianDingZhaoMuTaskVo& task) { return task.staticXianDingZhaoMuTaskVo(); }, "XianDingZhaoMuModel.Update",
      modelId == 2 ? 1220 : 1219);
}

XianDingZhaoMuModel::Task XianDingZhaoMuModel::GetDailyTaskById(int32_t id) const {
  VEYRUN_HOTFIX(&XianDingZhaoMuModel::GetDailyTaskById, this, id);
  return KeyedMerge::Find(taskList, LimitedEventTasks::IdOf<XianDingZhaoMuTaskVo>, id);
}

void XianDingZhaoMuModel::InitReview() {
  VEYRUN_HOTFIX(&XianDingZhaoMuModel::InitReview, this);
  DataPool* pool = DataPool::instance;
  if (!Reviewing() || !pool) return;
  // endTime takes effect at once, while inReviewEndTime is the copy Update puts back after each
  // message. A server time of 1,000,000 ms sets both to 605,800,000.
  inReviewEndTime = endTime = pool->GetServerTime() + kReviewLength;
}

const std::vector<ResponseTable::Row> XianDingZhaoMuModel::responseRows{
    {1219, {MSG(xianDingZhaoMuModel, XianDingZhaoMuModel, Update)}},   // RESPONSE_XIANDINGZHAOMU
    {1220, {MSG(xianDingZhaoMu2Model, XianDingZhaoMuModel, Update)}},  // RESPONSE_XIANDINGZHAOMU2
};

}  // namespace Veyrun
