/*
 * Holds the state of one exploration map and derives progress and a reward tip from it. Update
 * replaces the lists from a message, UpdateTanSuoProgress counts reached targets and claimed
 * points from those lists, and UpdateTip passes the result to the red-point service. Each step
 * reads what the one before it stored, so after a new message they have to run in that order.
 * Table rows are looked up by mapId, which therefore must be set first.
 */
#include "models/TanSuoMapVo.h"

#include <algorithm>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/services/TanSuoRedPoint.h"
#include "tables/ExplorationTaskTables.h"
#include "tables/MapTables.h"
#include "tables/StaticDataPool.h"

namespace Veyrun {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The keys of one map object; "i" absent or null leaves no teleports.
struct MapFields {
  int32_t mapId = 0;
  std::vector<int32_t> fogIndexes, openFogIds, killEnemys, openBoxes, lingquBox, lingquProgress, buffIds, chuanSong;
};

}  // namespace

bool TanSuoMapVo::Update(const Json& json, std::string* reason) {
  VEYRUN_HOTFIX(&TanSuoMapVo::Update, this, json, reason);
  using F = MapFields;
  static const JsonLayout<F> layout = JsonLayout<F>()
                                          .Int32("a", &F::mapId)
                                          .Int32List("b", &F::fogIndexes)
                                          .Int32List("c", &F::openFogIds)
                                          .Int32List("d", &F::killEnemys)
                                          .Int32List("e", &F::openBoxes)
                                          .Int32List("f", &F::lingquBox)
                                          .Int32List("g", &F::lingquProgress)
                                          .Int32List("h", &F::buffIds)
                                          .Int32List("i", &F::chuanSong, JsonPresence::OptionalNonNull);
  // Reads into a scratch value so that refused JSON changes no field. When "i" is absent its list
  // stays empty, and the move below then clears openChuanSongId.
  F read;
  if (!layout.Read(read, json, reason)) return false;
  mapId = read.mapId;
  fogIndexes = std::move(read.fogIndexes);
  openFogIds = std::move(read.openFogIds);
  killEnemys = std::move(read.killEnemys);
  openBoxes = std::move(read.openBoxes);
  lingquBoxProgressList = std::move(read.lingquBox);
  lingquProgressList = std::move(read.lingquProgress);
  buffIds = std::move(read.buffIds);
  openChuanSongId = std::move(read.chuanSong);
  return true;
}

void TanSuoMapVo::UpdateTanSuoProgress(const std::vector<int32_t>& finishTaskId) {
  VEYRUN_HOTFIX(&TanSuoMapVo::UpdateTanSuoProgress, this, finishTaskId);
  // Rows are fetched while progressVoList is empty; once it has entries, later calls only recount.
  // Without a table pool it stays empty and the total is 0.
  if (progressVoList.empty()) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticTanSuoProgressPool* pool = store ? store->staticTanSuoProgressPool.get() : nullptr;
    if (pool) {
      // Box rows get a list of their own because their param holds a points threshold, while the
      // counted rows hold target ids there.
      for (const StaticTanSuoProgressVo* row : pool->GetStaticDataVoList(mapId)) {
        TanSuoProgressVo entry{pool->Hold(row), 0};
        (row->type == StaticTanSuoProgressVo::kBox ? boxProgressVoList : progressVoList).push_back(std::move(entry));
      }
    }
  }
  // The total and each entry's progress restart from zero, so calling this again does not add up
  // twice.
  totalJiFen = 0;
  for (TanSuoProgressVo& entry : progressVoList) {
    entry.progress = 0;
    const StaticTanSuoProgressVo& row = *entry.staticTanSuoProgressVo;
    // The row type picks the list of done ids to compare with. For type 3 with param 11, 12, 13
    // and openBoxes 12, 13, 20 the progress becomes 2. Another type has no list and stays at 0.
    const std::vector<int32_t>* done = row.type == 1   ? &finishTaskId
                                       : row.type == 2 ? &killEnemys
                                       : row.type == 3 ? &openBoxes
                                                       : nullptr;
    if (done)
      for (int32_t id : row.param)
        if (Contains(*done, id)) ++entry.progress;
    // Points count once the row's id is in lingquProgressList; reaching all its targets is not
    // enough.
    if (Contains(lingquProgressList, row.id)) totalJiFen += row.jifen;
  }
}

void TanSuoMapVo::UpdateTip() {
  VEYRUN_HOTFIX(&TanSuoMapVo::UpdateTip, this);
  tip = ModelServices::TanSuoRedPoint::Get().TanSuoProgress(*this);
}

const StaticTanSuoMapVo* TanSuoMapVo::staticTanSuoMapVo() {
  VEYRUN_HOTFIX(&TanSuoMapVo::staticTanSuoMapVo, this);
  // A successful lookup is kept for later calls, while a null result is tried again next time.
  // Callers must allow for null, which is what they get without a table pool.
  if (!_staticTanSuoMapVo) {
    const StaticDataPool* store = StaticDataPool::instance;
    const StaticTanSuoMapPool* pool = store ? store->staticTanSuoMapPool.get() : nullptr;
    if (pool) _staticTanSuoMapVo = pool->Hold(pool->GetStaticDataVo(mapId));
  }
  return _staticTanSuoMapVo.get();
}

// True as soon as one reward is reached but not yet claimed. A counted row is reached when its
// progress equals the number of its params, so three ids need a progress of 3.
bool ModelServices::TanSuoRedPointStandIn::TanSuoProgress(const TanSuoMapVo& vo) {
  for (const TanSuoProgressVo& entry : vo.progressVoList) {
    const StaticTanSuoProgressVo& row = *entry.staticTanSuoProgressVo;
    if (entry.progress >= static_cast<int64_t>(row.param.size()) && !Contains(vo.lingquProgressList, row.id))
      return true;
  }
  for (const TanSuoProgressVo& entry : vo.boxProgressVoList) {
    const StaticTanSuoProgressVo& row = *entry.staticTanSuoProgressVo;
    // The first param is the points needed: with 50 there and a totalJiFen of 60 the box is due
    // until its id is in lingquBoxProgressList. The empty test must come first, since it guards
    // param[0].
    if (!row.param.empty() && row.param[0] <= vo.totalJiFen && !Contains(vo.lingquBoxProgressList, row.id)) return true;
  }
  return false;
}

}  // namespace Veyrun
