/*
 * Holds one map's state and works out its progress counts, points and red dot. Update takes in the
 * lists of finished things, UpdateTanSuoProgress counts them against the table rows, and UpdateTip
 * asks the red dot service, so they need to run in that order. The default red dot rule at the end
 * reads the counts and points as the last recount left them.
 */
#include "models/exploration/TanSuoMapVo.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/services/ITanSuoRedPoint.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool TanSuoMapVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&TanSuoMapVo::Update, this, json, reason);
  using V = TanSuoMapVo;
  static const JsonLayout<V> layout = JsonLayout<V>()
                                          .Int32("a", &V::mapId, JsonPresence::Id)
                                          .Int32List("b", &V::fogIndexes)
                                          .Int32List("c", &V::openFogIds)
                                          .Int32List("d", &V::killEnemys)
                                          .Int32List("e", &V::openBoxes)
                                          .Int32List("f", &V::lingquBoxProgressList)
                                          .Int32List("g", &V::lingquProgressList)
                                          .Int32List("h", &V::buffIds)
                                          .Int32List("i", &V::openChuanSongId, JsonPresence::OptionalNonNull);
  // "i" absent or null leaves no teleports.
  const Json* teleports = JsonFields::IsObject(json) ? JsonFields::Find(json, "i") : nullptr;
  const bool noTeleports = JsonFields::IsObject(json) && (!teleports || JsonFields::IsNull(*teleports));
  if (!layout.Read(*this, json, reason)) return false;
  // Done after the layout has accepted the element, so a refused one keeps the teleports it had.
  if (noTeleports) openChuanSongId.clear();
  return true;
}

void TanSuoMapVo::UpdateTanSuoProgress(const std::vector<int32_t>& finishTaskId) {
  VEYRUN_HOTFIX(&TanSuoMapVo::UpdateTanSuoProgress, this, finishTaskId);
  // The rows are looked up by mapId, which must be set by now. While the table store is missing
  // the list stays empty, and a later call tries again.
  if (progressVoList.empty()) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticTanSuoProgressPool* pool = store ? store->staticTanSuoProgressPool.get() : nullptr;
    if (pool) {
      for (const StaticTanSuoProgressVo* row : pool->GetStaticDataVoList(mapId)) {
        TanSuoProgressVo entry{pool->Hold(row), 0};
        (row->type == StaticTanSuoProgressVo::kBox ? boxProgressVoList : progressVoList).push_back(std::move(entry));
      }
    }
  }
  totalJiFen = 0;
  for (TanSuoProgressVo& entry : progressVoList) {
    entry.progress = 0;
    const StaticTanSuoProgressVo& row = *entry.staticTanSuoProgressVo;
    // The row type picks the list to count against. A type 2 row with parameters 11, 12 and 13
    // gets progress 2 when killEnemys holds 11 and 13; a type outside 1 to 3 stays at 0.
    const std::vector<int32_t>* done = row.type == 1   ? &finishTaskId
                                       : row.type == 2 ? &killEnemys
                                       : row.type == 3 ? &openBoxes
                                                       : nullptr;
    if (done)
      for (int32_t id : row.param)
        if (Contains(*done, id)) ++entry.progress;
    // Points follow the claim, not the count: a completed but unclaimed row adds nothing yet.
    if (Contains(lingquProgressList, row.id)) totalJiFen += row.jifen;
  }
}

void TanSuoMapVo::UpdateTip() {
  VEYRUN_HOTFIX(&TanSuoMapVo::UpdateTip, this);
  tip = ModelServices::TanSuoRedPointSeam::Get().TanSuoProgress(*this);
}

const StaticTanSuoMapVo* TanSuoMapVo::staticTanSuoMapVo() {
  VEYRUN_HOTFIX(&TanSuoMapVo::staticTanSuoMapVo, this);
  // Once found, the row stays even if mapId changes, so the id must be set before the first call.
  if (!_staticTanSuoMapVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticTanSuoMapPool* pool = store ? store->staticTanSuoMapPool.get() : nullptr;
    if (pool) _staticTanSuoMapVo = pool->Hold(pool->GetStaticDataVo(mapId));
  }
  return _staticTanSuoMapVo.get();
}

bool ModelServices::TanSuoRedPointStandIn::TanSuoProgress(const TanSuoMapVo& vo) {
  for (const TanSuoProgressVo& entry : vo.progressVoList) {
    const StaticTanSuoProgressVo& row = *entry.staticTanSuoProgressVo;
    // A row without parameters counts as complete, since 0 >= 0 holds.
    if (entry.progress >= static_cast<int64_t>(row.param.size()) && !Contains(vo.lingquProgressList, row.id))
      return true;
  }
  for (const TanSuoProgressVo& entry : vo.boxProgressVoList) {
    const StaticTanSuoProgressVo& row = *entry.staticTanSuoProgressVo;
    // A box row's first parameter is the points it needs: 100 with a total of 120 lights the dot
    // until the box is claimed. The empty test guards the access to param[0].
    if (!row.param.empty() && row.param[0] <= vo.totalJiFen && !Contains(vo.lingquBoxProgressList, row.id)) return true;
  }
  return false;
}

}  // namespace Veyrun
