/*
 * Reads one active task from its message and decides on the client whether its conditions are met.
 * CheckFinish drives the work: it fetches the table row, builds the condition entries on first
 * use, asks ConditionProgress for their current values from the login's models and hands the rises
 * worth announcing to the fly panel. The entries keep their last value and tip flag between calls,
 * so a rise is measured against the previous CheckFinish and not against the previous message.
 */
#include "models/exploration/TanSuoTaskVo.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "core/DataPool.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {

namespace {

constexpr int32_t kItem = 1;
constexpr int32_t kTaskProgress = 2;
constexpr int32_t kRoleLevel = 3;
constexpr int32_t kTowerFloor = 4;
constexpr int32_t kTeleport = 5;
constexpr int32_t kHiddenItemSubType = 4;

// May be null; the code below checks it before reaching for a model.
ModelSet* LoginModels() { return ModelSet::Current(); }

}  // namespace

bool TanSuoTaskVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&TanSuoTaskVo::Update, this, json, reason);
  using V = TanSuoTaskVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::id, JsonPresence::Id)
                                          .Int32("b", &V::progress)
                                          .Int32("c", &V::progress2, JsonPresence::Optional);
  return layout.Read(*this, json, reason);
}

const StaticTanSuoTaskVo* TanSuoTaskVo::staticTanSuoTaskVo() {
  VEYRUN_HOTFIX(&TanSuoTaskVo::staticTanSuoTaskVo, this);
  // The lookup repeats while nothing is held. Once a row is held it stays, even if `id` is read
  // again later.
  if (!_staticTanSuoTaskVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticTanSuoTaskPool* pool = store ? store->staticTanSuoTaskPool.get() : nullptr;
    if (pool) _staticTanSuoTaskVo = pool->Hold(pool->GetStaticDataVo(id));
  }
  return _staticTanSuoTaskVo.get();
}

int32_t TanSuoTaskVo::ConditionProgress(const TanSuoConditionVo& entry, size_t index) const {
  VEYRUN_HOTFIX(&TanSuoTaskVo::ConditionProgress, this, entry, index);
  const ModelSet* models = LoginModels();
  const StaticTanSuoTaskCondition& condition = entry.condition;
  switch (condition.type) {
    case kItem: {
      const PackageModel* bag = models ? models->packageModel.get() : nullptr;
      const PackageModel::Item item = bag ? bag->GetItemByTemplateId(condition.id) : nullptr;
      return item ? item->num : 0;
    }
    // The server counts these itself and sends two numbers at most: the first condition of the row
    // reads `progress`, a condition at any later place reads `progress2`.
    case kTaskProgress: return index == 0 ? progress : progress2;
    case kRoleLevel: return models && models->roleVo ? models->roleVo->level : 0;
    // Floors below the current one count, so nowLevel 8 gives 7. The -1 without a model equals
    // "never evaluated", so the first real value afterwards raises no tip.
    case kTowerFloor: return models && models->wujinModel ? models->wujinModel->nowLevel - 1 : -1;
    // Only the current map's opened points are searched, so the result is 1 or 0.
    case kTeleport: {
      const TanSuoModel* model = models ? models->tanSuoModel.get() : nullptr;
      if (!model || !model->nowMap) return 0;
      const std::vector<int32_t>& open = model->nowMap->openChuanSongId;
      return std::find(open.begin(), open.end(), condition.id) != open.end() ? 1 : 0;
    }
    // A kind not listed here keeps the progress it already has, 0 from the start.
    default: return entry.progress;
  }
}

void TanSuoTaskVo::CheckFinish() {
  VEYRUN_HOTFIX(&TanSuoTaskVo::CheckFinish, this);
  const StaticTanSuoTaskVo* row = staticTanSuoTaskVo();
  // Without its row a task has no conditions to meet; it stays open rather than finish unseen.
  if (!row) {
    // Logged once per task object, because the check runs again and again.
    if (!rowMissingLogged_)
      Engine::Debug::LogError("TanSuoTaskVo.CheckFinish: task " + std::to_string(id) + " has no task row; left open");
    rowMissingLogged_ = true;
    finish = false;
    return;
  }
  // Built once and then reused: rebuilding would lose lastProgress and tipFinish. The order is the
  // row's order, which ConditionProgress relies on for its index.
  if (!conditionsBuilt_) {
    conditionsBuilt_ = true;
    for (const StaticTanSuoTaskCondition& condition : row->condition) conditionResults.push_back({condition});
  }
  // Starts true and is cleared by any unmet condition, so a row without conditions counts as
  // finished.
  finish = true;
  std::vector<TanSuoConditionVo> tips;
  const StaticDataPool* store = StaticDataPool::instance;
  const StaticItemPool* items = store ? store->staticItemPool.get() : nullptr;
  for (size_t i = 0; i < conditionResults.size(); ++i) {
    TanSuoConditionVo& entry = conditionResults[i];
    const int32_t type = entry.condition.type;
    const int64_t num = entry.condition.num;
    entry.progress = ConditionProgress(entry, i);
    entry.finish = entry.progress >= num;
    if (!entry.finish) finish = false;
    // Progress beyond the target silences the tip below for good, even if the value falls again.
    if (entry.progress > num) entry.tipFinish = true;
    // Looked up on the first evaluation only, while lastProgress is still -1.
    if (entry.lastProgress == -1 && type == kItem) {
      const StaticItemVo* item = items ? items->GetStaticDataVo(entry.condition.id) : nullptr;
      if (item && item->subType == kHiddenItemSubType) entry.hideItem = true;
    }
    // The first evaluation only records a starting value. With a floor target of 5, going from 3
    // to 4 gives a tip, 4 to 5 gives the last one and sets tipFinish.
    if (entry.lastProgress >= 0 && entry.progress > entry.lastProgress && type != kItem && type != kTaskProgress &&
        !entry.tipFinish) {
      if (entry.progress >= num) entry.tipFinish = true;
      // A role level is announced only on reaching the target exactly: with target 10, the step
      // from 8 to 9 stays silent and 9 to 10 shows.
      if (type != kRoleLevel || entry.progress == num) tips.push_back(entry);
    }
    // Must come last, since the tests above compare with the value of the previous run.
    entry.lastProgress = entry.progress;
  }
  if (tips.empty()) return;
  // The callback owns the row and copies of the entries, so it needs neither this task nor its
  // list whenever it runs.
  std::shared_ptr<const StaticTanSuoTaskVo> task = _staticTanSuoTaskVo;
  ModelServices::TanSuoScreensSeam::Get().OpenFinishFlyPanel([task, tips = std::move(tips)](ITanSuoFinishFlyPanel* panel) {
    if (!panel) return;
    for (const TanSuoConditionVo& tip : tips) panel->Create(task, tip.condition, tip.progress);
  });
}

}  // namespace Veyrun
